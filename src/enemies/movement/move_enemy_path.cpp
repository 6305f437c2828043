// The flight along a path, and what is set off at its waypoints.

#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "enemies/movement/catmull_rom.h"
#include "enemies/movement/play_field.h"
#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kArrivalDistance = 0.05F;
constexpr float kReentryHeight = 8;

/// An index past the end stays on the last entry.
template <class T>
const T& AtOrLast(const std::vector<T>& items, int index) {
  // Needs at least one entry: for an empty list size() - 1 would wrap round to a huge index.
  return items[std::min(static_cast<size_t>(index), items.size() - 1)];
}

bool IsTeleport(const Ref<Object>& waypoint) {
  return waypoint && waypoint->Tag().find("wTeleport") != std::string::npos;
}

float HuntersPause() { return Random::Float(0.2F, 1.2F); }

}  // namespace

void MoveEnemy::GenerateSpline() {
  if (waypoints.empty()) return;
  // CatmullRom throws below these limits, so shorter or coarser paths use the waypoints themselves
  // as a line with corners.
  if (waypoints.size() >= 3 && curveResolution >= 2) {
    spline = CatmullRom(waypoints, curveResolution, false).GetPoints();
    return;
  }
  spline.clear();
  for (const Ref<Object>& waypoint : waypoints) spline.emplace_back(waypoint->Position());
}

void MoveEnemy::startAnimation() {
  if (!RandomBulletEnemy::instance) return;
  if (Animator* sway = RandomBulletEnemy::instance->TryGet<Animator>()) sway->SetTrigger("move");
}

bool MoveEnemy::StepPath() {
  if (waypoints.empty()) return true;
  if (waypoints.size() == 1) return false;
  if (spline.empty()) GenerateSpline();
  // A diver that waits for its next dive flies to the last waypoint, whatever currentWaypoint
  // says.
  const bool fliesHome = IsKamikazeKind() && wait;
  const Ref<Object>& next = AtOrLast(waypoints, currentWaypoint + 1);
  const Ref<Object> target = fliesHome ? waypoints.back() : next;
  if (!next || !target) return false;

  const Vec3 waypoint = WithZ(target->Position());
  const Vec3 splinePoint = WithZ(fliesHome ? spline.back() : AtOrLast(spline, currentSplinePoint + 1));
  savedWayPoint = WithZ(target->LocalPosition());
  // A dive goes straight for its waypoint. Other flight follows the spline, unless an attack
  // routine is steering.
  if (IsKamikazeKind() && firstKamikaze) {
    MoveToward(waypoint, kamikazeSpeed);
  } else if (!moveRoutine) {
    MoveToward(splinePoint, PathSpeed());
  }
  // Curve points and waypoints are counted apart: many curve points can pass before a waypoint is
  // reached.
  if (glm::distance(Position(), splinePoint) < kArrivalDistance) AdvanceOnSpline();
  if (glm::distance(Position(), waypoint) >= kArrivalDistance) return true;

  if (isGlobalTimer) SetLocalPosition(savedWayPoint);
  if (ChickenValue == kOrdinary && object().ChildCount() > 0) {
    Object& body = object().Child(0);
    body.SetLocalPosition(Vec2{body.LocalPosition().x, 0});
  }
  // With 4 waypoints, indices 0 and 1 pass on. At 2 the target is already the last one, so the
  // path ends.
  if (currentWaypoint < std::ssize(waypoints) - 2) {
    PassWaypoint();
  } else {
    EndPath();
  }
  // EndPath may have recycled this enemy, so the answer is asked for after it.
  return IsLive();
}

// The teleport speed needs the tag on both ends of the stretch; one tagged waypoint is not enough.
float MoveEnemy::PathSpeed() const {
  const bool teleports =
      IsTeleport(AtOrLast(waypoints, currentWaypoint)) && IsTeleport(AtOrLast(waypoints, currentWaypoint + 1));
  return teleports ? wTeleportSpeed : speed;
}

void MoveEnemy::AdvanceOnSpline() {
  // With 10 points the index stops at 8, so the target stays on point 9, the last.
  if (currentSplinePoint >= std::ssize(spline) - 2) {
    if (loop) currentSplinePoint = 0;
    return;
  }
  if (!firstHunt) {
    ++currentSplinePoint;
    // Skips the second segment: with a curveResolution of 10, index 10 becomes 20, where the third
    // begins. PassWaypoint makes the matching jump from waypoint 0 to 2.
    if (isGlobalTimer && kamikaze && firstKamikaze && currentSplinePoint == curveResolution) currentSplinePoint *= 2;
  }
  if (IsKamikazeKind() && !firstKamikaze) ++currentSplinePoint;
}

void MoveEnemy::PassWaypoint() {
  if (huntAlone && firstHunt && !beginHuntAlone && !wait) {
    wait = true;
    CallLater("delayedHunt", HuntersPause());
  } else if (!firstHunt) {
    const bool endsTimedDive = isGlobalTimer && kamikaze && firstKamikaze && currentWaypoint == 0;
    currentWaypoint += endsTimedDive ? 2 : 1;
  }
  if (!IsKamikazeKind()) return;
  if (!firstKamikaze) {
    ++currentWaypoint;
  } else if (!beginKamikaze && !wait) {
    if (!(isGlobalTimer && firstStart)) {
      // While this is set, StepPath sends the diver to its last waypoint; delayedKamikaze clears
      // it for the next dive.
      wait = true;
      ScheduleKamikaze(kamikazeRepeatTimer);
    }
    // Puts the diver above the field in the column of its first dive, so that it comes back from
    // the top.
    SetPosition({firstKamikazePos, kReentryHeight, 0});
  }
}

void MoveEnemy::EndPath() {
  if (loop) {
    currentWaypoint = 0;
  } else {
    if (lastSpawnChicken && animationDelay != 0) CallLater("startAnimation", animationDelay);
    beginMove = false;
  }
  // The first hunt starts after a random pause, so hunters that arrive together do not all leave
  // together. Later ones wait huntWaitTime.
  if (huntAlone) CallLater("delayedHunt", firstHunt ? huntWaitTime : HuntersPause());
  if (!IsKamikazeKind()) return;
  // Applies to a path of exactly two points, as HeadFor has then overwritten the place to rest.
  if (firstKamikaze) {
    // On a path of two points nothing brings a diver back, and out of sight it would keep the wave from clearing.
    if (waypoints.size() == 2 && !PlayField::View().Contains(Position())) Recycle(object());
  } else if (isGlobalTimer && firstStart) {
    SetLocalPosition(savedWayPoint);
  } else {
    ScheduleKamikaze(kamikazeStartTime);
  }
}

}  // namespace ember
