/*
 * Checks how rewards become saved counters, first through an offer bought in a small scene and
 * then by granting each kind directly. In both tests the proof is the saved number, not what a
 * screen shows.
 */
#include <set>

#include "arsenal/records/ship_data.h"
#include "economy/rewards/reward_items.h"
#include "economy/rewards/spec_offer_setup.h"
#include "engine/scene/find.h"
#include "engine/scene/spawn.h"
#include "platform/prefs.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Rewards = EngineTest;

TEST_F(Rewards, AnOfferPaysItsLootAndDrawsItsGemFromBoughtShipsOnly) {
  LoadScene(R"(
children:
  offers: {specOfferSetup: {shipsData: [ships/ship3, ships/ship4]}}
  deal:
    dailyOffer:
      daydailySpecOffer:
        loot: [{item: firePower, amount: 2}, {item: gem3, amount: 5}, {item: gem10}, {item: autoGem, amount: 7}]
)");
  specOfferSetup& offers = *specOfferSetup::instace;
  offers.actualDay = FindOn<dailyOffer>("deal");
  offers.buyItems();
  EXPECT_EQ(Prefs::GetInt("Inventory_Bullet"), 2);
  // Gems count from 1 in the loot and from 0 in the saved counters, so gem3 is paid into "gem2"
  // and gem10 into "gem9". The entry without an amount pays 10.
  EXPECT_EQ(Prefs::GetInt("gem2"), 5);
  EXPECT_EQ(Prefs::GetInt("gem9"), 10);
  // Neither ship is owned yet, so autoGem pays nothing.
  EXPECT_EQ(Prefs::GetInt("gem0") + Prefs::GetInt("gem3") + Prefs::GetInt("gem4"), 0);

  Prefs::SetInt(Template("ships/ship4").Get<shipData>().OwnedKey(), 1);
  offers.buyItems();
  EXPECT_EQ(Prefs::GetInt("gem4"), 7);
}

TEST_F(Rewards, EveryKindHasItsOwnIconAndIsPaidWithoutTheMenu) {
  std::set<std::string> icons;
  // The loop ends at shieldCard, so a kind numbered above it would not be covered.
  for (int number = 0; number <= static_cast<int>(specOfferEvent::shieldCard); ++number) {
    const auto kind = static_cast<specOfferEvent>(number);
    EXPECT_TRUE(icons.insert(LookOf(kind).icon.Name()).second);
    // autoGem names no fixed counter; with no offers in the scene its gems are expected in "gem0".
    const std::string counter = kind == specOfferEvent::autoGem ? "gem0" : CounterOf(kind);
    const int before = Prefs::GetInt(counter);
    specOfferSetup::Grant(kind, 3);
    EXPECT_EQ(Prefs::GetInt(counter), before + 3) << counter;
  }
}

}  // namespace
}  // namespace ember
