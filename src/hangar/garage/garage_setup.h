#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "hangar/garage/price.h"
#include "hangar/map/start_ships.h"

namespace ember {

class Animator;
class Button;
class Image;
class PanelCarousel;
class shipData;
class Skin;
class Text;

/// One tab of the garage: ships, drones, shields, or the skins of one ship. Its duties have a source file each.
///
/// Every change ends in `selectedship`, which redraws the whole tab from the preferences. A tab has only the parts
/// that it needs, so any reference to a part of the screen may read as none.
class garageSetup : public Component {
 public:
  static constexpr int kMaxShipPower = 20;
  static constexpr int kMaxEquipmentLevel = 12;
  static constexpr int kMaxFireLevel = 8;
  static constexpr int kNoSkin = -1;
  static constexpr const char* kShipKey = "garageSelectedShip";
  static constexpr const char* kDroneKey = "garageSelectedDrone";
  static constexpr const char* kShieldKey = "garageSelectedShield";
  static constexpr const char* kStartSkinKey = "Start Skin";

  /// The tab opened last.
  static inline Ref<garageSetup> instance;
  static inline Ref<Object> garageDownDoc;
  /// The previews of the tab opened last, by panel.
  static inline PerRun<std::vector<Ref<Object>>> shipsClone;
  static inline PerRun<bool> firstStart{true};
  /// The ship whose skins are shown, and the skin in view.
  static inline PerRun<int> skinnedShip{0};
  static inline PerRun<int> shipSkin{0};
  static inline Ref<Skin> actualSkin;
  static inline PerRun<int> skinDiamondPrice{0}, skinGemPrice{0};

  /// The skin that came back from a test flight, or `kNoSkin`.
  static int FlownSkin();

  // Opening, previews and small handlers.
  static void Describe(Schema<garageSetup>& schema);
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { disableGaragePfxRender(); }
  void waitSelectedShip() { selectedship(selectShip); }
  void getCoins();
  void cleanGarageDevice();
  void reloadSkinnedShip();
  void setDownDoc(bool set) { SetActive(garageDownDoc, set); }
  void disableObject() { object().SetActive(false); }
  void outGarageUI(Animator& animator);
  void setOutGarageUI_Right(Animator& animator);
  void disOutGarageUI_Right(Animator& animator);
  void inRightTimer(Object& target);
  void enableObject_timer(Object& target);
  void enableGaragePfxRender() { SetActive(pfxRender, true); }
  void disableGaragePfxRender() { SetActive(pfxRender, false); }
  void disButtonSoundClick();
  void ShipUpgradeClick();
  void TryShield();
  void TryDrone();

  // Display.
  void selectedship(int cnt);
  /// Shows the next power and fire steps of the selected item, and offers those that can be bought.
  void ButtonCheck();

  // Purchases. All but `buyFireLevel` trust their buttons to be off while the price is not covered.
  void buyPowerUpdate();
  void buyDroneUpdate();
  void buyShieldUpdate();
  void buyFireLevel();
  void buyShip();
  /// For developers.
  void activatedShip();
  void debug_reset();

  // Skins and stages.
  int getSkin() const { return WornSkin(skinnedShip); }
  /// The object name of skin `shipSkin` of the selected ship.
  std::string SelectedSkinName() const;
  void skinSelectorSetup();
  void buySkin();
  void setSkin();
  void delSkin();
  void saveSkin();
  void setHideProps(bool val);
  void setShipState(int value);

  // Fitted shields.
  void getShield();
  void setShield(Object& selectorTransform);
  void saveShield();
  void getBuyedShield();
  void destroySelectedShield();
  void setShieldSelectorWin(bool val) { openShieldSelectorScreen = val; }

  int selectShip = 0;
  /// The panel that came back from a test flight.
  int selectPanel = 0;
  /// The balances when the tab started. Purchases ask the wallet instead.
  int diamonds = 0, crystals = 0, droneCards = 0;

 private:
  static void DescribeParts(Schema<garageSetup>& schema);
  static void DescribeActions(Schema<garageSetup>& schema);
  std::string CheckLists() const;

  bool IsShipsTab() const { return !isDrone && !isShield && !isSkin; }
  bool IsSkinSelector() const { return isDrone && isSkin; }
  /// "ship", "drone" or "shield".
  const char* Kind() const;
  const char* SelectionKey() const;
  /// The selected item's number; on a skins tab, the skinned ship's.
  int ItemNumber() const { return isSkin ? *skinnedShip : selectShip; }
  shipData& Item() const { return *shipsData.at(ItemNumber()); }
  /// The item, reloaded, with its levels brought within its tables.
  shipData& LoadItem() const;
  /// Drones are sold in order. None if nothing stands in the selected item's way.
  Ref<shipData> MissingDrone() const;
  std::vector<Ref<Object>> Models() const;

  void gemSetup();
  void ReportOpening();
  void BuildPreviews();
  int InitialSelection();
  void BindLockTap(const Ref<Object>& cover, const char* header, int garageSetup::*level);
  /// A tap on the cover of a purchase that is not locked says what its price lacks.
  void BindShortfall(const Ref<Object>& cover, Price (garageSetup::*price)() const);
  Price PowerStepPrice() const;
  Price FireStepPrice() const;
  Price ItemPrice() const;
  Price SkinPrice() const;

  void StoreSelection();
  void ShowPreview();
  void ShowCards();
  void ShowBalances();
  void ShowPurchase();
  void ShowStage();
  void ShowPowerStep();
  void ShowFireStep();
  void OfferStep(const Ref<Button>& button, const Ref<Object>& cover, bool offered) const;

  void BuyLevel(const std::string& key, int highest);
  int WornSkin(int ship) const;
  Skin& SkinInView() const;
  void StoreSkin(int skin);
  void ShowSkinOffer(bool inUse);

  /// The kind that the ship carries, or `shipData::kNoShield`.
  int FittedShield(const shipData& ship) const;
  void ShowShield(int kind);
  void scanShields();
  void getDuplicatedShied();

  // With `isSkin` the panels are the skins of `skinnedShip`; `isDrone` then makes the tab the one that sells them.
  bool isDrone = false, isShield = false, isSkin = false;
  /// The models for the previews. A ship's model has one child for each skin.
  std::vector<Ref<Object>> ships;
  std::vector<Ref<shipData>> shipsData;
  Ref<PanelCarousel> carousel;
  Ref<Object> parentShip, mainTextureRender, mainPFXTextureRender, pfxRender;
  /// What a delayed call is about to show.
  Ref<Object> myObject;

  // The item and the carousel's cards.
  Ref<Text> printShipName, shipCount;
  Ref<Text> playerCoins, playerCrystals, playerDiamonds, playerGem;
  Ref<Object> lockIcon, shipRender, skinAddIcon, shieldAddIcon;
  std::vector<Ref<Image>> gemIcons, cardPictures;
  std::vector<Ref<Object>> cardLocks;
  std::vector<Picture> skinIcons;
  Ref<Image> skinIcon;
  Color unownedTint;

  // The purchase.
  Ref<Object> buyShipPanel, lockBuyShipPanel, dis_buyShipButton, lock_buyShipButton;
  Ref<Button> buyShipButton;
  Ref<Text> buyShipCoinPrint, lockBuyShipPanelLevelPrint, buyHint;
  Ref<Image> buyShipCurrency;
  Picture coinSprite, diamondSprite, buyShipButtonTrue, buyShipButtonFalse;

  // The steps. A step's button shows its main price, and a line beneath it whatever else it costs.
  Ref<Object> shipPropertiesPanel;
  Ref<Button> powerButton, fireLevelButton;
  Ref<Object> dis_powerButton, dis_fireLevelButton, powerSliderValue, fireSliderValue;
  Ref<Text> powerLevel, buyPowerLevelUpdate, powerUpdateCurrencyPrint;
  Ref<Text> fireLevelText, buyFireLevelUpdate, buyFireLevelUpdateGem, levelmaxText;
  Ref<Object> PwrLvl_Gold_Icon, PwrLvl_Diamond_Icon, powerLockIcon, Text_icon_Btn;
  /// The line beneath the power step's price. The ships' tab uses the drones' setting.
  Ref<Object> dronePlusResourceBG, shieldPlusResourceBG;
  Picture buttonImage_true, buttonImage_false;
  Ref<Object> powerUpdateDiamond, powerUpdateCrystal, powerUpdateDroneCard;
  Ref<Object> FireLvl_Gold_Icon, FireLvl_Diamond_Icon, fireLockIcon, fireLevelBG;
  /// One for each stage, and a last one for none.
  std::vector<Ref<Image>> shipStageIcons;
  Picture selectStageIcon, defaultStageIcon;

  // Skins.
  std::vector<ShipSkins> skinPictures;
  Ref<Text> printSkinName, skinPriceDiamond, skinPriceGem, infoMessage1, infoMessage2, infoMessageMiddle;
  Ref<Button> unlockSkinButton;
  Ref<Object> dis_unlockSkinButton, useButton, skinEnable, skinDisable;
  /// The offer of a skin that is not owned.
  std::vector<Ref<Object>> hideProps;

  // Shields. A button is named by its kind's number, and its child "taken" says that another ship carries it.
  std::vector<Ref<Object>> shields, shieldButtons, shieldButtonsCover;
  std::vector<Ref<shipData>> shieldsData;
  Ref<Object> shieldSelector, selectedShield;
  bool openShieldSelectorScreen = false;
  int selectShieldCnt = 0;

  /// The levels that the locks on show ask for; 0 where there is no lock.
  int powerUpdateLockCnt = 0, fireUpdateLockCnt = 0, shipLockCnt = 0;
};

}  // namespace ember
