/*
 * Deals its damage directly to the enemies within a radius of the ship, without a projectile. The
 * base class times the shots; a level supplies their damage, reload time and radius.
 */
#include "arsenal/weapons/bomb_weapon.h"

#include "arsenal/records/clamped_entry.h"
#include "arsenal/shots/targets.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(PlayerBombWeapon);

void PlayerBombWeapon::Level::Describe(Schema<Level>& schema) {
  schema.Extends<BaseLevel>()
      .Field("bulletRadius", &Level::bulletRadius, NonNegative)
      .Field("damageRange", &Level::damageRange, NonNegative);
}

void PlayerBombWeapon::Describe(Schema<PlayerBombWeapon>& schema) {
  schema.Extends<Weapon>()
      .Field("levels", &PlayerBombWeapon::levels)
      .Required("visualPrefab", &PlayerBombWeapon::visualPrefab)
      .Field("damageRange", &PlayerBombWeapon::damageRange, NonNegative)
      .Field("bulletPrefab", &PlayerBombWeapon::bulletPrefab);
}

void PlayerBombWeapon::OnWeaponLevelChanged(int level) {
  // Levels count from 1 and the list from 0. With no levels the reload time stays 0, and the base
  // then never shoots.
  const Level* values = ClampedEntry(levels, level - 1);
  if (!values) return;
  TakeLevel(*values);
  bulletRadius = values->bulletRadius;
}

void PlayerBombWeapon::ShowBlast() {
  Object& visual = Spawn(*visualPrefab, Placement{object().Position(), 0, &object()});
  visual.SetLocalScale(bulletRadius);
}

void PlayerBombWeapon::Shoot() {
  ShowBlast();
  // One roll serves the whole blast: a range of 0.25 gives every enemy hit the same factor between
  // 0.75 and 1.25.
  const float factor = Random::Float(1 - damageRange, 1 + damageRange);
  candidates = *MoveEnemy::AllEnemies;
  for (const Ref<MoveEnemy>& enemy : candidates) {
    // Only x and y count for the distance, and an enemy exactly on the edge is hurt.
    if (!CanBeHurt(enemy.get()) || glm::length(Vec2(enemy->Position() - object().Position())) > bulletRadius) continue;
    enemy->Damage(factor * (enemy->isBoss ? bulletBossDamage : bulletDamage), false);
  }
}

}  // namespace ember
