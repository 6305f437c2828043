/*
 * Steers a bullet towards the one target given to `Initialize`, and carries it straight on when
 * there is none. `OnStart` fetches the game manager, and contacts count only while that exists and
 * the game is not over. The bullet ends when its time runs out or, unless it penetrates, on its
 * first hit.
 */
#include "arsenal/shots/target_bullet.h"

#include "arsenal/shots/targets.h"
#include "battle/game_manager_behavior.h"
#include "engine/core.h"
#include "engine/physics/collider.h"

namespace ember {
namespace {

constexpr float kUsualLifeSeconds = 5;

}  // namespace

REGISTER_COMPONENT(TargetBullet);

void TargetBullet::Describe(Schema<TargetBullet>& schema) {
  schema.Field("lifeTimeLeft", &TargetBullet::lifeTimeLeft)
      .Field("EF_PlayerDie", &TargetBullet::EF_PlayerDie)
      .Field("speed", &TargetBullet::speed)
      .Field("turnAngle", &TargetBullet::turnAngle, NonNegative)
      .Field("damage", &TargetBullet::damage)
      .Field("bossDamage", &TargetBullet::bossDamage)
      .Field("BossDie_EF", &TargetBullet::BossDie_EF)
      .Field("Penetrate", &TargetBullet::Penetrate);
}

void TargetBullet::Initialize(float unitsPerSecond, float degreesPerSecond, float /*timeDieBullet*/, Ref<Object> prey) {
  speed = unitsPerSecond;
  turnAngle = degreesPerSecond;
  lifeTimeLeft = kUsualLifeSeconds;
  target = prey;
  // No turn is ever larger than 180 degrees, so this limit lets the bullet face its target in one
  // step.
  if (target) TurnTowards(object(), target->Position(), 180);
}

void TargetBullet::OnStart() {
  gameManager = GameManagerBehavior::Instance;
  if (!gameManager) Log::Error("Game manager is not initialized!");
}

void TargetBullet::OnFrame() {
  if (target) TurnTowardsWithTime(target->Position(), turnAngle);
  object().Move(object().Up() * (speed * Time::delta));
  // Counted after the move, so a bullet gets at least one step of flight. `lifeTimeLeft` starts at
  // 0, which leaves only that step unless `Initialize` or the schema sets it.
  lifeTimeLeft -= Time::delta;
  if (lifeTimeLeft <= 0) Recycle(object());
}

void TargetBullet::OnContactEnter(Collider& other) {
  // The foe tag alone is not enough: an object that carries it without a `MoveEnemy` is passed by.
  if (!gameManager || gameManager->gameOver || !IsTaggedFoe(other.object())) return;
  MoveEnemy* enemy = other.TryGet<MoveEnemy>();
  if (!enemy) return;
  HurtByTag(*enemy, damage, bossDamage);
  if (!Penetrate) Recycle(object());
}

}  // namespace ember
