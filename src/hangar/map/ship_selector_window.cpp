/*
 * Lets the player pick the ship to start with and shows how many of each are owned. The
 * preferences hold the counts; refreshBuyedShipPrint reads them into buyedShipsQuantity, from
 * which the texts and the disabled overlays are drawn. A button's Click goes to Choose, which
 * stores the choice and has ShowChosenShip redraw the window. Ship 0 is the default: its count is
 * topped up at each refresh, and deselecting another ship returns to it.
 */
#include "hangar/map/ship_selector_window.h"

#include "ads/analytics.h"
#include "arsenal/records/ship_data.h"
#include "battle/sound/fx_sound.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hangar/map/select_level.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr int kFirstShipStock = 445;
constexpr int kDefaultShipCount = 100;
constexpr int kDeveloperRefill = 5;

int Owned(int ship) { return Prefs::GetInt(StartShipCounter(ship)); }

}  // namespace

REGISTER_COMPONENT(ShipSelectorButton);
REGISTER_COMPONENT(ShipSelectorWindow);

void ShipSelectorButton::Describe(Schema<ShipSelectorButton>& schema) {
  schema.Required("SelectedFrame", &ShipSelectorButton::SelectedFrame).Action("Click", &ShipSelectorButton::Click);
}

void ShipSelectorButton::Click() {
  if (Owned(id) <= 0) return EMBER_LOG_DEBUG("Vásárolni kell!");
  FXSound::buttonClick01();
  if (isSelected) {
    EMBER_LOG_DEBUG("DESELECTION");
  } else {
    if (ss->selectBuyedShip == 0) EMBER_LOG_DEBUG("ship 0");
    EMBER_LOG_DEBUG("selected ship: {}", id);
    if (id != 0) EMBER_LOG_DEBUG("ship cnt: {}", Owned(id) - 1);
  }
  // A second tap on the chosen ship falls back to ship 0, so there is still a choice afterwards.
  // Tapping ship 0 while it is chosen leaves it chosen.
  ss->Choose(isSelected ? 0 : id);
}

void ShipSelectorWindow::Describe(Schema<ShipSelectorWindow>& schema) {
  using Self = ShipSelectorWindow;
  schema.Required("shipsData", &Self::shipsData)
      .Required("shipButton", &Self::shipButton)
      .Required("buyedShipsIcon", &Self::buyedShipsIcon)
      .Required("buyedShipsText", &Self::buyedShipsText)
      .Required("shipDisableLayout", &Self::shipDisableLayout)
      .Required("shipSkins", &Self::shipSkins)
      .Field("selectedShipIcon", &Self::selectedShipIcon)
      .Field("warningSign", &Self::warningSign)
      .Required("ShipSelectorAnimator", &Self::ShipSelectorAnimator)
      .Check(&Self::CheckLists)
      .Action("refreshBuyedShipPrint", &Self::refreshBuyedShipPrint)
      .Action("UI_refresh", &Self::UI_refresh)
      .Action("HideAllSelections", &Self::HideAllSelections)
      .Action("HideWarning", &Self::HideWarning)
      .Action("decShipCnt", &Self::decShipCnt)
      .Action("incShipCnt", &Self::incShipCnt)
      .Action("ShipSelectorwindowsShow", &Self::ShipSelectorwindowsShow)
      .Action("ShipSelectorwindowsHide", &Self::ShipSelectorwindowsHide);
}

// One ship number indexes all these lists, mostly without a range test, so they must be equally
// long.
std::string ShipSelectorWindow::CheckLists() const {
  for (const size_t size :
       {shipButton.size(), buyedShipsIcon.size(), buyedShipsText.size(), shipDisableLayout.size(), shipSkins.size()}) {
    if (size != shipsData.size()) return "every list needs one entry for each ship";
  }
  return "";
}

void ShipSelectorWindow::OnEnable() {
  // The missing stock key marks a first start, so the stock and the first ship are granted once.
  // The refresh that follows saves both writes.
  if (!Prefs::HasKey(kShipStockKey)) {
    Prefs::SetInt(kShipStockKey, kFirstShipStock);
    Prefs::SetInt(shipsData.front()->OwnedKey(), 1);
  }
  refreshBuyedShipPrint();
  for (int ship = 0; ship < std::ssize(shipsData); ++ship) {
    shipsData[ship]->Enable();
    if (Owned(ship) == 0) EMBER_LOG_DEBUG("ship null");
  }
}

void ShipSelectorWindow::OnStart() {
  for (int ship = 0; ship < std::ssize(shipsData); ++ship) {
    // Click reads both id and ss, so a button cannot work before this.
    shipButton[ship]->id = ship;
    shipButton[ship]->ss = this;
    // Has to precede ShowChosenShip, which copies the chosen ship's picture from this list.
    buyedShipsIcon[ship]->picture = shipSkins[ship].WornBy(*shipsData[ship]);
  }
  ShowChosenShip();
}

void ShipSelectorWindow::Choose(int ship) {
  selectBuyedShip = ship;
  // The Save in refreshBuyedShipPrint, reached through ShowChosenShip, puts this on record.
  Prefs::SetInt(kStartShipKey, ship);
  ShowChosenShip();
}

void ShipSelectorWindow::ShowChosenShip() {
  // The refresh writes the full counts back, and only then is the chosen ship's text lowered by
  // one. With 3 owned it shows 2 while chosen, and 3 again after another is picked. Nothing is
  // spent by this.
  refreshBuyedShipPrint();
  // Clearing all marks first leaves one selected button, without a need to know which was chosen
  // before.
  HideAllSelections();
  ShipSelectorButton& button = *shipButton.at(selectBuyedShip);
  button.isSelected = true;
  button.SelectedFrame->SetActive(true);
  if (selectBuyedShip != 0) buyedShipsText[selectBuyedShip]->text = std::to_string(Owned(selectBuyedShip) - 1);
  if (selectedShipIcon) selectedShipIcon->picture = buyedShipsIcon[selectBuyedShip]->picture;
}

void ShipSelectorWindow::refreshBuyedShipPrint() {
  // Written before the counts are read, so ship 0 has 100 at each refresh and does not get the
  // disabled overlay.
  Prefs::SetInt(StartShipCounter(0), kDefaultShipCount);
  Prefs::Save();
  buyedShipsQuantity.clear();
  for (int ship = 0; ship < std::ssize(shipsData); ++ship) buyedShipsQuantity.push_back(Owned(ship));
  ResetAllText();
  UI_refresh();
}

void ShipSelectorWindow::ResetAllText() {
  for (size_t ship = 0; ship < buyedShipsQuantity.size(); ++ship) {
    buyedShipsText[ship]->text = ship == 0 ? "MAX" : std::to_string(buyedShipsQuantity[ship]);
  }
}

// Works from the counts last read, so after a change in the preferences refreshBuyedShipPrint has
// to run instead.
void ShipSelectorWindow::UI_refresh() {
  for (size_t ship = 0; ship < buyedShipsQuantity.size(); ++ship) {
    shipDisableLayout[ship]->SetActive(buyedShipsQuantity[ship] <= 0);
  }
}

void ShipSelectorWindow::HideAllSelections() {
  for (const Ref<ShipSelectorButton>& button : shipButton) {
    button->isSelected = false;
    button->SelectedFrame->SetActive(false);
  }
}

void ShipSelectorWindow::decShipCnt() {
  SpendStartShip(selectBuyedShip);
  refreshBuyedShipPrint();
}

void ShipSelectorWindow::incShipCnt() {
  // Refills only an empty counter: 0 becomes 5, while 1 stays 1.
  if (Owned(selectBuyedShip) == 0) Prefs::SetInt(StartShipCounter(selectBuyedShip), kDeveloperRefill);
  refreshBuyedShipPrint();
}

void ShipSelectorWindow::ShipSelectorwindowsShow() {
  ShipSelectorAnimator->SetTrigger("shipSelectorShow");
  FXSound::buttonClick01();
  EMBER_LOG_DEBUG("shipSelectorShow");
  // lastIndex counts from 0 and the event reports the number on the map button, so index 4 is sent
  // as 5.
  Analytics::Log("startship_open", "level", std::to_string(SelectLevel::instance->lastIndex + 1));
}

void ShipSelectorWindow::ShipSelectorwindowsHide() {
  ShipSelectorAnimator->SetTrigger("shipSelectorHide");
  FXSound::buttonClick01();
}

}  // namespace ember
