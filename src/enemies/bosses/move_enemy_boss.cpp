// A boss's entry, its move groups, and how it faces the ship.

#include "enemies/bosses/random_elements.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"

namespace ember {
namespace {

using MoveType = BossExtension::MoveType;
using FaceType = BossExtension::FaceType;

// A squared distance, 0.00001 units in length, so a boss has arrived only when it stands
// practically on the point.
constexpr float kArrivedSquared = 1e-10F;
constexpr float kNearestFacedDistance = 1;
constexpr float kRotSpeedOfInstantTurn = 50;

// These types are flown by `Move`. Teleports and fake attacks have their own routines and timers,
// and must not be moved by it as well.
bool IsFlown(MoveType type) {
  return type == MoveType::Normal || type == MoveType::Fast || type == MoveType::RandomMove;
}

/// The angle that points the boss's lower side at the ship, unless there is none or it is too near to face.
std::optional<float> AngleFacingShip(Vec3 from) {
  const Object* ship = Find("Player");
  if (!ship) return std::nullopt;
  const Vec2 way = ship->Position() - from;
  // The boss's lower side faces -90 degrees when it is unturned, hence the 90: a ship straight
  // below gives -90 + 90 = 0, no turn at all.
  return glm::length(way) > kNearestFacedDistance ? std::optional(AngleOf(way) + 90) : std::nullopt;
}

}  // namespace

// The delayed calls in the boss code refer to these methods by name, so a name changed here must
// change there too.
void MoveEnemy::DescribeBossActions(Schema<MoveEnemy>& schema) {
  schema.Action("BossEntry", &MoveEnemy::BossEntry)
      .Action("MovereStartBool", &MoveEnemy::MovereStartBool)
      .Action("TeleportMoveStart", &MoveEnemy::TeleportMoveStart)
      .Action("StartAttackDelay", &MoveEnemy::StartAttackDelay)
      .Action("ReverseMove", &MoveEnemy::ReverseMove)
      .Action("HideShip", &MoveEnemy::HideShip)
      .Action("ShowShip", &MoveEnemy::ShowShip)
      .Action("CountAllBodyParts", &MoveEnemy::CountAllBodyParts);
}

void MoveEnemy::StartBossMoving() { CallLater("BossEntry", bossExtension.moveList.BossData.at(0).waypointStartDelay); }

// Group 0 is the entry. The boss heads for the second of `bossWaypoints`, so that list must hold
// at least two points.
void MoveEnemy::BossEntry() {
  waypointGroupNum = 0;
  waypointIndex = 1;
  isBossEntry = true;
}

void MoveEnemy::StepBossEntry() {
  const Vec3 target = bossWaypoints.at(waypointIndex)->Position();
  MoveToward(target, MoveGroup().moveSpeed);
  if (SquaredLength(Position() - target) >= kArrivedSquared) return;
  isBossEntry = false;
  // Read before the group number moves on, since `MoveGroup` would then answer for the next group.
  const bool pauses = MoveGroup().waypointStop > 0;
  ++waypointGroupNum;
  if (pauses) {
    Run(PauseAfterEntry());
    return;
  }
  EMBER_LOG_DEBUG("NEM MÜKÖDIK");
  MoveTypeSelector();
}

Routine MoveEnemy::PauseAfterEntry() {
  // `waypointGroupNum` is already 1 here, so the entry's stop is fetched by index.
  co_await Seconds(bossExtension.moveList.BossData.at(0).waypointStop);
  MoveTypeSelector();
}

void MoveEnemy::StepBossMoves() {
  if (MoveGroup().moveType != MoveType::FakeAttack) Follow();
  if (moveBool) Move();
  if (fakeMoving) FakeMoveToPosition();
}

void MoveEnemy::Follow() {
  if (MoveGroup().facetype != FaceType::Follow) return;
  const std::optional<float> angle = AngleFacingShip(Position());
  // With a step share of 1, a `rotSpeed` of 50 covers the whole remaining angle in one step. A
  // `rotSpeed` of 10 covers a fifth, so 90 degrees shrink to 72, then 57.6, and the turn slows
  // down as it closes in. The clamp prevents turning past the ship.
  const float share = Clamp01(MoveGroup().rotSpeed / kRotSpeedOfInstantTurn * Time::StepShare());
  if (angle) object().Turn(DeltaAngle(object().Angle(), *angle) * share);
}

void MoveEnemy::Aim() {
  if (MoveGroup().facetype != FaceType::Aim) return;
  if (!Find("Player")) EMBER_LOG_DEBUG("<color=red> Error:</color>NINCS AKTIV PLAYER");
  if (const std::optional<float> angle = AngleFacingShip(Position())) object().SetAngle(*angle);
}

// Prepares the present group and leaves the motion to timers. Past the end of the list nothing is
// scheduled, so a boss with only an entry group stays where it arrived.
void MoveEnemy::MoveTypeSelector() {
  if (!HasMoveGroup()) return;
  const BossExtension::BossMove& group = MoveGroup();
  waypointIndex = 0;
  bossWaypoints = group.waypoints;
  switch (group.moveType) {
    case MoveType::Normal:
      EMBER_LOG_DEBUG("<color=red> MoveType</color><color=white> Normal </color> {}", group.stateName);
      break;
    case MoveType::Fast:
      EMBER_LOG_DEBUG("<color=red> MoveType </color><color=white> Fast </color> {}", group.stateName);
      break;
    case MoveType::RandomMove:
      EMBER_LOG_DEBUG("<color=red> MoveType</color><color=white> Random </color> {}", group.stateName);
      CreateMoveList();
      MoveRandomizator();
      EMBER_LOG_DEBUG("<color=magenta>RANDOM MOVE List Generalas</color>");
      break;
    case MoveType::Teleport:
      EMBER_LOG_DEBUG("<color=red> MoveType</color><color=white> Teleport </color> {}", group.stateName);
      EMBER_LOG_DEBUG("{}", group.teleportMove.randomTeleport ? "RANDOM" : "NEM RANDOM");
      CreateMoveList();
      RandomMoveList = MoveList;
      if (group.teleportMove.randomTeleport) TeleportRandomizator();
      CallLater("TeleportMoveStart", group.waypointStartDelay);
      break;
    case MoveType::FakeAttack:
      EMBER_LOG_DEBUG("<color=yellow> MoveType</color><color=white> Fake Attack </color> {}", group.stateName);
      StartFakeAttack();
      break;
    case MoveType::LaserAttack: break;
  }
  if (IsFlown(group.moveType)) CallLater("MovereStartBool", group.waypointStartDelay);
}

void MoveEnemy::CreateMoveList() { MoveList = MoveGroup().waypoints; }

void MoveEnemy::MoveRandomizator() { bossWaypoints = RandomMoveList = GetRandomElements(MoveList, MoveList.size()); }

void MoveEnemy::TeleportRandomizator() {
  EMBER_LOG_DEBUG("<color=white>run Teleport Randomizator</color>");
  RandomMoveList = GetRandomElements(MoveList, MoveList.size());
}

// Group 0, the entry, stays first, and the shuffled groups are written back from index 1. Groups
// without waypoints are not shuffled: with one at the end, entry, A, B, empty can become entry, B,
// A, empty.
void MoveEnemy::OrderRandomizator() {
  std::vector<BossExtension::BossMove>& groups = bossExtension.moveList.BossData;
  temp.clear();
  std::copy_if(groups.begin() + 1, groups.end(), std::back_inserter(temp),
               [](const BossExtension::BossMove& group) { return !group.waypoints.empty(); });
  temp2 = temp;
  Random::Shuffle(temp2);
  std::copy(temp2.begin(), temp2.end(), groups.begin() + 1);
}

void MoveEnemy::Move() {
  EMBER_LOG_DEBUG("move");
  const BossExtension::BossMove& group = MoveGroup();
  Aim();
  // The stop at the last point of a flight ends during the next group, whose points may be a teleport's or a ram's.
  if (!IsFlown(group.moveType) || waypointIndex >= std::ssize(bossWaypoints)) {
    moveBool = false;
    return;
  }
  const Vec3 target = bossWaypoints[waypointIndex]->Position();
  MoveToward(target, group.moveType == MoveType::Fast ? group.fastMoveMultiplier * speed : group.moveSpeed);
  if (SquaredLength(Position() - target) >= kArrivedSquared) return;

  moveBool = false;
  Run(StopAtWaypoint());
  if (++waypointIndex < std::ssize(bossWaypoints)) return;
  // `loopLimit` counts repeats: with 2, the points are flown three times.
  if (group.loop && currentLoop < group.loopLimit) {
    waypointIndex = 0;
    ++currentLoop;
  } else if (group.loop && group.loopDelay > 0) {
    // The wait covers the stop that has just begun plus the loop delay. When the stop ends first,
    // `Move` finds its index past the last point and switches itself off.
    CallLater("StartNextMoveGroup", group.waypointStop + group.loopDelay, [this] { StartNextMoveGroup(); });
  } else {
    StartNextMoveGroup();
  }
}

Routine MoveEnemy::StopAtWaypoint() {
  co_await Seconds(MoveGroup().waypointStop);
  moveBool = true;
}

void MoveEnemy::StartNextMoveGroup() {
  currentLoop = 0;
  ++waypointGroupNum;
  if (HasMoveGroup() && !MoveGroup().waypoints.empty()) {
    EMBER_LOG_DEBUG("{}", MoveGroup().stateName);
  } else {
    EMBER_LOG_DEBUG("{}", HasMoveGroup() ? "NINCS TOBB WAYPOINT" : "A BOSS LISTA VEGE...UGRAS AZ ELEJERE");
    // Back to 1, not 0, because the entry is no part of the round. A group without waypoints ends
    // the round early as well: if group 3 is empty, the boss goes through 1, 2, 1, 2.
    waypointGroupNum = 1;
  }
  MoveTypeSelector();
}

}  // namespace ember
