/*
 * Spreads one damage value over the shots of a blast, scales the blast and removes it after a
 * second. SetData only stores its values, so it has to be called before OnStart applies them.
 */
#include "battle/player/bomb_bullet.h"

#include "arsenal/shots/bullet_behavior.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kBlastSeconds = 1;

}  // namespace

REGISTER_COMPONENT(bombBullet);

void bombBullet::Describe(Schema<bombBullet>& schema) {
  schema.Field("damage", &bombBullet::damage).Field("radius", &bombBullet::radius, Positive);
}

void bombBullet::OnStart() {
  object().ForEachInChildren<BulletBehavior>([this](BulletBehavior& bullet) { bullet.damage = damage; });
  object().SetLocalScale(radius);
  Destroy(Ref(object()), kBlastSeconds);
}

void bombBullet::SetData(const BombData& data) {
  damage = data.Damage;
  radius = data.Radius;
}

}  // namespace ember
