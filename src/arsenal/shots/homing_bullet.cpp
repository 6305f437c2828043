/*
 * Steers a bullet towards its target, moves it along its own up axis and recycles it when its time
 * runs out or it hits. A launcher first calls one of the two initializers; the one that takes a
 * distance turns it into a lifetime and passes that to the other. A target that is missing or gone
 * is replaced in `OnFrame`.
 */
#include "arsenal/shots/homing_bullet.h"

#include "arsenal/shots/targets.h"
#include "engine/core.h"
#include "engine/physics/collider.h"

namespace ember {

REGISTER_COMPONENT(HomingBullet);

void HomingBullet::Describe(Schema<HomingBullet>& schema) {
  schema.Field("lifeTime", &HomingBullet::lifeTime)
      .Field("turnRate", &HomingBullet::turnRate, NonNegative)
      .Field("damage", &HomingBullet::damage)
      .Field("bossdamage", &HomingBullet::bossdamage)
      .Field("speed", &HomingBullet::speed)
      .Field("penetrate", &HomingBullet::penetrate);
}

void HomingBullet::InitializeWithLifeTime(Ref<Object> prey, float seconds, float degreesPerSecond, float enemyDamage,
                                          float unitsPerSecond) {
  target = prey;
  lifeTime = seconds;
  turnRate = degreesPerSecond;
  damage = enemyDamage;
  speed = unitsPerSecond;
}

void HomingBullet::InitializeWithMaxDistance(Ref<Object> prey, float maxDistance, float degreesPerSecond,
                                             float enemyDamage, float damageToBoss, float unitsPerSecond) {
  // A range of 12.5 at speed 5 lasts 2.5 seconds. A speed of zero or less gives no time at all, so
  // the bullet goes on its first frame.
  const float seconds = unitsPerSecond > 0 ? maxDistance / unitsPerSecond : 0;
  InitializeWithLifeTime(prey, seconds, degreesPerSecond, enemyDamage, unitsPerSecond);
  bossdamage = damageToBoss;
}

void HomingBullet::OnFrame() {
  lifeTime -= Time::delta;
  if (lifeTime <= 0) {
    Recycle(object());
    return;
  }
  if (!target) {
    // Measures from a point ahead of the bullet, which favours enemies in front over those just as
    // near behind.
    const MoveEnemy* nearest = MoveEnemy::GetClosestEnemy(object().Position() + WithZ(object().Up()));
    target = nearest ? &nearest->object() : nullptr;
  }
  if (target) TurnTowardsWithTime(target->Position(), turnRate);
  object().Move(object().Up() * (speed * Time::delta));
}

void HomingBullet::OnContactEnter(Collider& other) {
  MoveEnemy* enemy = other.TryGet<MoveEnemy>();
  if (!enemy) return;
  HurtByTag(*enemy, damage, bossdamage);
  // A boss stops even a penetrating bullet.
  if (!penetrate || IsTaggedBoss(other.object())) Recycle(object());
}

}  // namespace ember
