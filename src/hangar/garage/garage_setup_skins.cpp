// Buying and wearing skins, and choosing a ship's stage.

#include "ads/analytics.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/skins/skin.h"
#include "engine/core.h"
#include "hangar/garage/garage_parts.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/garage/price.h"
#include "platform/prefs.h"

namespace ember {

// Falls back to skin 0 when the ship has no skins or the stored number is out of range. With four
// levels, a stored 3 stays 3 and a stored 4 becomes 0.
int garageSetup::WornSkin(int ship) const {
  const shipData& record = *shipsData.at(ship);
  const int skin = Prefs::GetInt(record.SkinKey());
  return !record.skins.empty() && skin >= 0 && skin < std::ssize(record.skins[0].SkinLevels()) ? skin : 0;
}

// Looks only at the first entry of skins, with shipSkin as the level within it, so the ship must
// have at least one entry.
Skin& garageSetup::SkinInView() const { return *Item().skins.at(0).GetSkin(shipSkin); }

// buySkin records a purchase under the skin object's name, so renaming that object changes the
// key.
std::string garageSetup::SelectedSkinName() const { return SkinInView().object().Name(); }

void garageSetup::skinSelectorSetup() {
  if (!IsSkinSelector()) return;
  actualSkin = SkinInView();
  actualSkin->refreshGarageData();
  const garageData& offer = actualSkin->garageSkinSetup;
  Print(printSkinName, actualSkin->displayName);
  // The prices are kept in fields because ShowSkinOffer and buySkin both build their Price from
  // them.
  skinDiamondPrice = offer.diamondPrice;
  skinGemPrice = offer.gemPrice;
  Print(skinPriceDiamond, skinDiamondPrice);
  Print(skinPriceGem, skinGemPrice);

  // With only infoMessage1 set, the outer lines are blanked and the text goes to the middle line.
  const bool twoLines = !offer.infoMessage1.empty() && !offer.infoMessage2.empty();
  Print(infoMessage1, twoLines ? offer.infoMessage1 : "");
  Print(infoMessage2, twoLines ? offer.infoMessage2 : "");
  Print(infoMessageMiddle, twoLines ? "" : offer.infoMessage1);

  const bool inUse = shipSkin == getSkin();
  SetActive(skinEnable, !inUse);
  SetActive(skinDisable, inUse);
  EMBER_LOG_DEBUG("*** Skin {}{}", inUse ? "disable" : "enable", Prefs::HasKey(Item().SkinKey()) ? "" : " 0 skin");
  ShowSkinOffer(inUse);
}

void garageSetup::ShowSkinOffer(bool inUse) {
  const garageData& offer = actualSkin->garageSkinSetup;
  // A skin that is owned but not worn gets the use button. One that is for sale, not owned and not
  // worn gets the hideProps parts instead, and a worn skin gets neither.
  const bool usable = offer.isBuy && !inUse;
  if (offer.isPurchasable) {
    EMBER_LOG_DEBUG("*** Megvásárolható  skinned ship: {} shipSkin:{} get skin: {}", *skinnedShip, *shipSkin,
                    offer.isBuy ? "True" : "False");
    if (offer.isBuy) EMBER_LOG_DEBUG("*** Skins: is Buy ");
  } else {
    EMBER_LOG_DEBUG("*** NEM Megvásárolható: ");
  }
  EMBER_LOG_DEBUG("*** Use button {}", !usable ? "disable" : offer.isPurchasable ? "eneable" : "enable");
  SetActive(useButton, usable);
  setHideProps(offer.isPurchasable && !offer.isBuy && !inUse);
  Offer(unlockSkinButton, dis_unlockSkinButton, Price::OfSkin(skinDiamondPrice, skinGemPrice, skinnedShip).IsCovered());
}

// Payment and ownership are written before selectedship and getCoins, so both refresh from the new
// state.
void garageSetup::buySkin() {
  Price::OfSkin(skinDiamondPrice, skinGemPrice, skinnedShip).Pay();
  Prefs::SetInt(actualSkin->object().Name(), 1);
  selectedship(selectShip);
  getCoins();
  Analytics::Log(fmt::format("Ship_unlocked_{}", selectShip),
                 {{"Skin_id", std::to_string(shipSkin)}, {"Skin_name", actualSkin->displayName}});
  // Both numbers are padded to two digits: ship 3 with skin 2 gives "buy_ship03_skin02".
  Analytics::Log(fmt::format("buy_ship{:02}_skin{:02}", selectShip, *shipSkin));
}

void garageSetup::setSkin() {
  EMBER_LOG_DEBUG("Selected Ship: {} skin: {}", Item().shipName, *shipSkin);
  StoreSkin(shipSkin);
}

// Skin 0 is also what WornSkin falls back to, so taking a skin off stores that number and keeps
// the key.
void garageSetup::delSkin() { StoreSkin(0); }

void garageSetup::StoreSkin(int skin) {
  Prefs::SetInt(Item().SkinKey(), skin);
  selectedship(selectShip);
}

void garageSetup::saveSkin() {
  Prefs::SetInt(shipData::kTestSkinKey, shipSkin);
  Prefs::SetInt(SelectionKey(), skinnedShip);
  Prefs::Save();
}

void garageSetup::setHideProps(bool val) {
  for (const Ref<Object>& part : hideProps) part->SetActive(val);
}

void garageSetup::setShipState(int value) {
  Prefs::SetInt(Item().StageKey(), value);
  selectedship(selectShip);
}

}  // namespace ember
