#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// The four kinds of shot of a formation. Each rate is a chance in per cent, tried when the kinds before it failed.
struct ShotSet {
  static void Describe(Schema<ShotSet>& schema);
  std::string CheckTemplates() const;

  /// Rates round to the nearest whole number, halves to the even one.
  ShotSet Scaled(float rateFactor, float speedFactor) const;
  void InstantiateBullet(Vec2 from) const;
  void InstantiateBullet_Box(Vec2 from) const;
  void InstantiateBullet_Folowing(Vec2 from);
  void PlantBomb(Vec3 position, Object* carrier) const;

  int rateSpawn = 0;
  std::vector<Ref<Object>> bulletPrefab;
  float minSpeedBullet = 0, maxSpeedBullet = 0;

  int rateSquare = 0;
  std::vector<Ref<Object>> squareBulletPrefab;
  float min_SquareSpeed = 0.1F, max_SquareSpeed = 3;

  int rateFolowing = 0;
  Ref<Object> folowingBullet;
  /// Draws `folowingBulletSpeed` and `folowingBulletTurn` anew for each shot.
  bool isRandomRangeFBullet = false;
  float fBulletSpeedMin = 1, fBulletSpeedMax = 6;
  float fBulletTurnMin = 60, fBulletTurnMax = 180;
  float folowingBulletSpeed = 0.1F, folowingBulletTurn = 1;
  float timeDieBullet = 5;

  int rate_bomb = 0;
  Ref<Object> bombPrefab;
  float bomb_Speed_min = 0, bomb_Speed_max = 0;
};

/// All that a house takes over from the configuration of its tier.
struct HouseSettings {
  static void Describe(Schema<HouseSettings>& schema);

  /// The present wave lets the house fire.
  bool begin = false;
  bool shot_after_last_enemy = false;
  float firstShotDelay = 2;
  float timeSpawnBullet = 1;
  /// What living enemies fire, and what dying ones leave behind.
  ShotSet shots;
  ShotSet shots_die{.folowingBulletSpeed = 2};

  float normalEnemy_Speed_Multiplyer = 1, hardEnemy_Speed_Multiplyer = 1.5F, insaneEnemy_Speed_Multiplyer = 2;
  float normalEnemy_Health_Multiplyer = 1, hardEnemy_Health_Multiplyer = 1.5F, insaneEnemy_Healt_Multiplyer = 2;
  Ref<Object> chickenDieEF;

  bool onlyBuyedShip = false, onlyBuyedDrone = false, onlyBuyedShield = false;
  Ref<Object> PowerPrefab, itemPrefab;
  Ref<Object> diamondPrefab_die, gemPrefab_die, itemPrefab_die, PowerPrefab_die;

  // Drops of living enemies, in per cent for each tick of the fire.
  int rateSpawnPower = 0, MaxPowerSpawn = 0;
  int rateDrone = 0, MaxDroneSpawn = 0;
  int rateShield = 0, MaxShieldSpawn = 0;
  int rateStage = 0, MaxStageSpawn = 0;
  int rateSpawnShip = 0, MaxShipSpawn = 0;
  int rateSpawnItem = 0;

  // Drops of dying enemies, in per cent; diamonds, gems and power-ups in per mille.
  int rateDrone_die = 0, MaxDroneSpawn_die = 0;
  int rateShield_die = 0, MaxShieldSpawn_die = 0;
  int rateStage_die = 0, MaxStageSpawn_die = 0;
  int rateSpawnDiamond_die = 0, MaxDiamondSpawn_die = 10;
  int rateSpawnGem_die = 0, MaxGemSpawn_die = 10;
  int rateSpawnItem_die = 0, MaxItemSpawn_die = 10;
  int rateSpawnShip_die = 0, MaxShipSpawn_die = 10;
  int rateSpawnPower_die = 0, MaxPowerSpawn_die = 10;

  // The two counts for a whole battle that start anew with a tier.
  int SpawnedShip = 0, SpawnedGem_die = 0;
};

}  // namespace ember
