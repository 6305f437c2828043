// The group hunt, the lone hunt and kamikaze dives.

#include "battle/game_manager_behavior.h"
#include "battle/game_state.h"
#include "enemies/move_enemy.h"
#include "enemies/weapons/enemy_shield.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kArcGravity = 19.8F;
/// How near to the middle the swaying house must be for a diver to leave it, and to rejoin it.
constexpr float kLeaveOffset = 0.2F;
constexpr float kRejoinOffset = 0.01F;
constexpr float kHunterDegreesPerSecond = 360;
constexpr float kKamikazeWarningSeconds = 1;
constexpr float kDiveBottom = -8;
constexpr int kBlinkFrames = 5;

bool IsCentred(const Ref<Object>& house, float tolerance) {
  return !house || std::abs(house->Position().x) < tolerance;
}

/// The angle at which an enemy's downward side points from one place to another.
float FacingAngle(Vec2 from, Vec2 to) { return from == to ? 0 : DeltaAngle(-90, AngleOf(to - from)); }

}  // namespace

// Solves the throw for its starting speeds, so that the arc reaches `end` after t seconds; t must
// not be 0. For an end 2 to the right and 4 below with t = 1, vx is 2 and vy is -4 + 9.9 = 5.9, so
// the enemy first rises. PlayerY is kept as the height at which StepGroupHunt ends the dive.
void MoveEnemy::moveparabol(Vec3 start, Vec3 end, float t) {
  if (isFrozen) return;
  vx = (end.x - start.x) / t;
  PlayerY = end.y;
  vy = (end.y - start.y + kArcGravity / 2 * t * t) / t;
}

void MoveEnemy::StepGroupHunt() {
  // An enemy that dived while still on its path would be torn between the path and its way back, perhaps for good.
  if (checkInHunt && !beginMove && IsCentred(ChickenHouse, kLeaveOffset)) {
    object().SetParent(ChickenStartHunt.get());
    beginHunt = true;
    checkInHunt = false;
  }
  if (beginHunt && Position().y > PlayerY) {
    // The vertical speed falls with elapse_time. HeSovy scales the height step and HeSoelapse_time
    // the clock, so values other than 1 bend the arc away from the one moveparabol worked out.
    Translate(vx * Time::delta, HeSovy * Time::delta * (vy - kArcGravity * elapse_time), 0);
    SetPosition(WithZ(Position(), -1));
    elapse_time += Time::delta * HeSoelapse_time;
  } else if (beginHunt) {
    beginHunt = false;
    checkOutHunt = true;
  }
  if (!checkOutHunt || waypoints.empty() || !waypoints.back()) return;

  // Read anew on each call, because the waypoint may move while the enemy flies back to it.
  const Vec3 place = WithZ(waypoints.back()->Position(), 1);
  savedWayPoint = WithZ(waypoints.back()->LocalPosition(), 1);
  MoveToward(place, speed);
  if (TrackingSceneController::State() == GameState::PvP) EMBER_LOG_DEBUG("### Enemy Hunt Speed: {}", speed);
  // The limit is a squared distance, so the enemy must be within 0.00001 of its place before it
  // rejoins the house.
  if (SquaredLength(Position() - place) < 1e-10F && IsCentred(ChickenHouse, kRejoinOffset)) {
    object().SetParent(ChickenHouse.get());
    checkOutHunt = false;
  }
}

void MoveEnemy::TurnLoneHunter() {
  const auto turn = [this] {
    if (!player) return;
    // Caps the turn for each call: at 0.02 seconds a frame, 7.2 degrees.
    const float limit = kHunterDegreesPerSecond * Time::delta;
    const float left = DeltaAngle(object().Angle(), FacingAngle(Position(), player->Position()));
    object().Turn(std::clamp(left, -limit, limit));
  };
  // While the enemy is still on its path, it turns just if this flag is set; after that it turns
  // either way.
  if (HuntAloneRotateatStart) turn();
  if (beginMove) return;
  HuntAloneRotateatStart = false;
  turn();
}

void MoveEnemy::delayedHunt() {
  beginHuntAlone = true;
  wait = false;
}

void MoveEnemy::StartLoneHunt() {
  HeadFor(player->Position(), "Dot-" + object().Name());
  object().SetAngle(FacingAngle(Position(), player->Position()));
  beginHuntAlone = false;
  firstHunt = true;
  EMBER_LOG_DEBUG("beginMove = true  beginHuntAlone = false  firstHunt = true ");
  // HeadFor has changed the waypoints, so the curve of the old path must be replaced.
  GenerateSpline();
}

// Replaces the first two waypoints and keeps later ones, so on a longer path the last entry is
// still the place to which StepPath sends a diver home. Dot is made once and then moved.
void MoveEnemy::HeadFor(Vec3 target, std::string_view dotName) {
  if (!Dot) Dot = Object::Create(dotName);
  Dot->SetPosition(target);
  if (waypoints.size() < 2) waypoints.resize(2);
  waypoints[0] = object();
  waypoints[1] = Dot;
  currentWaypoint = 0;
  beginMove = true;
}

void MoveEnemy::StepKamikazeTimetable() {
  if (!IsKamikazeKind() || (firstKamikaze && (beginKamikaze || wait))) return;
  // A timerEvent of 10 shows the warning from 9 on.
  if (Time::realNow >= timerEvent - kKamikazeWarningSeconds) kamikazeRender = true;
  if (Time::realNow < timerEvent) return;
  firstKamikaze = false;
  delayedKamikaze();
}

void MoveEnemy::ScheduleKamikaze(float seconds) {
  CallLater("delayedKamikaze", seconds);
  // A dive in 3 seconds is announced after 2; one in half a second is announced at once.
  CallLater("renderKamikaze", std::max(seconds - kKamikazeWarningSeconds, 0.0F));
}

void MoveEnemy::delayedKamikaze() {
  wait = false;
  beginKamikaze = true;
  kamikazeRender = false;
  // BlinkKamikaze may have left the shield and the sprite switched off, so both are shown again
  // for the dive.
  if (myShield) myShield->object().SetActive(true);
  SetActive(mySprite, true);
  // Counted from the wave's start, so late dives do not add up: a start time of 5 and a repeat of
  // 4 give 5, 9, 13.
  timerEvent =
      *GameManagerBehavior::waweStartTime + kamikazeStartTime + kamikazeRepeatTimer * static_cast<float>(kamikazeCnt);
  ++kamikazeCnt;
}

void MoveEnemy::StartKamikazeDive() {
  if (!firstKamikaze) firstKamikazePos = Position().x;
  const Vec3 ship = player->Position();
  // Aims past the ship on the same line, at three times the distance: from (0, 4) with the ship at
  // (1, -2), the target is (3, -14). Other divers drop towards the column of their first dive.
  HeadFor(kamikazePlayer ? ship + 2.0F * (ship - Position()) : Vec3{firstKamikazePos, kDiveBottom, Position().z},
          "Dot");
  beginKamikaze = false;
  firstKamikaze = true;
}

void MoveEnemy::BlinkKamikaze() {
  if (Time::frame % kBlinkFrames != 0) return;
  if (myShield) myShield->object().SetActive(!myShield->object().IsActiveSelf());
  if (mySprite) mySprite->SetActive(!mySprite->IsActiveSelf());
}

}  // namespace ember
