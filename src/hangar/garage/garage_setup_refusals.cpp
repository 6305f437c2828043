#include "arsenal/records/ship_data.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "hangar/garage/garage_setup.h"
#include "menu/short_of_funds.h"

namespace ember {

// A cover lies over a button that is off, beside the price that `ShortOfFunds` shakes. A drone that waits for the one
// before it says so in the hint, which lies where the line would.
void garageSetup::BindShortfall(const Ref<Object>& cover, Price (garageSetup::*price)() const) {
  if (!cover) return;
  const auto refuse = [this, cover, price] {
    const bool locked = (cover == dis_powerButton && powerUpdateLockCnt > 0) ||
                        (cover == dis_fireLevelButton && fireUpdateLockCnt > 0) ||
                        (cover == dis_buyShipButton && MissingDrone());
    ShortOfFunds* const answer = cover->Parent()->InChildren<ShortOfFunds>();
    if (locked || !answer) return;
    answer->Refuse((this->*price)().Shortfall());
  };
  cover->Get<Button>().onClick.Subscribe(*this, refuse, "ShortOfFunds.Refuse");
}

Price garageSetup::PowerStepPrice() const {
  const shipData& item = Item();
  return item.Level() < std::ssize(item.powerUpdateCurrency) ? Price::OfPowerStep(item) : Price();
}

Price garageSetup::FireStepPrice() const {
  const shipData& ship = Item();
  return ship.fireLevel < std::ssize(ship.fireUpdateCurrency) ? Price::OfFireStep(ship, selectShip) : Price();
}

Price garageSetup::ItemPrice() const { return Price::OfItem(Item()); }

Price garageSetup::SkinPrice() const { return Price::OfSkin(skinDiamondPrice, skinGemPrice, skinnedShip); }

}  // namespace ember
