/*
 * Keeps one beam per caster during the firing phase and aims the beams anew on every update. They
 * are made when their number differs from that of the casters, and destroyed when the pause begins
 * or the weapon is disabled. The looping sound starts and stops with them.
 */
#include "arsenal/weapons/laser_weapon.h"

#include "arsenal/records/clamped_entry.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(PlayerLaserWeapon);

void PlayerLaserWeapon::Level::Describe(Schema<Level>& schema) {
  schema.Field("damageMultiplier", &Level::damageMultiplier, NonNegative)
      .Field("beamWidthMultiplier", &Level::beamWidthMultiplier, Positive);
}

void PlayerLaserWeapon::Describe(Schema<PlayerLaserWeapon>& schema) {
  schema.Extends<Weapon>()
      .Required("laserPrefab", &PlayerLaserWeapon::laserPrefab)
      .Field("levels", &PlayerLaserWeapon::levels);
}

void PlayerLaserWeapon::OnDisable() {
  Weapon::OnDisable();
  DestroyLasers();
}

void PlayerLaserWeapon::OnWeaponLevelChanged(int level) {
  const Level* values = ClampedEntry(levels, level - 1);
  if (!values) return;
  // Only the weapon's own values change here; beams already lit are not touched.
  bulletDamage = virtualDamage * values->damageMultiplier;
  bulletBossDamage = virtualBossDamage * values->damageMultiplier;
  beamWidth = values->beamWidthMultiplier;
}

void PlayerLaserWeapon::OnUpdate() {
  if (State() != WeaponState::Normal) return;
  HoldLasers();
  // The hum goes on for as long as the beams do: it rests while play does, and follows the sound switch.
  if (AudioSource* hum = PrepareSound(); hum && Time::delta == 0) hum->volume = 0;
  OnWeaponFire.Raise(*this);
}

void PlayerLaserWeapon::OnStateChanged(WeaponState newState) {
  if (newState == WeaponState::Normal) {
    // Phases change after the frame's update, so without this call the beams would appear a frame
    // late. The pattern has already begun its new cycle by then.
    HoldLasers();
  } else {
    DestroyLasers();
  }
}

void PlayerLaserWeapon::HoldLasers() {
  const std::vector<Caster>& casters = Pattern()->Casters();
  // The loop below indexes the beams by caster, so both lists must be equally long. Going from 3
  // casters to 5 replaces all the beams and does not just add two.
  if (lasers.size() != casters.size()) CreateLasers(casters.size());
  for (size_t i = 0; i < casters.size(); ++i) lasers[i]->Aim(StartOf(casters[i]), AimOf(casters[i]));
}

void PlayerLaserWeapon::CreateLasers(size_t count) {
  DestroyLasers();
  // Without casters there is no beam to hear, so the loop is not started.
  if (AudioSource* hum = PrepareSound(); hum && count > 0) {
    hum->loop = true;
    hum->Play();
  }
  while (lasers.size() < count) {
    PlayerLaser& laser = Instantiate(*laserPrefab, {.parent = &object()});
    laser.beamWidth = beamWidth;
    laser.damage = bulletDamage;
    laser.bossdamage = bulletBossDamage;
    lasers.emplace_back(laser);
  }
}

void PlayerLaserWeapon::DestroyLasers() {
  for (const Ref<PlayerLaser>& laser : lasers) {
    // A beam may be gone before its entry is, so each one is tested first.
    if (laser) Destroy(laser->object());
  }
  lasers.clear();
  if (shootSoundSource) shootSoundSource->Stop();
}

}  // namespace ember
