/*
 * Checks level locks from both sides: locked buttons that name the level they need, and wins that
 * open an unlock window leading on to the garage, the game menu or the map. The helpers preset
 * progress, play the win and stop at the window, so that each test can choose how to leave it.
 */
#include "economy/results/victory.h"
#include "engine/ui/inspection.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/locks/global_lock_system.h"
#include "menu/setup.h"
#include "support/garage.h"

namespace ember {
namespace {

class LocksJourney : public GarageRoad {
 protected:
  /// Wins the level and leaves the victory screen, turning down the wheel if it is offered.
  void Win(int level) {
    OpenLevel(level);
    StartLevel(level);
    WinAtOnce();
    // Stops early once the unlock window shows, so that it stays open for the caller; otherwise up
    // to three presses leave the victory screen.
    for (int press = 0; press < 3 && Victory::instance && !Driver::Shows("UNLOCKED!"); ++press) {
      PressBack();
      game->Run(1);
    }
  }
  void WinFirstTime(int level) {
    // Progress starts one level short, so for level 12 it is 11 and this win is the one that
    // unlocks.
    Prefs::SetInt("LevelCompleted", level - 1);
    ReachMap();
    Win(level);
    AwaitText("UNLOCKED!");
    EXPECT_THAT(AuditScreen(), testing::IsEmpty());
  }
  void ExpectLock(std::string_view button, std::string_view header, int level) {
    Tap(button);
    AwaitText(header);
    // The line break closes the number, so that level 2 is not taken for level 20.
    AwaitText(fmt::format("Finish level {}\n", level));
    PressBack();
    EXPECT_FALSE(Driver::Shows("Finish level"));
  }
};

TEST_F(LocksJourney, LockedButtonsAndStepsSayWhatTheyNeed) {
  Prefs::SetInt("LevelCompleted", 1);
  Prefs::SetInt("Sparrow shipPower", 4);
  ReachHome();
  ExpectLock("wheel/lock", "LUCKY WHEEL", 2);
  EXPECT_FALSE(Prefs::HasKey("giftActive"));
  OpenGarage();
  Tap("fire/refuse");
  EXPECT_FALSE(Driver::Shows("Finish level")) << "merely too dear";

  // With a million coins the price no longer stands in the way, so a refusal from here on comes
  // from the level.
  setup::SetCoins(1'000'000);
  setup::instance->refreshCoin();
  EXPECT_FALSE(Upgrade());
  ExpectLock("power/refuse", "Power Update", 2);
  for (int step = 0; step < 4; ++step) UpgradeFire();
  ExpectLock("fire/refuse", "Fire Update", 3);
  Browse(Tab::Ships, 2);
  EXPECT_FALSE(Buy());
  ExpectLock("locked/explain", "Buy Ship", 12);
  LeaveGarage();
  ReachMap();
  ExpectLock("wheel/lock", "LUCKY WHEEL", 2);
}

TEST_F(LocksJourney, AnUnlockWindowLeadsToItsItemAndTheWinGivesOneStar) {
  WinFirstTime(12);
  AwaitText("Twinfang");
  Tap("TO THE GARAGE");
  AwaitScene("Main");
  AwaitText("FOR SALE");
  game->Run(1);
  AwaitText("Twinfang");
  EXPECT_EQ(Prefs::GetInt("garageSelectedShip"), 2);
  EXPECT_EQ(Prefs::GetInt("giftActive"), 1);

  LeaveGarage();
  ReachMap();
  // Star keys count from 0, so level 12 is stored under 11. The first win makes it 1 and the
  // second makes it 2.
  EXPECT_EQ(Prefs::GetInt("adventure_Level11"), 1);
  EXPECT_EQ(Prefs::GetInt("LevelCompleted"), 12);
  Win(12);
  AwaitScene("Map_level");
  EXPECT_EQ(Prefs::GetInt("adventure_Level11"), 2);
}

TEST_F(LocksJourney, AnActionNeverLowersProgress) {
  WinFirstTime(6);
  // Progress moves past the level just won, so an action that wrote 6 back would show.
  Prefs::SetInt("LevelCompleted", 7);
  Tap("TO THE GARAGE");
  AwaitScene("Main");
  game->Run(1);
  AwaitText("Aegis");
  EXPECT_EQ(Prefs::GetInt("LevelCompleted"), 7);
}

TEST_F(LocksJourney, ANewModeIsShownInTheGameMenu) {
  WinFirstTime(8);
  Tap("SHOW ME");
  AwaitScene("Main");
  AwaitText("NEW");
  Tap("cards/boss");
  EXPECT_TRUE(game->RunUntil([] { return Find("/bossMenu"); }, 2));
}

TEST_F(LocksJourney, ClosingAnUnlockWindowGoesOnToTheMap) {
  WinFirstTime(1);
  Tap("unlocked/window/close");
  AwaitScene("Map_level");
  EXPECT_EQ(*setup::lockSystemActionMessage, "");
  EXPECT_EQ(Prefs::GetInt("adventure_Level0"), 1);
}

TEST_F(LocksJourney, APlainUnlockWindowClosesOnATapBesideIt) {
  WinFirstTime(5);
  game->Tap({0.5F, 0.05F});
  AwaitScene("Map_level");
}

TEST_F(LocksJourney, OnlyAnAdventureWinAnnouncesAnything) {
  EnterLevel(1);
  WinAtOnce();
  // The same win is asked about twice: the refusal in PvP must leave the announcement for the
  // adventure state to find.
  TrackingSceneController::Set(GameState::PvP, GameState::PvP);
  EXPECT_FALSE(globalLockSystem::instance->chkAction());
  TrackingSceneController::Set(GameState::AdventureScene, GameState::AdventureScene);
  EXPECT_TRUE(globalLockSystem::instance->chkAction());
}

TEST_F(LocksJourney, TheFirstSwitchOfARunOpensEverythingInLaterScenes) {
  ReachHome();
  *globalLockSystem::persistentLockEnabled = false;
  // The lock is looked for only in scenes entered after the switch.
  ReachMap();
  EXPECT_FALSE(Find("/map/chart/dock/wheel/lock"));
  OpenGarage();
  Browse(Tab::Ships, 9);
  AwaitText("FOR SALE");
}

}  // namespace
}  // namespace ember
