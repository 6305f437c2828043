#pragma once

#include <string>
#include <vector>

#include "arsenal/records/price_rows.h"
#include "arsenal/skins/skin_tree.h"
#include "arsenal/weapons/weapon_level_source.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Player;
class Skin;

/// The record of a ship, drone or shield: what it is, what it costs and how far the player has improved it.
/// A ship's record also wears its skin and runs its stage cycle.
class shipData : public Component, public IWeaponLevelSource {
 public:
  static constexpr int kNoShield = -1;
  static constexpr int kNoStage = -1;
  /// The skin of a test flight.
  static constexpr const char* kTestSkinKey = "Ship Skin";

  /// The record that was switched on last, of whatever kind.
  static inline Ref<shipData> ActiveShip;

  static void Describe(Schema<shipData>& schema);
  /// Pickups also call this, to restart the stage cycle.
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  std::string StageKey() const { return shipName + " shipStage"; }
  std::string DroneLevelKey() const { return shipName + " droneLevel"; }
  std::string ShieldKey() const { return shipName + " shield"; }
  std::string ShieldLevelKey() const { return shipName + " shieldLevel"; }
  std::string PowerKey() const { return shipName + " shipPower"; }
  std::string FireLevelKey() const { return shipName + " fireLevel"; }
  /// Its presence alone means that the item is owned.
  std::string OwnedKey() const { return shipName + " isBuy"; }
  std::string SkinKey() const { return "Ship_" + shipName + "_skin"; }

  /// Reloads the record from the preferences. Works on a template too.
  void Enable();
  /// Works out the two sums from `Level`, without the player-damage factor.
  void RecomputeSums() { ComputeSums(Level()); }

  /// Asks the preferences, where `isBuy` is only as fresh as the last reload.
  bool IsOwned() const;
  bool IsShip() const { return !isDrone && !isShield; }
  int Level() const { return isDrone ? droneLevel : isShield ? shieldLevel : shipPower; }
  int WeaponLevel() const override { return Level(); }

  /// Reads the chosen skin, on a ship's first reload only.
  void getSkin();
  void ChangeSkin(int skinIndex, int skinLevel);
  void ChangeSkinLevel(int skinLevel) { ChangeSkin(activeTree, skinLevel); }
  void SetSelectedSkin();
  /// Null until a skin has been loaded.
  const SkinTree* ActiveSkinTree() const;

  bool IsStageActive() const { return static_cast<bool>(StageRoutine); }
  void ActivateStage();
  void ActivateStage(int stageIndex, float activeTime);
  void DeactivateStageTest() { DeactivateStage(); }

  Ref<Player> player;
  bool isDrone = false;
  bool isShield = false;
  bool isSkin = false;
  /// Owned from the start.
  bool fixBuyedShip = false;
  /// The item's number within its kind.
  int shipID = 0;
  /// Shown to the player, and the prefix of the record's preference keys: renaming an item loses its progress.
  std::string shipName;
  int shipPower = 0;
  int droneLevel = 0;
  int shieldLevel = 0;
  int actualShield = kNoShield;
  int fireLevel = 0;

  /// Seconds between shots.
  float bullet_Fire_Rate = 0.1F;
  float bulletDamage = 1;
  /// Each level adds this share of the base value.
  float damage_Multiply = 1;
  float bulletSpeed = 5;
  float speed_Multiply = 1;
  float sumDamage = 0;
  float sumSpeed = 0;

  int shipStage = 0;
  /// A level of the first skin tree.
  int shipSkin = 0;
  std::vector<SkinTree> skins;
  std::vector<std::string> skinsName;
  int minPowerUpLevel = 0;
  int maxPowerUpLevel = 11;

  bool isBuy = false;
  std::vector<currency> powerUpdateCurrency;
  std::vector<ember::fireLevel> fireUpdateCurrency;
  Picture buyFireLevelUpdateGemIcon;
  bool isCoin = true;
  bool isDiamond = false;
  int shipPrice = 1000;
  /// The adventure level that opens the item; the lock system writes it.
  int finishedLevel = 0;

  Ref<Skin> ActiveSkin;
  float StageTimeLeft = 0;
  int CurrentActiveStage = kNoStage;
  /// Lets the stage cycle start in survival.
  bool stateActivator = false;
  bool shieldActivator = false;
  bool firstCheck = true;

 private:
  void LoadDroneLevel();
  void LoadFittedShield();
  void LoadShieldLevel();
  void ComputeSums(int level);

  void WearSkin(int skinIndex, int skinLevel);

  void StartStageCycle();
  void CancelStageCycle();
  void BeginActivePhase();
  void BeginRecharge();
  void ShowActiveTime();
  void ShowRechargeTime();
  void DeactivateStage();
  Routine RunStageSet(int stageIndex, float activeTime);

  int activeTree = -1;
  RoutineHandle StageRoutine;
  float Stage_Activation_Time = 0;
  float Stage_Active_Time = 0;
  Ref<Object> stageUI;
  /// The real time at which the present phase began.
  double ellapsedTime = 0;
};

/// Loads the record on its object before anything else reads it.
class updateShipData : public Component {
 public:
  static void Describe(Schema<updateShipData>& schema);
  void OnCreate() override;

  Ref<shipData> myShipData;
};

}  // namespace ember
