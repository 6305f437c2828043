/*
 * Runs the shop panel: coin packs sold for diamonds, the allowance of rewarded videos, and the
 * background and camera shown with them. Balances live in Prefs and Wallet, not in the component,
 * so a purchase or reward writes there and then calls RefreshWallet, which redraws the header
 * through setup and the panel through RefreshPanel. RefreshPanel goes on to refreshBox for the
 * loot boxes and refreshADCount for the videos.
 */
#include "economy/shop/shop.h"

#include "ads/ad_manager.h"
#include "ads/analytics.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {
namespace {

bool IsShopState() { return Navigation::Current() == GameState::Shop; }

}  // namespace

REGISTER_COMPONENT(shop);

void coinPacks::Describe(Schema<coinPacks>& schema) {
  schema.Field("priceDiamond", &coinPacks::priceDiamond)
      .Required("addCoin", &coinPacks::addCoin)
      .Field("pricePrint", &coinPacks::pricePrint)
      .Field("gainPrint", &coinPacks::gainPrint)
      .Required("coinPrint", &coinPacks::coinPrint);
}

void shop::Describe(Schema<shop>& schema) {
  schema.Required("coinPanel", &shop::coinPanel)
      .Required("trueButton", &shop::trueButton)
      .Required("falseButton", &shop::falseButton)
      .Field("adButton", &shop::adButton)
      .Field("disableADButton", &shop::disableADButton)
      .Field("ADCount", &shop::ADCount)
      .Field("headerCamera", &shop::headerCamera)
      .Field("downDoc", &shop::downDoc)
      .Field("hideDownPanel", &shop::hideDownPanel)
      .Field("BG", &shop::BG)
      .Field("BG_Shade", &shop::BG_Shade);
  schema.Action("buyDiamond", &shop::buyDiamond)
      .Action("addDiamondAmount", &shop::addDiamondAmount)
      .Action("EarnVideoReward", &shop::EarnVideoReward)
      .Action("decADCount", &shop::decADCount)
      .Action("OnOpenCoinshopPanel", &shop::OnOpenCoinshopPanel)
      .Action("OnOpenDiamondPanel", &shop::OnOpenDiamondPanel)
      .Action("OnOpenLootboxPanel", &shop::OnOpenLootboxPanel)
      .Action("openHelpWin", &shop::openHelpWin)
      .Action("closeHelpWin", &shop::closeHelpWin);
  DescribeBoxes(schema);
}

void shop::OnStart() {
  instance.Claim(*this);
  if (IsShopState()) {
    object().KeepAcrossScenes();
    // Must come before RefreshPanel, because refreshBox reads the flags set here; the other way
    // round, a cooling box would be drawn as one that can be opened.
    RestoreCooldowns();
  }
  RefreshPanel();
}

void shop::OnFrame() {
  // Asked anew on each frame, since a video can become available or run out while the panel is
  // open.
  for (const Ref<Button>& button : adButton) button->interactable = AdManager::CanOfferVideo();
  if (!IsShopState()) {
    SwitchOff({BG, BG_Shade, headerCamera});
  } else if (BG_Shade) {
    SwitchOn({BG, BG_Shade, headerCamera});
  }
}

void shop::OnDisable() { SwitchOff({headerCamera, downDoc, lootBoxAnimWin, hideDownPanel}); }

void shop::RefreshPanel() {
  for (const coinPacks& pack : coinPanel) {
    pack.coinPrint->text = Wallet::FormatAmount(pack.addCoin);
    if (pack.gainPrint) pack.gainPrint->text = "+" + pack.coinPrint->text;
    // Skips ShowAffordable too, which reaches the pack's button through the parent of the price
    // text.
    if (!pack.pricePrint) continue;
    pack.pricePrint->text = Wallet::FormatAmount(pack.priceDiamond);
    ShowAffordable(*pack.pricePrint->object().Parent(), pack.priceDiamond);
  }
  if (IsShopState()) SwitchOn({headerCamera, downDoc});
  refreshBox();
  refreshADCount();
}

void shop::RefreshWallet() {
  if (setup::instance) setup::instance->refreshCoin();
  RefreshPanel();
}

void shop::ShowAffordable(Object& button, int price) const {
  // A balance equal to the price is enough. buyDiamond and BuyBox compare in the same way, so the
  // button agrees with the purchase.
  const bool affordable = Wallet::Diamonds() >= price;
  button.Get<Button>().interactable = affordable;
  button.Get<Image>().picture = affordable ? trueButton : falseButton;
}

void shop::buyDiamond(int index) {
  // With 30 diamonds, a pack priced at 20 that adds 500 leaves 10 diamonds and pays 500 coins;
  // with 19 the balances stay as they are and the panel is just redrawn. An index outside
  // coinPanel makes `at` throw.
  const coinPacks& pack = coinPanel.at(index);
  if (Wallet::Diamonds() >= pack.priceDiamond) {
    Prefs::AddInt(Wallet::kCoinsKey, pack.addCoin);
    Wallet::SetDiamonds(Wallet::Diamonds() - pack.priceDiamond);
  }
  RefreshWallet();
}

void shop::addDiamondAmount(int amount) {
  Prefs::AddInt(Wallet::kDiamondsKey, amount);
  Prefs::Save();
  RefreshWallet();
}

void shop::EarnVideoReward() {
  // Needs at least one pack in coinPanel, because `front` has no check of its own.
  Prefs::AddInt(Wallet::kCoinsKey, coinPanel.front().addCoin);
  Prefs::Save();
  RefreshWallet();
}

void shop::decADCount() {
  // Stops at zero: 1 becomes 0, and a further call writes nothing.
  if (Prefs::GetInt(kVideosLeftKey) > 0) {
    Prefs::AddInt(kVideosLeftKey, -1);
    Prefs::Save();
  }
  refreshADCount();
}

void shop::refreshADCount() {
  // A stored count below zero is shown as 0 and raises the covers as well.
  const int left = std::max(Prefs::GetInt(kVideosLeftKey), 0);
  for (const Ref<Text>& label : ADCount) label->text = std::to_string(left);
  for (const Ref<Object>& cover : disableADButton) cover->SetActive(left == 0);
}

void shop::OnOpenCoinshopPanel() { Analytics::Log("Shop_Coinshop_open"); }
void shop::OnOpenDiamondPanel() { Analytics::Log("Shop_Diamondshop_open"); }
void shop::OnOpenLootboxPanel() { Analytics::Log("Shop_Lootboxpanel_open"); }

void shop::openHelpWin() {
  if (setup::instance) setup::instance->soundClick();
  SetActive(hideDownPanel, true);
}

void shop::closeHelpWin() {
  if (setup::instance) setup::instance->soundClick();
  SetActive(hideDownPanel, false);
}

}  // namespace ember
