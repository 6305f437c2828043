/*
 * Runs the reload timer shared by the shooting weapons and calls the kind's own shot when it runs
 * out. Kinds pass their level to a helper here for damage and reload time. The sound, the shot and
 * the fire event follow in that order.
 */
#include "arsenal/weapons/reloading_weapon.h"

#include "arsenal/shots/projectile.h"
#include "battle/game_manager_behavior.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kCeaseFireSeconds = 1000;
/// Keeps rounding from adding a frame to a reload time of whole frames.
constexpr float kReloadTolerance = 1e-4F;

}  // namespace

void ReloadingWeapon::BaseLevel::Describe(Schema<BaseLevel>& schema) {
  schema.Field("damageMultiplier", &BaseLevel::damageMultiplier, NonNegative)
      .Field("reloadMultiplier", &BaseLevel::reloadMultiplier, Positive);
}

// Starts from the mounted values and not from the last result, so levels do not pile up: on 10,
// factors of 1.5 and then 2 give 15 and then 20.
void ReloadingWeapon::TakeLevel(const BaseLevel& level) {
  bulletDamage = virtualDamage * level.damageMultiplier;
  bulletBossDamage = virtualBossDamage * level.damageMultiplier;
  reloadTime = virtualReloadTime * level.reloadMultiplier;
}

void ReloadingWeapon::AlignShot(Projectile& shot, const Caster& caster, BulletAlignMethod method) {
  if (method != BulletAlignMethod::None) shot.Align(caster.Angle);
}

void ReloadingWeapon::OnUpdate() {
  if (State() == WeaponState::CycleReload) return;
  if (reloadTime > 0 && reloadTimeLeft <= kReloadTolerance && !GameManagerBehavior::IsGameOver()) {
    // The frame's time is still taken off below, so 0.1 s at 0.02 s a frame means a shot every
    // fifth frame.
    reloadTimeLeft = reloadTime;
    if (AudioSource* sound = PrepareSound()) sound->Play();
    Shoot();
    OnWeaponFire.Raise(*this);
  }
  const bool won = gameManager() && gameManager()->playerWin;
  // After a win the long wait is set anew at each update, so it does not run down.
  reloadTimeLeft = won && StopsAtVictory() ? kCeaseFireSeconds : reloadTimeLeft - Time::delta;
}

}  // namespace ember
