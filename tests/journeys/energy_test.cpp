/*
 * Checks how energy grows back with time and how a start that costs too much leads to the refill
 * screen. The tests read the counter from the preferences, change it through the manager, and
 * reopen the game with a time shift to stand for time spent closed.
 */
#include <gtest/gtest.h>

#include "economy/modes/energie_manager.h"
#include "engine/scene/scenes.h"
#include "support/modes_journey.h"

namespace ember {
namespace {

class EnergyJourney : public ModesJourney {
 protected:
  static int Energy() { return Prefs::GetInt("actualEnergie"); }

  void OpenBossMenuWith(int energy) {
    OpenMode("boss");
    // Spending the difference lands on the wanted amount: from 20, a wish for 3 spends 17.
    energieManager::Instance->decEnergie(Energy() - energy);
  }
};

TEST_F(EnergyJourney, GrowsByWholeTenMinutesFromTheFirstSpendAlsoWhileClosed) {
  OpenMode("boss");
  EXPECT_EQ(Energy(), 20);
  game->Run(90);
  energieManager::Instance->decEnergie(15);
  AwaitText("10:00", 1);
  AwaitText("09:55", 6);

  const auto after = [this](double minutes) {
    Reopen(TimeSpan::FromMinutes(minutes));
    ReachHome();
    return Energy();
  };
  EXPECT_EQ(after(9), 5);
  // Nine and 26 minutes make 35, which pays three whole steps: 5 + 3 = 8.
  EXPECT_EQ(after(26), 8);
  EXPECT_EQ(after(6), 8) << "the five minutes over are dropped";
  // A clock that was set back neither takes nor gives energy.
  EXPECT_EQ(after(-600), 8);
  EXPECT_EQ(after(6000), 20);
}

TEST_F(EnergyJourney, AStartThatCostsTooMuchOpensTheRefillScreen) {
  OpenBossMenuWith(3);
  Prefs::SetInt("diamond", 19);
  Tap("normal/start");
  AwaitText("FILL UP");
  game->Run(1);
  EXPECT_EQ(Scenes::Name(), "Main");
  EXPECT_EQ(Energy(), 3);

  Tap("energyRefill/window/video");
  game->Run(4.5F);
  EXPECT_EQ(Energy(), 8);
  Tap("EnergyRefill.Buy");
  game->Step(2);
  EXPECT_EQ(Energy(), 20);
  EXPECT_EQ(Prefs::GetInt("diamond"), 9);
  EXPECT_FALSE(Offers("energyRefill/window/video")) << "a full counter takes nothing";

  energieManager::Instance->decEnergie(1);
  game->Step(2);
  EXPECT_FALSE(Offers("EnergyRefill.Buy")) << "nine diamonds are too few";
  energieManager::Instance->IncEnergie(5);
  // The first grant lifts 19 to 24, past the full 20; the second then adds nothing.
  energieManager::Instance->IncEnergie(5);
  EXPECT_EQ(Energy(), 24);
}

}  // namespace
}  // namespace ember
