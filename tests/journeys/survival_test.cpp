/*
 * Plays the survival and endless modes from the menu through the battle and back, with the pilot
 * flying. What the player owned before is compared with what the menu shows afterwards, so the
 * battle's pickups must arrive in full. The middle test follows the free starts and the video that
 * replaces them, moving the clock by reopening the game.
 */
#include <gmock/gmock.h>

#include <set>

#include "ads/ad_manager.h"
#include "battle/game_manager_behavior.h"
#include "battle/levels/surv_timer.h"
#include "battle/player/player.h"
#include "engine/core.h"
#include "menu/setup.h"
#include "support/modes_journey.h"

namespace ember {
namespace {

using SurvivalJourney = ModesJourney;

TEST_F(SurvivalJourney, GoesThroughABossWaveToTheEndOfItsTimeAndPaysTheTreasure) {
  OpenMode("survival");
  const int coins = setup::Coins();
  const int diamonds = setup::Diamonds();
  Tap("TryStartGameForFree");
  AwaitScene("survivalBattle");
  game->Run(1.5F);
  EXPECT_EQ(CountWithTag("Survival"), 3);

  std::set<int> bossWaves;
  game->SetPilot(true, true);
  ASSERT_TRUE(game->RunUntil(
      [&] {
        // Wave() counts from zero, so a boss met at 7 is recorded as wave 8. The set is filled as
        // a side effect of checking the condition.
        if (FindWithTag("boss")) bossWaves.insert(GameManagerBehavior::Instance->Wave() + 1);
        return GameManagerBehavior::IsGameOver();
      },
      900));
  EXPECT_THAT(bossWaves, testing::Contains(8));
  EXPECT_GT(GameManagerBehavior::Instance->Wave(), 8);
  EXPECT_EQ(*survTimer::actualTime, 0);
  // Kept as a copy, since the sums are checked only after the battle scene has been left.
  const itemCnt collected = Player::instance->itemCounter;
  EXPECT_GT(collected.coin, 0);

  AwaitText("DEFEAT");
  Tap("BACK");
  AwaitMenu();
  EXPECT_EQ(setup::Coins(), coins + collected.coin);
  EXPECT_EQ(setup::Diamonds(), diamonds + collected.diamond);
  AwaitText("Free starts: 1 of 2");
  PressBack();
  EXPECT_TRUE(Offers("cards/survival"));
}

TEST_F(SurvivalJourney, AfterTwoFreeStartsOnlyAVideoStartsItForAnHour) {
  for (int start = 0; start < 2; ++start) {
    OpenMode("survival");
    EXPECT_FALSE(Offers("SurvivalPanel.WatchVideo"));
    Tap("TryStartGameForFree");
    AwaitScene("survivalBattle");
    // The starts fall at about 0 and 30 minutes. At 60 minutes "00:29:" is left, so the hour runs
    // from the second start, and at 90 both free starts are back.
    Reopen(TimeSpan::FromMinutes(30));
  }
  OpenMode("survival");
  AwaitText("00:29:");
  EXPECT_FALSE(Offers("TryStartGameForFree"));

  Tap("SurvivalPanel.WatchVideo");
  game->Run(1);
  PressBack();
  game->Run(1);
  // The abandoned video must not make the reward of another start the battle.
  AdManager::Instance->ShowRewarded();
  game->Run(6);
  ASSERT_EQ(Scenes::Name(), "Main");
  Tap("SurvivalPanel.WatchVideo");
  AwaitScene("survivalBattle");

  Reopen(TimeSpan::FromMinutes(30));
  OpenMode("survival");
  AwaitText("Free starts: 2 of 2");
}

TEST_F(ModesJourney, EndlessCountsItsWavesAndLeadsBackToTheGameMenu) {
  OpenMode("endless");
  AwaitScene("Endless");
  game->SetPilot(true, true);
  AwaitText("Wave 6", 200);
  game->SetPilot(false);
  const int due = setup::Coins() + Player::instance->itemCounter.coin;
  LoseAtOnce();
  EXPECT_TRUE(Driver::Shows("Waves cleared"));
  Tap("BACK");
  AwaitMenu();
  // At least, not exactly, because more coins may be picked up between reading the counter and
  // losing.
  EXPECT_GE(setup::Coins(), due);
  EXPECT_TRUE(Offers("cards/endless"));
}

}  // namespace
}  // namespace ember
