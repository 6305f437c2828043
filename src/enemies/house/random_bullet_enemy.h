#pragma once

#include <optional>
#include <string>
#include <vector>

#include "enemies/house/enemy_house_container.h"
#include "enemies/house/house_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

/// The enemy house: parent of the formation, which fires and drops loot on its behalf.
class RandomBulletEnemy : public Component, public HouseSettings, public EquipmentLists {
 public:
  using Records = std::vector<Ref<shipData>>;
  using Templates = std::vector<Ref<Object>>;
  static constexpr int kTiers = 3;

  static inline Ref<RandomBulletEnemy> instance;
  static inline Ref<EnemyHouseContainer> EHP_Container;
  /// The factors of the present tier, which the spawners apply.
  static inline PerRun<float> actualEnemySpeedMultyply{1};
  static inline PerRun<float> actualEnemyHealthMultyply{1};
  static inline PerRun<Records> buyedShip, buyedDrone, buyedShield;

  static void Describe(Schema<RandomBulletEnemy>& schema);
  void OnEnable() override;
  void OnStart() override { Start(); }
  void OnFrame() override;
  void OnDisable() override;

  /// Begins a wave's drop counts.
  void reInit() { perWave = {}; }
  /// Holds the fire for `firstShotDelay`.
  void firstShotReset();
  void setFirstShot() { isShoot = true; }
  /// Leaves shields and stages to a director that hands them out itself.
  void globalCHK();
  void chickenDie(Vec3 position) const;

  void InstantiateBullet(Vec3 position) const { shots.InstantiateBullet(position); }
  void InstantiateBullet_Box(Vec3 position) const { shots.InstantiateBullet_Box(position); }
  void InstantiateBullet_Folowing(Vec3 position) { shots.InstantiateBullet_Folowing(position); }
  void InstantiateBullet_die(Vec3 position) const { shots_die.InstantiateBullet(position); }
  void InstantiateBullet_Box_die(Vec3 position) const { shots_die.InstantiateBullet_Box(position); }
  void InstantiateBullet_Folowing_die(Vec3 position) { shots_die.InstantiateBullet_Folowing(position); }

  /// Offers one drop of a living enemy.
  void RandonItem(Vec3 position);
  /// A dying enemy leaves one shot, one drop or nothing.
  void RandonItem_Die(Vec3 position);

  std::string id;
  /// The house takes its settings from `enemyContainer`, its first children: Normal, Hard, Insane.
  bool isEnemyContainer = false;
  std::vector<Ref<RandomBulletEnemy>> enemyContainer;
  Ref<Object> stagePrefab;

  /// How many leading children are no enemies.
  int cnt = 0;
  /// The tier.
  int val = 0;
  bool isShoot = false;
  Ref<Object> loadingPrefabs;
  /// The enemy that died last.
  Ref<Object> diedEnemy;

 private:
  enum class ShotKind { None, Straight, Burst, Homing, Bomb };

  struct WaveCounts {
    int SpawnedPower = 0, spawnDrone = 0, spawnShield = 0;
    int SpawnedPower_die = 0, spawnDrone_die = 0, spawnShield_die = 0, SpawnedItem_die = 0, SpawnedShip_die = 0;
  };

  std::string CheckTiers() const;
  void Start();
  /// An animation event can name an object, but no point.
  void ShowDeathAt(const Object& place) const { chickenDie(place.Position()); }
  void LoadEquipment();
  void SaveBaseValues();
  void TakeTier();
  void SetMultipliers(int tier) const;
  void TakeBossDifficulty() const;
  void ScaleFire();

  bool MayFire() const;
  int RollPercent();
  ShotKind RollShotKind(const ShotSet& set);
  Object& PickEnemy();
  void Fire(ShotKind kind, Object& shooter);
  bool LeaveDeathShot(Vec3 position);

  bool OfferDrone(Vec3 position, int rate, int maximum, int& count, const Templates& pickups) const;
  bool OfferShield(Vec3 position, int rate, int maximum, int& count, const Templates& pickups, bool atDeath) const;
  bool OfferStage(Vec3 position, int rate, int maximum, int& count) const;
  bool DropShip(Vec3 position, const Templates& pickups) const;
  std::optional<int> ChooseDrone(const Templates& pickups) const;
  std::optional<int> ChooseShip(const Templates& pickups) const;

  /// The shot sets before the combat values scaled them.
  ShotSet s_shots, s_shots_die;
  bool isSavedDefaultvalues = false;
  bool isComplett = false;
  float timecount = 0;
  int numberRandom = 0;
  int numberGetChild = 0;
  WaveCounts perWave;
  int spawnStage = 0, spawnStage_die = 0, SpawnedDiamond_die = 0;
};

}  // namespace ember
