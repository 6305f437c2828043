#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

class Button;
class Image;
class Text;
struct BoxPrize;

/// Coins for diamonds. The first pack has no price text: it is what the shop's video pays.
struct coinPacks {
  static void Describe(Schema<coinPacks>& schema);

  int priceDiamond = 0;
  int addCoin = 0;
  /// A child of the pack's button.
  Ref<Text> pricePrint;
  Ref<Text> coinPrint;
  /// Optional: floats up after a purchase.
  Ref<Text> gainPrint;
};

/// Sells coins and loot boxes, and opens the boxes. Their kinds are 1 blue, 2 silver and 3 gold; the menu controller
/// counts their cooldowns down.
class shop : public Component {
 public:
  static constexpr const char* kVideosLeftKey = "ADCount";
  static constexpr int kVideosADay = 5;

  static inline Single<shop> instance;

  static void Describe(Schema<shop>& schema);
  void OnEnable() override { RefreshPanel(); }
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void buyDiamond(int index);
  void addDiamondAmount(int amount);
  void EarnVideoReward();
  void decADCount();
  void refreshADCount();

  void OnOpenCoinshopPanel();
  void OnOpenDiamondPanel();
  void OnOpenLootboxPanel();
  void openHelpWin();
  void closeHelpWin();

  void buyBlueBox() { BuyBox(1); }
  void buySilverBox() { BuyBox(2); }
  void buyGoldBox() { BuyBox(3); }
  /// Draws, pays and shows a box's prizes. Bind `openBox`, which takes the box, right after it.
  void selectOpenBoxAnim(int kind);
  void openBox(int kind);
  void blue_lottery();
  void silver_lottery();
  void gold_lottery();
  /// Each pays one item by its prize code, and nothing for the code of another sort.
  static void addBooster(int code);
  static void addShip(int code);
  static void addGem(int code);
  void refreshBox();
  void showOpenButton();
  void hideOpenButton();

  std::vector<coinPacks> coinPanel;
  int buyBlueDiamondPrice = 1, buySilverDiamondPrice = 2, buyGoldDiamondPrice = 3;
  bool isLootBlueBoxTimer = false, isLootSilverBoxTimer = false, isLootGoldBoxTimer = false;

  /// By prize code.
  std::vector<Picture> prizes;
  std::vector<std::string> prizeNames;
  /// The slots of each opening: picture, amount and name.
  std::vector<Ref<Image>> blueButtons, silverButtons, goldButtons;
  std::vector<Ref<Text>> blueText, silverText, goldText, blueNames, silverNames, goldNames;
  /// Blue, silver, gold.
  std::vector<Ref<Object>> openLootBoxAnims;

  Ref<Object> lootBoxShop, lootBoxAnimWin, blueOpenButton, silverOpenButton, goldOpenButton;
  /// What stands in for each OPEN button while it is hidden. Of its children, the one named for the reason shows:
  /// `cooling` (the last one opened still counts down), `none` (none owned) or `dear` (none, and too dear to buy).
  Ref<Object> blueShut, silverShut, goldShut;
  Ref<Text> blueLootBoxTimer, silverLootBoxTimer, goldLootBoxTimer;
  Ref<Text> blueLootBoxPrint, silverLootBoxPrint, goldLootBoxPrint;
  Ref<Text> blueDiamondPrint, silverDiamondPrint, goldDiamondPrint;
  Ref<Image> buyBlueDiamond, buySilverDiamond, buyGoldDiamond;
  Picture trueButton, falseButton;

  /// One of each for every video on offer; they share the allowance.
  std::vector<Ref<Button>> adButton;
  std::vector<Ref<Object>> disableADButton;
  std::vector<Ref<Text>> ADCount;

  Ref<Object> headerCamera, downDoc, hideDownPanel, BG, BG_Shade;

 private:
  struct Box;
  static const Box& BoxOf(int kind);
  static void DescribeBoxes(Schema<shop>& schema);

  void RefreshPanel();
  void RefreshWallet();
  void ShowAffordable(Object& button, int price) const;
  void BuyBox(int kind);
  void RestoreCooldowns();
  void PayAndShow(const Box& box, const std::vector<BoxPrize>& drawn);
};

}  // namespace ember
