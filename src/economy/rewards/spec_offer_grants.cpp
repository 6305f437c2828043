/*
 * Turns rewards into saved counters. Single rewards and the loot of whole offers both end in
 * `Grant`, which sends gems through `setGems` and other kinds to the counter named by `CounterOf`.
 * The choice of an `autoGem` also draws on the ship records, to learn which ships are bought.
 */
#include "arsenal/records/ship_data.h"
#include "economy/rewards/reward_items.h"
#include "economy/rewards/spec_offer_setup.h"
#include "engine/core.h"
#include "menu/setup.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr const char* kShipTable = "tables/ships";

void AddAndSave(const std::string& counter, int value) {
  Prefs::AddInt(counter, value);
  Prefs::Save();
}

// The fallback reads the table and the ship templates on each call, which lets `Grant` work where
// no offer component lives.
std::vector<Ref<shipData>> AllShips() {
  if (specOfferSetup::instace) return specOfferSetup::instace->shipsData;
  std::vector<Ref<shipData>> ships;
  for (const std::string& name : ReadData<std::vector<std::string>>(kShipTable)) {
    ships.emplace_back(Template(name).Get<shipData>());
  }
  return ships;
}

std::string NameOrNothing(const Ref<dailyOffer>& offer) { return offer ? offer->object().Name() : ""; }

}  // namespace

void specOfferSetup::Grant(specOfferEvent kind, int value) {
  if (kind == specOfferEvent::autoGem) {
    // The list is rebuilt for each `autoGem`, so a ship bought since the last one can be drawn.
    // The drawn ship's `shipID` becomes the gem's colour.
    getBuyedShip();
    if (!buyedShip->empty()) setGems(std::to_string(Random::Pick(*buyedShip)->shipID), value);
  } else if (kind >= specOfferEvent::gem1 && kind <= specOfferEvent::gem10) {
    // Kinds count gems from 1 and counters from 0: `gem3` is number 8, less 6 for `gem1`, which
    // gives the counter "gem2".
    setGems(std::to_string(static_cast<int>(kind) - static_cast<int>(specOfferEvent::gem1)), value);
  } else if (const std::string counter = CounterOf(kind); !counter.empty()) {
    AddAndSave(counter, value);
    if (kind == specOfferEvent::droneCard) EMBER_LOG_DEBUG("SET Drone CARD:{}", value);
    if (kind == specOfferEvent::shieldCard) EMBER_LOG_DEBUG("SET SHIELD CARD:{}", value);
  }
}

void specOfferSetup::setGems(std::string_view cnt, int value) {
  const std::string counter = "gem" + std::string(cnt);
  EMBER_LOG_DEBUG("GEM: {} CNT{}", Prefs::GetInt(counter), cnt);
  AddAndSave(counter, value);
}

void specOfferSetup::getBuyedShip() {
  buyedShip->clear();
  for (const Ref<shipData>& ship : AllShips()) {
    // A record knows of a purchase only once it has read the preferences.
    ship->Enable();
    if (ship->isBuy) buyedShip->push_back(ship);
  }
  EMBER_LOG_DEBUG("buyedShip: {}", buyedShip->size());
}

void specOfferSetup::checkItem(const dailyOffer& offer) {
  multiply = 1;
  for (const specOfferLoot& loot : offer.daydailySpecOffer.loot) {
    EMBER_LOG_DEBUG("Offer megvásárlása szorzó: {} amount: {}", multiply, loot.amount);
    Grant(loot.item, static_cast<int>(loot.amount * static_cast<double>(multiply)));
  }
  // Refreshed once after the loop, when the whole loot is in the counters; `Grant` does not do it.
  if (setup::instance) setup::instance->refreshCoin();
}

// Either offer may be null, hence `NameOrNothing` in the log. When `ShownOffer` gives none,
// nothing is paid.
void specOfferSetup::buyItems() {
  EMBER_LOG_DEBUG("buyItems offer Type: {} Actual Day: {} actual spec offer: {}", NameOf(actualOfferType),
                  NameOrNothing(actualDay), NameOrNothing(actualSpecOffer));
  const Ref<dailyOffer> offer = ShownOffer();
  if (offer) checkItem(*offer);
}

}  // namespace ember
