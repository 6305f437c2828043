#include "enemies/shots/enemy_projectile.h"

#include "arsenal/shots/bullet_behavior.h"
#include "enemies/bosses/emitter/volx_bullet.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kReflectedReach = 10.5F;

}  // namespace

void EnemyProjectile::Reflect(float damage, Vec3 plane, int layer, float speedMultiplier) {
  // The pattern bullet that carried it flies on, and would take it along when it leaves the screen.
  if (object().Parent() && object().Parent()->TryGet<VolxBullet>()) object().SetParent(nullptr);
  if (TryGet<BulletBehavior>()) return;
  const Vec3 position = object().Position();
  auto& reflected = object().Add<BulletBehavior>();
  reflected.speed = Speed() * speedMultiplier;
  reflected.damage = damage;
  reflected.startPosition = position;
  reflected.targetPosition = position + Normalized(glm::reflect(Movement, plane)) * kReflectedReach;
  AlignToDirection(glm::reflect(WithZ(object().Up()), plane));
  object().SetLayer(layer);
  // The pool does not reuse an object that has lost a component.
  SetEnabled(false);
  Destroy(Ref<Component>(this));
}

}  // namespace ember
