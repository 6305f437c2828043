#pragma once

#include <vector>

#include "arsenal/patterns/caster_pattern.h"
#include "arsenal/shots/gun_shot.h"
#include "arsenal/weapons/weapon_level_source.h"
#include "engine/scene/event.h"
#include "engine/scene/per_run.h"

namespace ember {

class AudioSource;
class Projectile;

/// A weapon on the ship. It follows the level of its source, owns a firing pattern, and may alternate between a
/// firing phase and a pause. The kinds decide what a shot is.
class Weapon : public GunShot, public IWeaponLevelSource {
 public:
  enum class WeaponState { Normal, CycleReload };
  enum class BulletAlignMethod { None, CasterForward, MoveDirection };
  friend constexpr const char* EnumNames(BulletAlignMethod) { return "None CasterForward MoveDirection"; }

  /// How far along its caster a shot aims, and a beam reaches.
  static constexpr float defaultShotDistance = 12.5F;
  static constexpr float defaultLaserDistance = 20;

  static std::vector<Ref<Weapon>> ActivePlayerWeapons() { return *activePlayerWeapons; }
  static bool ActivePlayerWeaponsExist() { return !activePlayerWeapons->empty(); }

  static void Describe(Schema<Weapon>& schema);
  void OnEnable() override { activePlayerWeapons->emplace_back(this); }
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { std::erase(*activePlayerWeapons, this); }

  /// Multiplies both damages by the player-damage factor.
  void Initialize(Vec3 offset, const IWeaponLevelSource* source, float defaultDamage, float bossDamage,
                  float defaultReloadTime, float defaultBulletSpeed);
  void Initialize(Vec3 offset, const IWeaponLevelSource* source);
  bool IsInitialized() const { return isInitialized; }

  int WeaponLevel() const override { return currentLevel; }
  int CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(int level);
  const IWeaponLevelSource& LevelSource() const { return levelSource ? *levelSource : *this; }
  /// Only a component is followed; a mount's level never changes, and is taken once. Null is the weapon itself.
  void SetLevelSource(const IWeaponLevelSource* source);

  bool IsCycled() const { return cycleTime > 0; }
  WeaponState State() const { return state; }
  Ref<CasterPattern> Pattern() const { return pattern; }
  virtual Ref<Projectile> ProjectilePrefab() const = 0;

  float CasterOverlayAngle() const { return object().Angle(); }
  void SetCasterOverlayAngle(float degrees) { object().SetAngle(degrees); }
  float CasterOverlayLocalAngle() const { return object().LocalAngle(); }
  void SetCasterOverlayLocalAngle(float degrees) { object().SetLocalAngle(degrees); }

  /// Raised after each shot, and by a beam on every frame.
  Event<Weapon&> OnWeaponFire;
  Ref<CasterPattern> patternPrefab;
  float startDelay = 0;
  /// Seconds of the firing phase, and of the pause. Without the first there is no pause.
  float cycleTime = -1;
  float cycleReload = -1;

 protected:
  using Caster = CasterPattern::Caster;

  virtual void OnInitialized() {}
  virtual void OnUpdate() {}
  virtual void OnWeaponLevelChanged(int /*level*/) {}
  virtual void OnStateChanged(WeaponState newState) = 0;

  Vec3 StartOf(const Caster& caster) const { return object().Position() + caster.Position; }
  Vec3 AimOf(const Caster& caster) const { return StartOf(caster) + caster.Direction * defaultShotDistance; }
  /// The source of the shot sound, set to its volume. Null for a silent weapon.
  AudioSource* PrepareSound() const;

  Ref<AudioSource> shootSoundSource;
  float shootSoundVolumeMultiplier = 1;
  float virtualDamage = 1;
  float virtualBossDamage = 1;
  float virtualReloadTime = 1;
  float virtualBulletSpeed = 1;

 private:
  void AllowUpdate();
  void ChangePhase();

  static inline PerRun<std::vector<Ref<Weapon>>> activePlayerWeapons;

  int currentLevel = 0;
  bool isInitialized = false;
  bool updateAllowed = false;
  float stateChangeTimeLeft = 0;
  WeaponState state = WeaponState::Normal;
  Ref<const IWeaponLevelSource> levelSource;
  Ref<CasterPattern> pattern;
};

}  // namespace ember
