// What a garage tab shows of the selected item.

#include <algorithm>

#include "arsenal/records/ship_data.h"
#include "arsenal/skins/skin.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "hangar/garage/garage_parts.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/garage/price.h"
#include "hangar/map/adventure_progress.h"
#include "menu/wallet.h"

namespace ember {

// Returns the shared record itself, not a copy, so a reference held by a caller shows new values
// after the next reload. The clamping changes only the record; the preferences keep what they
// hold.
shipData& garageSetup::LoadItem() const {
  shipData& item = Item();
  item.Enable();
  item.shipPower = std::clamp(item.shipPower, 1, kMaxShipPower);
  item.droneLevel = std::clamp(item.droneLevel, 1, kMaxEquipmentLevel);
  item.shieldLevel = std::clamp(item.shieldLevel, 1, kMaxEquipmentLevel);
  item.fireLevel = std::clamp(item.fireLevel, 0, kMaxFireLevel);
  return item;
}

// Looks only at the direct predecessor: drone 3 waits for drone 2, whatever the state of drone 1.
// The first drone waits for nothing.
Ref<shipData> garageSetup::MissingDrone() const {
  if (!isDrone || isSkin || selectShip == 0) return nullptr;
  const Ref<shipData> previous = shipsData.at(selectShip - 1);
  return previous->IsOwned() ? nullptr : previous;
}

// The selection comes first, because `Item` and the preview depend on it. `LoadItem` must run
// before the parts are shown, since they read the levels that it reloads and clamps.
void garageSetup::selectedship(int cnt) {
  if (!instance) return;
  // Out of range falls back to the first panel: with five models, both 5 and -1 become 0. On a
  // skins tab the number is a skin's, and the ship stays in `skinnedShip`.
  selectShip = cnt >= 0 && cnt < std::ssize(Models()) ? cnt : 0;
  (isSkin ? *shipSkin : *skinnedShip) = selectShip;
  StoreSelection();
  const shipData& item = LoadItem();
  Print(printShipName, item.shipName);
  Print(shipCount, selectShip + 1);
  for (const Ref<Image>& icon : gemIcons) icon->picture = item.buyFireLevelUpdateGemIcon;
  if (skinIcon) skinIcon->picture = skinIcons.at(selectShip);
  ShowPreview();
  ShowCards();
  ShowBalances();
  if (isSkin) {
    EMBER_LOG_DEBUG("Skinned SHIP: {} selected Skin: {}", *skinnedShip, selectShip);
    return skinSelectorSetup();
  }
  ShowPurchase();
  ButtonCheck();
  ShowStage();
  getShield();
}

void garageSetup::StoreSelection() {
  // On a skins tab `SelectionKey` is the ships' key while `selectShip` is a skin, so storing it
  // would change the chosen ship.
  if (!isSkin) Prefs::SetInt(SelectionKey(), selectShip);
  if (isDrone && !isSkin) EMBER_LOG_DEBUG("save selected DRONE");
  Prefs::SetInt("tryShip", ItemNumber());
  Prefs::Save();
}

void garageSetup::ShowPreview() {
  const std::vector<Ref<Object>>& clones = shipsClone;
  // References that read as none mean that the previews were destroyed. All are rebuilt together,
  // which keeps a clone's index equal to its panel.
  if (clones.empty() || std::ranges::count(clones, nullptr) > 0) BuildPreviews();
  for (int panel = 0; panel < std::ssize(clones); ++panel) clones[panel]->SetActive(panel == selectShip);
  if (!IsShipsTab()) return;
  // `selectedship` has just set `skinnedShip` to this ship, so this is the skin that it wears.
  // Skins are matched by their place among the model's children.
  shipSkin = getSkin();
  for (Object* skin : clones.at(selectShip)->Children()) skin->SetActive(skin->SiblingIndex() == shipSkin);
}

void garageSetup::ShowCards() {
  for (int panel = 0; panel < std::ssize(cardPictures); ++panel) {
    // On a skins tab all cards share one ship, and ownership comes from the skin of each panel
    // instead.
    const shipData& item = isSkin ? Item() : *shipsData.at(panel);
    bool owned = item.IsOwned();
    if (isSkin) {
      Skin& skin = *item.skins.at(0).GetSkin(panel);
      skin.refreshGarageData();
      owned = skin.garageSkinSetup.isBuy;
      cardPictures[panel]->picture = skinPictures.at(skinnedShip).skin.at(panel);
    }
    cardPictures[panel]->color = owned ? Color{} : unownedTint;
    // With a `finishedLevel` of 10, nine completed levels show the lock and ten do not; the card
    // stays tinted until the item is owned.
    cardLocks[panel]->SetActive(!isSkin && !owned && adventure::Completed() < item.finishedLevel);
  }
}

void garageSetup::ShowBalances() {
  Print(playerCoins, Wallet::Coins());
  Print(playerCrystals, Wallet::Crystals());
  Print(playerDiamonds, Wallet::Diamonds());
  // `isDrone` alone does not mean the drones tab: the tab that sells skins sets it too, and shows
  // the ship's gems.
  Print(playerGem, isShield             ? Wallet::ShieldCard()
                   : isDrone && !isSkin ? Wallet::DroneCards()
                                        : Wallet::Gem(ItemNumber()));
}

void garageSetup::ShowPurchase() {
  const shipData& item = Item();
  const bool owned = item.isBuy;
  // An item is owned, locked or for sale, and exactly one of these holds. An owned item never
  // counts as locked, even if its level is not reached.
  const bool locked = !owned && adventure::Completed() < item.finishedLevel;
  EMBER_LOG_DEBUG(" <color=green>*** Garázs level completted: </color>{} Finished Level: {}", adventure::Completed(),
                  item.finishedLevel);
  for (const Ref<Object>& part : {shipPropertiesPanel, skinAddIcon, shieldAddIcon}) SetActive(part, owned);
  for (const Ref<Object>& part : {lockIcon, shipRender}) SetActive(part, !owned);
  SetActive(buyShipPanel, !owned && !locked);
  SetActive(lockBuyShipPanel, locked);
  if (owned || locked) EMBER_LOG_DEBUG("*** Buy Ship Panel HIDE{}", locked ? "1" : "");
  if (locked) EMBER_LOG_DEBUG("Lock Buy Panel ");
  // Zero tells the handler from `BindLockTap` that there is no lock to explain.
  shipLockCnt = locked ? item.finishedLevel : 0;
  Print(lockBuyShipPanelLevelPrint, fmt::format("Level {}", item.finishedLevel));

  const Ref<shipData> missing = MissingDrone();
  // Printing the empty text clears the hint left by the item shown before.
  Print(buyHint, missing ? fmt::format("Buy {} first", missing->shipName) : "");
  Print(buyShipCoinPrint, Wallet::FormatAmount(item.shipPrice));
  if (buyShipCurrency) buyShipCurrency->picture = item.isDiamond ? diamondSprite : coinSprite;
  // The button follows the price alone. A drone that waits for its predecessor is turned down in
  // `buyShip`.
  const bool covered = Price::OfItem(item).IsCovered();
  if (item.isDiamond && IsShipsTab()) EMBER_LOG_DEBUG("*** diamond {}", covered ? "Aktive" : "inaktive");
  Offer(buyShipButton, dis_buyShipButton, covered);
  Paint(buyShipButton, covered ? buyShipButtonTrue : buyShipButtonFalse);
}

void garageSetup::ShowStage() {
  // The last icon stands for no stage. With four icons, stage -1 marks icon 3 and stage 5 is held
  // at icon 2. Without icons `none` is -1 and the loop does not run.
  const int none = std::ssize(shipStageIcons) - 1;
  const int chosen = Item().shipStage < 0 ? none : std::min(Item().shipStage, none - 1);
  for (int stage = 0; stage <= none; ++stage) {
    shipStageIcons[stage]->picture = stage == chosen ? selectStageIcon : defaultStageIcon;
  }
}

}  // namespace ember
