// Buying and upgrading ships, drones and shields.

#include "ads/analytics.h"
#include "arsenal/records/ship_data.h"
#include "engine/core.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/garage/price.h"
#include "menu/wallet.h"

namespace ember {
namespace {

constexpr int kDeveloperStock = 1000;

}  // namespace

// The key must belong to the level that `Level` reports for this item, because `BuyLevel` reads
// the one and writes the other.
void garageSetup::buyPowerUpdate() { BuyLevel(Item().PowerKey(), kMaxShipPower); }

void garageSetup::buyDroneUpdate() { BuyLevel(Item().DroneLevelKey(), kMaxEquipmentLevel); }

void garageSetup::buyShieldUpdate() { BuyLevel(Item().ShieldLevelKey(), kMaxEquipmentLevel); }

// At the highest level nothing is paid or stored, but the tab is still redrawn and the event
// logged.
void garageSetup::BuyLevel(const std::string& key, int highest) {
  const shipData& item = LoadItem();
  if (!item.IsShip()) EMBER_LOG_DEBUG("{} level: {}  {}", Kind(), item.Level(), selectShip);
  if (item.Level() < highest) {
    if (!item.IsShip()) EMBER_LOG_DEBUG("coin: {}", item.powerUpdateCurrency.at(item.Level()).coinPrice);
    if (isShield && item.Level() + 1 == highest) EMBER_LOG_DEBUG("SH MAX?");
    // The step is priced from the level before the purchase. From level 3 this pays, stores 4, and
    // the record still says 3 until `selectedship` reloads it.
    Price::OfPowerStep(item).Pay();
    Prefs::SetInt(key, item.Level() + 1);
  }
  selectedship(selectShip);
  getCoins();
  // `item` refers to the shared record, so after the reload this logs the new level.
  Analytics::Log(fmt::format("upgrade_power_{}{:02}", Kind(), selectShip), "level", std::to_string(item.Level()));
}

void garageSetup::buyFireLevel() {
  if (!Prefs::HasKey(Item().FireLevelKey())) EMBER_LOG_DEBUG("Select fire level ");
  const shipData& ship = LoadItem();
  EMBER_LOG_DEBUG("Fire: {}", ship.fireLevel);
  // Checks the price itself, whatever the button shows. The highest level and a price that is not
  // covered end in the same branch, which changes nothing. The last step that can be bought leads
  // from 7 to 8.
  if (ship.fireLevel < kMaxFireLevel && Price::OfFireStep(ship, selectShip).IsCovered()) {
    Price::OfFireStep(ship, selectShip).Pay();
    Prefs::SetInt(ship.FireLevelKey(), ship.fireLevel + 1);
    if (ship.fireLevel + 1 == kMaxFireLevel) EMBER_LOG_DEBUG("MAX");
  } else {
    EMBER_LOG_DEBUG("nincs elég zsé");
  }
  selectedship(selectShip);
  getCoins();
  Analytics::Log(fmt::format("upgrade_fire_ship{:02}", selectShip), "level", std::to_string(ship.fireLevel));
}

// Only the first event depends on the purchase; the last one is logged for a refused drone too.
void garageSetup::buyShip() {
  if (const Ref<shipData> missing = MissingDrone()) {
    EMBER_LOG_DEBUG("### drone chk {} isBuy Value: 0", missing->shipName);
  } else {
    // Stored before `selectedship`, whose reload then finds the item owned and hides the offer.
    Prefs::SetInt(Item().OwnedKey(), 1);
    EMBER_LOG_DEBUG("### drone chk name {} isBuy Value: 1", Item().shipName);
    Price::OfItem(Item()).Pay();
    selectedship(selectShip);
    getCoins();
    Analytics::Log(fmt::format("Ship_unlocked_{}", selectShip), "Skin_id", std::to_string(shipSkin));
  }
  // Numbers are padded to two digits: drone 2 gives "buy_drone02".
  Analytics::Log(fmt::format("buy_{}{:02}{}", Kind(), selectShip, isSkin ? fmt::format("_skin{:02}", *shipSkin) : ""));
}

// Nothing is paid, so unlike `buyShip` it has no need of `getCoins`.
void garageSetup::activatedShip() {
  EMBER_LOG_DEBUG("*** Activated Ship: {}  {}", selectShip, Item().shipName);
  Prefs::SetInt(Item().OwnedKey(), 1);
  selectedship(selectShip);
}

// Levels return to the lowest values that `LoadItem` allows: 1, or 0 for fire. Ownership is
// removed by deleting its key rather than storing 0.
void garageSetup::debug_reset() {
  const shipData& item = Item();
  if (item.IsShip()) {
    Prefs::SetInt(item.PowerKey(), 1);
    Prefs::SetInt(item.FireLevelKey(), 0);
  } else {
    Prefs::SetInt(item.isDrone ? item.DroneLevelKey() : item.ShieldLevelKey(), 1);
    Prefs::SetInt(item.isDrone ? Wallet::kDroneCardsKey : Wallet::kShieldCardKey, kDeveloperStock);
  }
  Prefs::DeleteKey(item.OwnedKey());
  Wallet::SetGem(selectShip, kDeveloperStock);
  // Reloads the record, which until now still holds the old levels.
  selectedship(selectShip);
  EMBER_LOG_DEBUG("reset selected SHIP: {}", selectShip);
  getCoins();
}

}  // namespace ember
