/*
 * Connects the fields of HouseSettings with configuration entries of the same names.
 * RandomBulletEnemy extends its own schema with this one, so a house and each of its tiers carry a
 * full set of these values; when a tier is chosen, its set is copied over the house's. The limits
 * set here cover the fire timings and the multipliers, while rates and maximums have none.
 */
#include "enemies/house/house_settings.h"

#include "engine/core.h"

namespace ember {

// A field added to the struct needs an entry here to be configurable; without one it starts from
// its initializer.
void HouseSettings::Describe(Schema<HouseSettings>& schema) {
  using Self = HouseSettings;
  // A drop with a maximum needs both numbers: rateDrone at 30 with MaxDroneSpawn left at 0 never
  // yields a drone, because the count of 0 already meets the maximum. Each tier holds all three
  // speed and health multipliers, but outside boss battles only the pair that matches its own
  // place applies: the second tier uses the hard ones.
  schema.Field("begin", &Self::begin)
      .Field("shot_after_last_enemy", &Self::shot_after_last_enemy)
      .Field("firstShotDelay", &Self::firstShotDelay, NonNegative)
      .Field("timeSpawnBullet", &Self::timeSpawnBullet, Positive)
      .Field("shots", &Self::shots)
      .Field("shots_die", &Self::shots_die)
      .Field("normalEnemy_Speed_Multiplyer", &Self::normalEnemy_Speed_Multiplyer, Positive)
      .Field("hardEnemy_Speed_Multiplyer", &Self::hardEnemy_Speed_Multiplyer, Positive)
      .Field("insaneEnemy_Speed_Multiplyer", &Self::insaneEnemy_Speed_Multiplyer, Positive)
      .Field("normalEnemy_Health_Multiplyer", &Self::normalEnemy_Health_Multiplyer, Positive)
      .Field("hardEnemy_Health_Multiplyer", &Self::hardEnemy_Health_Multiplyer, Positive)
      .Field("insaneEnemy_Healt_Multiplyer", &Self::insaneEnemy_Healt_Multiplyer, Positive)
      .Field("chickenDieEF", &Self::chickenDieEF)
      .Field("onlyBuyedShip", &Self::onlyBuyedShip)
      .Field("onlyBuyedDrone", &Self::onlyBuyedDrone)
      .Field("onlyBuyedShield", &Self::onlyBuyedShield)
      .Field("PowerPrefab", &Self::PowerPrefab)
      .Field("itemPrefab", &Self::itemPrefab)
      .Field("diamondPrefab_die", &Self::diamondPrefab_die)
      .Field("gemPrefab_die", &Self::gemPrefab_die)
      .Field("itemPrefab_die", &Self::itemPrefab_die)
      .Field("PowerPrefab_die", &Self::PowerPrefab_die)
      .Field("rateSpawnPower", &Self::rateSpawnPower)
      .Field("MaxPowerSpawn", &Self::MaxPowerSpawn)
      .Field("rateDrone", &Self::rateDrone)
      .Field("MaxDroneSpawn", &Self::MaxDroneSpawn)
      .Field("rateShield", &Self::rateShield)
      .Field("MaxShieldSpawn", &Self::MaxShieldSpawn)
      .Field("rateStage", &Self::rateStage)
      .Field("MaxStageSpawn", &Self::MaxStageSpawn)
      .Field("rateSpawnShip", &Self::rateSpawnShip)
      .Field("MaxShipSpawn", &Self::MaxShipSpawn)
      .Field("rateSpawnItem", &Self::rateSpawnItem)
      .Field("rateDrone_die", &Self::rateDrone_die)
      .Field("MaxDroneSpawn_die", &Self::MaxDroneSpawn_die)
      .Field("rateShield_die", &Self::rateShield_die)
      .Field("MaxShieldSpawn_die", &Self::MaxShieldSpawn_die)
      .Field("rateStage_die", &Self::rateStage_die)
      .Field("MaxStageSpawn_die", &Self::MaxStageSpawn_die)
      .Field("rateSpawnDiamond_die", &Self::rateSpawnDiamond_die)
      .Field("MaxDiamondSpawn_die", &Self::MaxDiamondSpawn_die)
      .Field("rateSpawnGem_die", &Self::rateSpawnGem_die)
      .Field("MaxGemSpawn_die", &Self::MaxGemSpawn_die)
      .Field("rateSpawnItem_die", &Self::rateSpawnItem_die)
      .Field("MaxItemSpawn_die", &Self::MaxItemSpawn_die)
      .Field("rateSpawnShip_die", &Self::rateSpawnShip_die)
      .Field("MaxShipSpawn_die", &Self::MaxShipSpawn_die)
      .Field("rateSpawnPower_die", &Self::rateSpawnPower_die)
      .Field("MaxPowerSpawn_die", &Self::MaxPowerSpawn_die)
      .Field("SpawnedShip", &Self::SpawnedShip)
      .Field("SpawnedGem_die", &Self::SpawnedGem_die);
}

}  // namespace ember
