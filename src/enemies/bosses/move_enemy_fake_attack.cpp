// A boss rams towards where the ship was, stops short of it, and backs off.

#include "enemies/move_enemy.h"
#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {
namespace {

// Share of the starting distance that is left when the ram stops: from 12 units away, it halts
// about 2 short.
constexpr float kShareLeftAtStop = 1.0F / 6;
constexpr float kRetreatSpeedShare = 0.5F;
constexpr float kArrivedSquared = 1e-10F;

}  // namespace

void MoveEnemy::StartFakeAttack() {
  forward = true;
  // Both the place to return to and the point from which the aim is taken.
  startFAPos = Position();
  cur_ShipPos = object();
  TargetingPlayer();
}

void MoveEnemy::TargetingPlayer() {
  const float delay = MoveGroup().fakeAttackMove.startAttackDelay;
  const Object* ship = Find("Player");
  if (!ship) {
    EMBER_LOG_DEBUG("<Color=red> ERROR : Nincs Player</color>");
    // Without a ship there is nothing to ram. The group is left after the same delay, so the boss
    // does not get stuck in it.
    CallLater("StartNextMoveGroup", delay, [this] { StartNextMoveGroup(); });
    return;
  }
  // Taken once, so a ship that moves away during the delay is not followed.
  _target = ship->Position();
  DistanceCalc();
  AimToPlayer();
  if (Animator* animator = TryGet<Animator>()) animator->SetTrigger("ram");
  CallLater("StartAttackDelay", delay);
  EMBER_LOG_DEBUG("<Color=green> target: Player Pos</color>");
}

void MoveEnemy::DistanceCalc() { targetDistance = glm::distance(cur_ShipPos->Position(), _target); }

void MoveEnemy::AimToPlayer() {
  EMBER_LOG_DEBUG("AimToPlayer");
  object().SetAngle(AngleOf(_target - startFAPos) + 90);
}

void MoveEnemy::StartAttackDelay() {
  EMBER_LOG_DEBUG("lejart az ido");
  fakeMoving = true;
}

// Moves the boss while `fakeMoving` is set. The flag is cleared where the ram stops, and
// `ReverseMove` sets it again after `stayDelay` with `forward` off. The next group starts only
// when the boss is back at `startFAPos`.
void MoveEnemy::FakeMoveToPosition() {
  const BossExtension::NBFakeAttack& attack = MoveGroup().fakeAttackMove;
  if (forward) {
    MoveToward(_target, attack.ramSpeed);
    if (glm::distance(cur_ShipPos->Position(), _target) > targetDistance * kShareLeftAtStop) return;
    fakeMoving = false;
    CallLater("ReverseMove", attack.stayDelay);
    return;
  }
  MoveToward(startFAPos, attack.ramSpeed * kRetreatSpeedShare);
  if (SquaredLength(Position() - startFAPos) >= kArrivedSquared) return;
  fakeMoving = false;
  StartNextMoveGroup();
}

void MoveEnemy::ReverseMove() {
  cur_ShipPos = object();
  fakeMoving = true;
  forward = false;
}

}  // namespace ember
