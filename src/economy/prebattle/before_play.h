#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single.h"
#include "hangar/map/start_ships.h"

namespace ember {

class Dropdown;
class Image;
class Text;

/// The counts and the prices on the booster buttons. The prices are only shown.
struct inventory_class {
  static void Describe(Schema<inventory_class>& schema);

  int Ship = 0, SuperPowerUp = 0, extraLife = 0, bullet = 0, shield = 0, bomb = 0, retarder = 0;
  int ShipPrice = 1000;
  int SuperPowerUpPrice = 2000;
  int extraLifePrice = 3000;
  int bulletPrice = 1000;
  int shieldPrice = 5000;
  int bombPrice = 6000;
  int retarderPrice = 2000;
};

/// The face of one booster on the pre-battle panel.
class BoosterButton : public Component {
 public:
  static void Describe(Schema<BoosterButton>& schema);

  void Show(int owned, int worth, bool reserved);

 private:
  Ref<Object> mark, soldOut;
  Ref<Text> price, count;
};

/// The panel between the map and a level, on which boosters are reserved for the battle. Whatever is reserved goes
/// back to the inventory unless the map is left by the start button.
class BeforePlay : public Component {
 public:
  static inline Single<BeforePlay> intance;

  static void Describe(Schema<BeforePlay>& schema);
  void OnEnable() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override;

  void openBoosterWin();
  void closeBoosterWin();
  void updateLevelInfo();
  /// Shows what a win would pay.
  void AwardCalculator();
  void refreshInventory();
  void CancelAllPurchases();
  void selectedShip(int selected);
  void decShipCnt() { SpendStartShip(selectBuyedShip); }
  void OnClick_BackBeforePlay();
  void OnClick_BackInGame();
  void OnClick_StartBeforePlay();

  /// By booster index: is it reserved?
  std::array<bool, 10> buttonStatus{};
  inventory_class playerItem;
  int selectBuyedShip = 0;
  /// Empty until the battle is started.
  std::string sceneName;

 private:
  struct Slot;
  static const std::array<Slot, 6> kSlots;

  void OnClick_Bough(int index);
  void ReserveGift();
  void WriteDeveloperStars(int stars);
  void ShowLoadingScreen();

  Ref<BoosterButton> btn_Power, btn_Heath, btn_Bullet, btn_Shild, btn_Bomb, btn_Retarder;
  Ref<Text> text_Level, text_LevelType, coin_ValueText;
  std::vector<Ref<shipData>> shipsData;
  std::vector<ShipSkins> shipSkins;
  Ref<Image> startShipIcon;
  Ref<Object> shipShopWin;
  Ref<Dropdown> level_debuger;
  /// Lets the developers' drop-down change the level's stars.
  bool BuggosPalyavalasztofunkcio = false;
};

}  // namespace ember
