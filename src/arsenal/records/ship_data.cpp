/*
 * Loads an item's progress from the preferences into its record and derives its damage and speed
 * from it. updateShipData calls Enable as its object is created, and a shield reloads on every
 * OnEnable; a ship's OnEnable takes its stage times from gameSkills and starts the stage cycle
 * instead. OnStart then puts on the skin, except in survival. The records share ActiveShip, and
 * the one enabled last holds it.
 */
#include "arsenal/records/ship_data.h"

#include "arsenal/shields/shield.h"
#include "arsenal/skins/skin.h"
#include "battle/game_skills.h"
#include "battle/levels/level_manager.h"
#include "battle/player/player.h"
#include "battle/player/press_button.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr int kShieldKinds = 10;

// Without a level manager this is false, so the garage does not count as survival.
bool InSurvival() { return LevelManager::instance && LevelManagerBase::Is(&LevelManagerBase::IsSurvival); }

int LoadOrCreate(const std::string& key, int first) {
  // Writes the first value, so that the key exists from then on. Saving is left to the caller.
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, first);
  return Prefs::GetInt(key, first);
}

/// Levels count from 1 and the indexes of the combat values from 0.
int IndexOfLevel(int level) { return std::max(level, 1) - 1; }

}  // namespace

REGISTER_COMPONENT(shipData);
REGISTER_COMPONENT(updateShipData);

void shipData::Describe(Schema<shipData>& schema) {
  schema.Field("isDrone", &shipData::isDrone)
      .Field("isShield", &shipData::isShield)
      .Field("isSkin", &shipData::isSkin)
      .Field("fixBuyedShip", &shipData::fixBuyedShip)
      .Field("shipID", &shipData::shipID, NonNegative)
      .Field("shipName", &shipData::shipName)
      .Field("shipPower", &shipData::shipPower)
      .Field("droneLevel", &shipData::droneLevel)
      .Field("shieldLevel", &shipData::shieldLevel)
      .Field("actualShield", &shipData::actualShield)
      .Field("fireLevel", &shipData::fireLevel)
      .Field("bullet_Fire_Rate", &shipData::bullet_Fire_Rate, NonNegative)
      .Field("bulletDamage", &shipData::bulletDamage, NonNegative)
      .Field("damage_Multiply", &shipData::damage_Multiply)
      .Field("bulletSpeed", &shipData::bulletSpeed, NonNegative)
      .Field("speed_Multiply", &shipData::speed_Multiply)
      .Field("shipStage", &shipData::shipStage)
      .Field("shipSkin", &shipData::shipSkin, NonNegative)
      .Field("skins", &shipData::skins)
      .Field("skinsName", &shipData::skinsName)
      .Field("minPowerUpLevel", &shipData::minPowerUpLevel)
      .Field("maxPowerUpLevel", &shipData::maxPowerUpLevel)
      .Field("powerUpdateCurrency", &shipData::powerUpdateCurrency)
      .Field("fireUpdateCurrency", &shipData::fireUpdateCurrency)
      .Field("buyFireLevelUpdateGemIcon", &shipData::buyFireLevelUpdateGemIcon)
      .Field("isCoin", &shipData::isCoin)
      .Field("isDiamond", &shipData::isDiamond)
      .Field("shipPrice", &shipData::shipPrice, NonNegative)
      .Field("finishedLevel", &shipData::finishedLevel, NonNegative)
      .Action("Enable", &shipData::Enable)
      .Action("DeactivateStageTest", &shipData::DeactivateStageTest);
}

void shipData::OnEnable() {
  ActiveShip = this;
  if (isShield) Enable();
  if (!IsShip()) return;
  // A shield may still be active from before; a ship with none fitted switches it off.
  if (actualShield == kNoShield && Shield::ActiveShield) Shield::ActiveShield->Disable();
  if (const Ref<gameSkills> skills = gameSkills::Instance) {
    Stage_Activation_Time = skills->actualStageActivationTime;
    Stage_Active_Time = skills->actualStageActiveTime;
  }
  StartStageCycle();
}

void shipData::OnStart() {
  player = Player::instance;
  stateActivator = false;
  shieldActivator = false;
  const Ref<LevelManagerBase> director = LevelManagerBase::BaseInstance;
  if (!IsShip() || !director || director->IsSurvival()) return;
  // A stored skin may lie beyond the levels of the first tree; it then falls back to the first
  // one.
  if (!skins.empty() && (shipSkin < 0 || shipSkin >= std::ssize(skins[0].SkinLevels()))) shipSkin = 0;
  ChangeSkin(0, shipSkin);
}

void shipData::OnDisable() {
  CancelStageCycle();
  // Another record may have taken the place since, and clearing it then would lose that one.
  if (ActiveShip == this) ActiveShip = nullptr;
}

void shipData::Enable() {
  // The record's own value is the fallback, so an item with nothing stored keeps the stage it was
  // given.
  shipStage = Prefs::GetInt(StageKey(), shipStage);
  getSkin();
  LoadDroneLevel();
  LoadFittedShield();
  LoadShieldLevel();
  if (const Ref<gameSkills> skills = gameSkills::Instance) {
    // Runs after the drone and shield levels have written their indexes, and before the shield
    // delay is read from it.
    skills->Start();
    if (pressButton::instance) pressButton::instance->shieldTimer = skills->actual_Shield_Delay_Time;
  }
  shipPower = LoadOrCreate(PowerKey(), 1);
  fireLevel = LoadOrCreate(FireLevelKey(), 0);
  Prefs::Save();
  isBuy = IsOwned();
  // Survival is flown in the first skin. A template is left out, since its copies would inherit
  // the change.
  if (InSurvival() && IsShip() && !skins.empty() && !object().IsTemplate()) {
    shipSkin = 0;
    SetSelectedSkin();
  }
  ComputeSums(shipPower);
  // ComputeSums has just set the damage afresh, so repeated reloads do not pile up the factor.
  sumDamage *= gameSkills::Factor(&gameSkills::actualPlayerDamage);
  // A template stays unchecked, or its copies would wear the skin of the first battle for ever.
  firstCheck = object().IsTemplate();
}

bool shipData::IsOwned() const { return fixBuyedShip || Prefs::HasKey(OwnedKey()); }

void shipData::LoadDroneLevel() {
  droneLevel = Prefs::GetInt(DroneLevelKey(), 1);
  // A drone with no stored level leaves the shared indexes as they are.
  if (!Prefs::HasKey(DroneLevelKey())) return;
  const int index = IndexOfLevel(droneLevel);
  // These two keys carry no item name, so they hold the values of the drone loaded last. Level 3
  // is stored as 2, and levels 1 and below as 0.
  Prefs::SetInt("droneLife_Index", index);
  Prefs::SetInt("droneDropRate_Index", index);
  EMBER_LOG_DEBUG("=== droneLevel: {} droneLevel {}", shipName, index);
}

void shipData::LoadFittedShield() {
  // Outside a battle the record keeps the shield it has.
  if (!LevelManager::instance) return;
  actualShield = IsShip() && !InSurvival() ? Prefs::GetInt(ShieldKey(), kNoShield) : kNoShield;
  // Valid numbers are 0 to 9; anything else counts as no shield.
  if (actualShield < 0 || actualShield >= kShieldKinds) actualShield = kNoShield;
}

void shipData::LoadShieldLevel() {
  shieldLevel = Prefs::GetInt(ShieldLevelKey(), 1);
  if (!Prefs::HasKey(ShieldLevelKey())) return;
  const int index = IndexOfLevel(shieldLevel);
  Prefs::SetInt("shield_ActiveTime_Index", index);
  // The running skills get the index as well as the preferences, and one index serves both the
  // active time and the delay.
  if (const Ref<gameSkills> skills = gameSkills::Instance) {
    skills->shield_ActiveTime_Index = index;
    skills->shield_Delay_Index = index;
  }
}

void shipData::ComputeSums(int level) {
  // The level counts in full, so level 1 already adds a share: a base of 10 with a multiplier of
  // 0.5 gives 15 at level 1 and 25 at level 3.
  sumDamage = bulletDamage + bulletDamage * (damage_Multiply * static_cast<float>(level));
  sumSpeed = bulletSpeed + bulletSpeed * (speed_Multiply * static_cast<float>(level));
}

// The order matters because shipData's own callbacks use the loaded values, such as the fitted
// shield.
void updateShipData::Describe(Schema<updateShipData>& schema) { schema.RunsBefore("shipData"); }

void updateShipData::OnCreate() {
  // The object must carry a shipData too, as the reference is used straight away.
  myShipData = Get<shipData>();
  myShipData->Enable();
}

}  // namespace ember
