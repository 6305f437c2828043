#pragma once

#include <string>
#include <vector>

#include "arsenal/records/price_rows.h"
#include "arsenal/weapons/weapon_level_source.h"
#include "engine/scene/component.h"

namespace ember {

class shipData;
class Weapon;

/// A ship's look, and the weapons mounted on it. The weapons are the skin's siblings, but go when it goes.
class Skin : public Component {
 public:
  /// Where a default weapon reads its level: the fire level, the record's level, its mount, or itself.
  enum class WeaponLevelSource { PlayerValueGun, ShipDataLevel, SkinOverride, WeaponDefault };
  friend constexpr const char* EnumNames(WeaponLevelSource) {
    return "PlayerValueGun ShipDataLevel SkinOverride WeaponDefault";
  }

  struct WeaponSetup : IWeaponLevelSource {
    static void Describe(Schema<WeaponSetup>& schema);
    int WeaponLevel() const override { return std::max(overrideWeaponLevel, 1); }

    Ref<Weapon> weaponPrefab;
    Vec3 weaponOffset{};
    WeaponLevelSource weaponLevelSource = WeaponLevelSource::ShipDataLevel;
    int overrideWeaponLevel = 1;
  };

  struct StageWeaponSetup : IWeaponLevelSource {
    static void Describe(Schema<StageWeaponSetup>& schema);
    int WeaponLevel() const override { return std::max(weaponLevel, 1); }

    Ref<Weapon> weaponPrefab;
    Vec3 weaponOffset{};
    int weaponLevel = 1;
  };

  /// The weapons that replace the default ones during a stage.
  struct StageSetup {
    static void Describe(Schema<StageSetup>& schema);

    Ref<Object> stageActivationSound;
    Ref<Object> stageDeactivationSound;
    std::vector<StageWeaponSetup> weapons;
  };

  /// The skin that was activated last.
  static inline Ref<Skin> ActiveSkin;

  static void Describe(Schema<Skin>& schema);
  void OnEnable() override;
  void OnStart() override { refreshGarageData(); }
  void OnDestroy() override { RemoveWeapons(); }

  const std::string& DisplayName() const { return displayName; }
  int Price() const { return price; }
  /// A skin is owned once a preference is named like its object. Works on a template too.
  void refreshGarageData();

  void Activate(ember::shipData& record);
  /// Has the default weapons replace whatever is mounted, on the next frame.
  void ResetWeapons();
  void ResetWeaponsImmediate();
  /// Without multipliers the weapon starts from damage, reload time and speed 1.
  void AddWeapon(const Weapon& weaponTemplate, const IWeaponLevelSource* source, Vec3 offset,
                 bool allowMultipliers = true);
  std::vector<Ref<Weapon>> CurrentWeapons() const { return currentWeapons; }
  void RemoveWeapons();
  void RemoveWeapon(int index);
  void RemoveWeapon(const Weapon& weapon);
  void RemoveWeaponNoCheck(int index);

  /// That set, or the nearest one. Null for a skin without sets.
  const StageSetup* GetStage(int index) const;
  /// Replaces the mounted weapons at once, and drops a pending reset.
  void MountStage(const StageSetup& set);

  std::string displayName;
  int price = 0;
  float damageMultiplier = 1;
  float BossdamageMultiplier = 1;
  float reloadTimeMultiplier = 1;
  float bulletSpeedMultiplier = 1;
  std::vector<WeaponSetup> defaultWeapons;
  std::vector<StageSetup> stageLevels;
  Ref<ember::shipData> shipData;
  garageData garageSkinSetup;

 protected:
  virtual void OnActivate(ember::shipData& /*record*/) {}

 private:
  const IWeaponLevelSource* LevelSourceOf(const WeaponSetup& mount) const;
  void ScheduleReset();
  void CancelReset();

  std::vector<Ref<Weapon>> currentWeapons;
  RoutineHandle resetWeaponsRoutine;
  /// Outlasts a switch-off, which the routine does not.
  bool resetPending = false;
};

}  // namespace ember
