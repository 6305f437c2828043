/*
 * Times attack moves and hands each one to an enemy. Arm loads the first delay and Tick counts it
 * down; when it ends the system becomes ready, and from then on hits can start moves too if
 * startOnHit is set. For a timed start, OnTime draws an enemy with FindFreeEnemy and passes it to
 * the virtual Start, where each subclass calls its own TryStart method with its settings and the
 * shared flash settings.
 */
#include "enemies/waves/move_systems.h"

#include "battle/player/player.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"

namespace ember {

void MoveSystem::Describe(Schema<MoveSystem>& schema) {
  // Both delays must be above 0, because Tick takes a timer at 0 or less as stopped: an
  // initialDelay of 0 would never make the system ready, and a timeBetweenStarts of 0 would allow
  // a single timed start.
  schema.Field("startOnTime", &MoveSystem::startOnTime)
      .Field("startOnHit", &MoveSystem::startOnHit)
      .Field("flashBeforeStart", &MoveSystem::flashBeforeStart)
      .Field("flashInterval", &MoveSystem::flashInterval, NonNegative)
      .Field("flashRate", &MoveSystem::flashRate, Positive)
      .Field("initialDelay", &MoveSystem::initialDelay, Positive)
      .Field("timeBetweenStarts", &MoveSystem::timeBetweenStarts, Positive);
}

MoveEnemy* MoveSystem::FindFreeEnemy() {
  const std::vector<Ref<MoveEnemy>>& enemies = *MoveEnemy::AllEnemies;
  // Draws may repeat, so ten enemies get 20 draws and a free one can still be missed. With no
  // enemies there are no draws, which keeps Random::Pick away from an empty list.
  for (size_t tries = 2 * enemies.size(); tries > 0; --tries) {
    MoveEnemy& enemy = *Random::Pick(enemies);
    if (enemy.IsFreeForMoveRoutine() && IsEnemyHigherThanPlayer(enemy)) return &enemy;
  }
  return nullptr;
}

bool MoveSystem::IsEnemyHigherThanPlayer(const MoveEnemy& enemy) {
  // Without a ship no enemy counts as higher, so timed starts find nobody.
  return Player::instance && enemy.Position().y > Player::instance->object().Position().y;
}

void MoveSystem::Tick() {
  if (timeUntilNextStart <= 0) return;
  timeUntilNextStart -= Time::delta;
  if (timeUntilNextStart > 0) return;
  ready_ = true;
  // Without startOnTime the timer stays at 0 or below, so later ticks return at the top while
  // ready_ remains true for OnHit.
  if (!startOnTime) return;
  OnTime();
  // The wait begins anew even when OnTime found no enemy, so that turn is skipped and not retried
  // in the next frame.
  timeUntilNextStart = timeBetweenStarts;
}

void MoveSystem::OnTime() const {
  if (MoveEnemy* enemy = FindFreeEnemy()) Start(*enemy);
}

void MoveSystem::OnHit(MoveEnemy& enemy) const {
  // The hit enemy is passed on without the tests for rest and height that FindFreeEnemy makes.
  if (startOnHit && ready_) Start(enemy);
}

void ChaseSystem::Describe(Schema<ChaseSystem>& schema) {
  schema.Extends<MoveSystem>()
      .Field("enemyStartSpeed", &ChaseSystem::enemyStartSpeed, Positive)
      .Field("enemyPeakSpeed", &ChaseSystem::enemyPeakSpeed, Positive)
      .Field("enemyReturnSpeed", &ChaseSystem::enemyReturnSpeed, Positive)
      .Field("enemyAcceleration", &ChaseSystem::enemyAcceleration, NonNegative)
      .Field("peakHeight", &ChaseSystem::peakHeight)
      .Field("decelerateToPeak", &ChaseSystem::decelerateToPeak);
}

void ChaseSystem::Start(MoveEnemy& enemy) const {
  enemy.TryStartChase(enemyStartSpeed, enemyPeakSpeed, enemyReturnSpeed, enemyAcceleration, peakHeight,
                      decelerateToPeak, FlashBeforeStart(), FlashInterval(), FlashRate());
}

void CircleSystem::Describe(Schema<CircleSystem>& schema) {
  schema.Extends<MoveSystem>()
      .Field("enemySpeed", &CircleSystem::enemySpeed, Positive)
      .Field("circleRadius", &CircleSystem::circleRadius, Positive);
}

void CircleSystem::Start(MoveEnemy& enemy) const {
  enemy.TryStartCircle(enemySpeed, circleRadius, FlashBeforeStart(), FlashInterval(), FlashRate());
}

void LaunchSystem::Describe(Schema<LaunchSystem>& schema) {
  schema.Extends<MoveSystem>()
      .Field("enemySpeed", &LaunchSystem::enemySpeed, Positive)
      .Field("enemyStopTime", &LaunchSystem::enemyStopTime, NonNegative)
      .Field("enemyReturnDelay", &LaunchSystem::enemyReturnDelay, NonNegative);
}

void LaunchSystem::Start(MoveEnemy& enemy) const {
  enemy.TryStartLaunch(enemySpeed, enemyStopTime, enemyReturnDelay, FlashBeforeStart(), FlashInterval(), FlashRate());
}

void JumpSystem::Describe(Schema<JumpSystem>& schema) {
  schema.Extends<MoveSystem>()
      .Field("enemyStartSpeed", &JumpSystem::enemyStartSpeed, Positive)
      .Field("enemyReturnSpeed", &JumpSystem::enemyReturnSpeed, Positive)
      .Field("enemyAcceleration", &JumpSystem::enemyAcceleration, NonNegative)
      .Field("enemyReturnDelay", &JumpSystem::enemyReturnDelay, NonNegative);
}

void JumpSystem::Start(MoveEnemy& enemy) const {
  enemy.TryStartJump(enemyStartSpeed, enemyReturnSpeed, enemyAcceleration, enemyReturnDelay, FlashBeforeStart(),
                     FlashInterval(), FlashRate());
}

}  // namespace ember
