/*
 * Prepares an enemy house for battle and keeps the shared reference to the live one. Enabling
 * loads the equipment lists, takes over a difficulty tier, sets the static speed and health
 * factors and scales the shots; starting then publishes what the player has bought and drops the
 * bought boosters. The unscaled shot sets are kept apart, so scaling can be repeated on each
 * enabling. Delayed calls open the fire and switch off shields and stages where the level handles
 * them itself. The drop methods read the settings, lists and counts left here.
 */
#include "enemies/house/random_bullet_enemy.h"

#include <array>

#include "arsenal/records/ship_data.h"
#include "battle/game_skills.h"
#include "battle/game_state.h"
#include "battle/levels/level_manager_base.h"
#include "battle/pickups/move_item.h"
#include "economy/modes/boss_selector.h"
#include "economy/prebattle/before_play.h"
#include "engine/core.h"
#include "menu/setup.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr float kRetrySeconds = 0.1F;
/// Where the bought boosters start above a 9:16 view and end below it. A taller view moves both out by its extra
/// height; the few thousandths by which a 9:16 view differs from the design's height leave them where they are.
constexpr float kBoosterHeight = 6;
constexpr float kTallerView = 0.1F;

/// A booster bought before the battle, which arrives as a pickup.
struct Booster {
  const char* key;
  size_t toggle;
  Ref<Object> HouseSettings::*pickup;
  float x;
};
constexpr std::array<Booster, 2> kBoosters{
    {{"Booster_Power", 2, &HouseSettings::PowerPrefab, 1}, {"Booster_Bullet", 4, &HouseSettings::itemPrefab, -1}}};

void DropBoosters(const HouseSettings& house) {
  for (const auto& [key, toggle, pickup, x] : kBoosters) {
    if (Prefs::GetInt(key) != 1 || !(house.*pickup)) continue;
    // The flag is cleared and saved before the pickup appears, so one purchase yields one drop.
    Prefs::SetInt(key, 0);
    Prefs::Save();
    if (BeforePlay::intance) BeforePlay::intance->buttonStatus.at(toggle) = false;
    const float extra = MoveItem::ExtraViewHeight();
    // An extra height of 0.05 is ignored and leaves 6; one of 1.2 gives 7.2, and the fall ends at
    // -7.2.
    const float height = kBoosterHeight + (extra > kTallerView ? extra : 0);
    MoveItem::Drop(*(house.*pickup), {x, height, 0}, {x, -height, 0});
  }
}

void Reload(const RandomBulletEnemy::Records& records) {
  for (const Ref<shipData>& record : records) record->Enable();
}

RandomBulletEnemy::Records Bought(RandomBulletEnemy::Records records) {
  std::erase_if(records, [](const Ref<shipData>& record) { return !record->isBuy; });
  return records;
}

}  // namespace

REGISTER_COMPONENT(RandomBulletEnemy);

void RandomBulletEnemy::Describe(Schema<RandomBulletEnemy>& schema) {
  schema.Extends<HouseSettings>()
      .Field("id", &RandomBulletEnemy::id)
      .Field("isEnemyContainer", &RandomBulletEnemy::isEnemyContainer)
      .Field("enemyContainer", &RandomBulletEnemy::enemyContainer)
      .Field("stagePrefab", &RandomBulletEnemy::stagePrefab)
      .Check(&RandomBulletEnemy::CheckTiers)
      .Action("Start", &RandomBulletEnemy::Start)
      .Action("setFirstShot", &RandomBulletEnemy::setFirstShot)
      .Action("chickenDie", &RandomBulletEnemy::ShowDeathAt)
      .Action("globalCHK", &RandomBulletEnemy::globalCHK);
}

std::string RandomBulletEnemy::CheckTiers() const {
  return isEnemyContainer && enemyContainer.size() != kTiers ? "enemyContainer must list three tiers" : "";
}

void RandomBulletEnemy::OnEnable() {
  LoadEquipment();
  cnt = isEnemyContainer ? kTiers : 0;
  // Done once only: after the first enabling `shots` may hold scaled values, which must not become
  // the base.
  if (!isSavedDefaultvalues) SaveBaseValues();
  isComplett = false;
  if (isEnemyContainer) TakeTier();
  // Comes after the tier, so the boss difficulty has the last word on the factors.
  if (TrackingSceneController::State() == GameState::BossGame) TakeBossDifficulty();
  reInit();
  instance = this;
  EMBER_LOG_DEBUG("Drop INSTANCE: {}", object().Root().Name());
  Reload(shipsData);
  EMBER_LOG_DEBUG("OnEnable:{}", id);
  isShoot = false;
  // With shot_after_last_enemy set, the fire stays shut until something else calls setFirstShot or
  // firstShotReset.
  if (!shot_after_last_enemy) CallLater("setFirstShot", firstShotDelay);
  if (TrackingSceneController::THIS) ScaleFire();
  CallLater("globalCHK", kRetrySeconds);
}

void RandomBulletEnemy::OnDisable() {
  reInit();
  // Another house may have taken over already, and its reference must survive this one's end.
  // Otherwise the last live house found steps in, or none.
  if (instance != this) return;
  instance = nullptr;
  for (const Ref<RandomBulletEnemy>& other : FindAllOfType<RandomBulletEnemy>()) {
    if (other != this && other->IsLive()) instance = other;
  }
}

void RandomBulletEnemy::LoadEquipment() {
  // The container is static: the first house creates it, and later ones copy from the same
  // instance while it exists.
  if (!EHP_Container) {
    loadingPrefabs = Instantiate(Template(EnemyHouseContainer::kTemplate));
    EHP_Container = loadingPrefabs->Get<EnemyHouseContainer>();
  }
  static_cast<EquipmentLists&>(*this) = *EHP_Container;
}

void RandomBulletEnemy::SaveBaseValues() {
  s_shots = shots;
  s_shots_die = shots_die;
  isSavedDefaultvalues = true;
  EMBER_LOG_DEBUG("### Bullet Saved Value {}", s_shots.rateSpawn);
}

void RandomBulletEnemy::TakeTier() {
  for (const Ref<RandomBulletEnemy>& tier : enemyContainer) tier->object().SetActive(false);
  // With no stored tier the present `val` stays. The clamp below turns 5 into 2 and -1 into 0.
  val = Prefs::GetInt(fmt::format("adventure_Level{}", *setup::adventure_lastIndex), val);
  EMBER_LOG_DEBUG("KD val: {}", val);
  val = std::clamp(val, 0, kTiers - 1);

  // Copies just the HouseSettings part of the tier; the house keeps its own id, stagePrefab and
  // equipment lists.
  static_cast<HouseSettings&>(*this) = *enemyContainer.at(val);
  EMBER_LOG_DEBUG("<color=black> speed multiply: </color>{} {} {}", normalEnemy_Speed_Multiplyer,
                  hardEnemy_Speed_Multiplyer, insaneEnemy_Speed_Multiplyer);
  EMBER_LOG_DEBUG("<color=black> Health multiply: </color>{} {} {}", normalEnemy_Health_Multiplyer,
                  hardEnemy_Health_Multiplyer, insaneEnemy_Healt_Multiplyer);
  // The tier brought new shot sets; without saving them ScaleFire would go back to the old ones.
  SaveBaseValues();
  isComplett = true;

  SetMultipliers(val);
  EMBER_LOG_DEBUG("<color=green>*** actualEnemyHealthMultyply:</color> {}", *actualEnemyHealthMultyply);
  EMBER_LOG_DEBUG("<color=green>*** actualEnemySpeedMultyply:</color> {}", *actualEnemySpeedMultyply);
}

void RandomBulletEnemy::SetMultipliers(int tier) const {
  // TakeTier clamps its number, but the boss difficulty arrives unchecked; out of range it leaves
  // the factors as they are.
  if (tier < 0 || tier >= kTiers) return;
  actualEnemySpeedMultyply =
      std::array{normalEnemy_Speed_Multiplyer, hardEnemy_Speed_Multiplyer, insaneEnemy_Speed_Multiplyer}[tier];
  actualEnemyHealthMultyply =
      std::array{normalEnemy_Health_Multiplyer, hardEnemy_Health_Multiplyer, insaneEnemy_Healt_Multiplyer}[tier];
}

void RandomBulletEnemy::TakeBossDifficulty() const {
  SetMultipliers(bossSelector::actualBossDificulty);
  EMBER_LOG_DEBUG("<color=green>*** Boss Mode actualEnemyHealthMultyply:</color> {}", *actualEnemyHealthMultyply);
  EMBER_LOG_DEBUG("<color=green>*** Boss Mode actualEnemySpeedMultyply:</color> {}", *actualEnemySpeedMultyply);
  EMBER_LOG_DEBUG("*** Boss mód: actualEnemyHealthMultyply: {}", *actualEnemyHealthMultyply);
}

void RandomBulletEnemy::ScaleFire() {
  const float rate = gameSkills::Factor(&gameSkills::actualEnemyBulletRateMultiplier);
  const float speed = gameSkills::Factor(&gameSkills::actualEnemyBulletSpeedMultiplier);
  // Starts from the saved sets: a factor of 1.5 applied to the live ones on two enablings would
  // grow to 2.25.
  shots = s_shots.Scaled(rate, speed);
  shots_die = s_shots_die.Scaled(rate, speed);
  EMBER_LOG_DEBUG("### Bullet Rate alap: {} {}", shots.rateSpawn, s_shots.rateSpawn);
}

void RandomBulletEnemy::Start() {
  // Everything below depends on the lists copied from the container, so the start is put off in
  // steps of 0.1 seconds until it exists.
  if (!EHP_Container) {
    EMBER_LOG_DEBUG("<color=green>Wait enemy data!</color>");
    CallLater("Start", kRetrySeconds);
    return;
  }
  Reload(droneData);
  // A full reload would make each shield's level the one that the combat values go by.
  for (const Ref<shipData>& shield : shieldData) {
    shield->isBuy = shield->fixBuyedShip || Prefs::HasKey(shield->OwnedKey());
  }
  buyedShip = Bought(shipsData);
  buyedDrone = Bought(droneData);
  buyedShield = Bought(shieldData);
  EMBER_LOG_DEBUG("buyedShip: {}", buyedShip->size());
  EMBER_LOG_DEBUG("droneData: {}", buyedDrone->size());
  EMBER_LOG_DEBUG("shieldData: {}", buyedShield->size());
  DropBoosters(*this);
}

void RandomBulletEnemy::firstShotReset() {
  isShoot = false;
  CallLater("setFirstShot", firstShotDelay);
}

void RandomBulletEnemy::globalCHK() {
  if (LevelManagerBase::Is(&LevelManagerBase::IsGlobalShieldSystem)) {
    // Zeroes the drops of living and dying enemies in the live settings alone; a tier taken at the
    // next enabling brings them back, so OnEnable schedules this again.
    rateShield = MaxShieldSpawn = rateShield_die = MaxShieldSpawn_die = 0;
  }
  if (LevelManagerBase::Is(&LevelManagerBase::IsGlobalStageSystem)) {
    rateStage = MaxStageSpawn = rateStage_die = MaxStageSpawn_die = 0;
  }
}

void RandomBulletEnemy::chickenDie(Vec3 position) const {
  if (chickenDieEF) Spawn(*chickenDieEF, position);
}

}  // namespace ember
