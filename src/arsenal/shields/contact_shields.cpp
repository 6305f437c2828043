/*
 * Three shields that act on a shot as it enters: two break it, and the third sends it back as the
 * player's. SetUpgrade turns the level into life time, size and reflect speed, and the entry
 * callbacks do the rest without any update of their own. The first shield also protects the
 * player, for the life time that stands when it is enabled, so its upgrade has to come before
 * that.
 */
#include "arsenal/shields/contact_shields.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/shields/shot_clearing.h"
#include "battle/player/player.h"
#include "engine/core.h"
#include "engine/render/sprite.h"
#include "engine/scene/layers.h"

namespace ember {

REGISTER_COMPONENT(Shield1);
REGISTER_COMPONENT(Shield7);
REGISTER_COMPONENT(Shield10);

void Shield1::Describe(Schema<Shield1>& schema) {
  schema.Extends<Shield>()
      .Field("powerTimeIncrease", &Shield1::powerTimeIncrease)
      .Field("BulletExplosion", &Shield1::BulletExplosion);
}

void Shield1::SetUpgrade(int /*min*/, int /*max*/, int level) {
  // Reads the plain life time and overwrites it, so a second call would add the increase again.
  LifeTimeLeft = AtLevel(level, LifeTimeLeft, powerTimeIncrease);
}

// Protection is granted once for the whole life time, and needs a player to exist at that moment.
void Shield1::AfterEnabled() { Player::instance->ShieldLifeProtection(LifeTimeLeft); }

void Shield1::OnEnemyBulletEnter(EnemyProjectile& bullet) { BreakShot(bullet, BulletExplosion); }

void Shield7::Describe(Schema<Shield7>& schema) {
  schema.Extends<Shield>()
      .Field("defaultWidth", &Shield7::defaultWidth, Positive)
      .Field("powerWidthIncrease", &Shield7::powerWidthIncrease)
      .Field("powerTimeIncrease", &Shield7::powerTimeIncrease)
      .Required("scaledObject", &Shield7::scaledObject)
      .Field("ExplosionEffect", &Shield7::ExplosionEffect);
}

void Shield7::SetUpgrade(int /*min*/, int /*max*/, int level) {
  LifeTimeLeft = AtLevel(level, LifeTimeLeft, powerTimeIncrease);
  // One number scales both axes here, while the mirror below changes its width alone.
  scaledObject->SetLocalScale(AtLevel(level, defaultWidth, powerWidthIncrease));
}

void Shield7::OnEnemyBulletEnter(EnemyProjectile& bullet) { BreakShot(bullet, ExplosionEffect); }

void Shield10::Describe(Schema<Shield10>& schema) {
  schema.Extends<Shield>()
      .Field("defaultWidth", &Shield10::defaultWidth, Positive)
      .Field("defaultReflectSpeed", &Shield10::defaultReflectSpeed, Positive)
      .Field("powerWidthIncrease", &Shield10::powerWidthIncrease)
      .Field("powerTimeIncrease", &Shield10::powerTimeIncrease)
      .Field("powerReflectSpeedIncrease", &Shield10::powerReflectSpeedIncrease)
      .Required("scaledObject", &Shield10::scaledObject)
      .Required("convertLayer", &Shield10::convertLayer)
      .Field("hitEffect", &Shield10::hitEffect)
      .Field("reflectedPicture", &Shield10::reflectedPicture)
      .Check(&Shield10::CheckLayer);
}

// Run as the schema's check, so that a misspelt layer shows up there and not at the first
// reflected shot, which looks the same name up.
std::string Shield10::CheckLayer() const {
  return Layers::Find(convertLayer) < 0 ? "convertLayer must name a layer" : "";
}

void Shield10::SetUpgrade(int /*min*/, int /*max*/, int level) {
  LifeTimeLeft = AtLevel(level, LifeTimeLeft, powerTimeIncrease);
  // The height is read back and kept, so only the width follows the level.
  scaledObject->SetLocalScale({AtLevel(level, defaultWidth, powerWidthIncrease), scaledObject->LocalScale().y});
  reflectSpeedMultiplier = AtLevel(level, defaultReflectSpeed, powerReflectSpeedIncrease);
}

void Shield10::OnEnemyBulletEnter(EnemyProjectile& bullet) {
  if (hitEffect) Spawn(*hitEffect, bullet.object().Position());
  // The new look needs both a sprite on the shot and a picture here; lacking either, the shot is
  // still reflected but looks as before.
  if (auto* sprite = bullet.TryGet<Sprite>(); sprite && reflectedPicture) sprite->picture = reflectedPicture;
  // Shots leave along the mirror's up direction whatever angle they came from, with the ship's
  // damage in place of their own.
  bullet.Reflect(Data().sumDamage, WithZ(scaledObject->Up()), Layers::Index(convertLayer), reflectSpeedMultiplier);
}

}  // namespace ember
