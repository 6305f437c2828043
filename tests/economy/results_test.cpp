/*
 * Plays battles to their end and checks what the result screens show and what is saved. A test
 * begins a battle in some mode, sets the tallies or the boss, then wins or loses and reads the
 * saved counters. Saved values outlast a reopening of the game, and the tests lean on this: a
 * reward that is paid twice, or late, shows up as a wrong running total in the next round. Begin
 * has to come first, since the other helpers look for objects in the loaded scene.
 */
#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager.h"
#include "battle/pickups/in_game_ui_inventory.h"
#include "battle/player/player.h"
#include "economy/modes/boss_selector.h"
#include "economy/results/level_failed_ui_controller.h"
#include "economy/results/victory.h"
#include "enemies/move_enemy.h"
#include "engine/scene/find.h"
#include "engine/scene/spawn.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/text.h"
#include "menu/setup.h"
#include "platform/files.h"
#include "support/road.h"

namespace ember {
namespace {

/// The first level's scene, standing in for the battle of any mode.
class Results : public Road {
 protected:
  // The level manager is halted after half a second of play, so the battle is under way but its
  // result is left to the test.
  void Begin(GameState state) {
    game->Start("Level1", state);
    game->Run(0.5F);
    // No waves: the level has none of the pools that other modes draw from.
    LevelManager::instance->StopRoutines();
    LevelManager::instance->SetEnabled(false);
  }

  static Victory& VictoryScreen() { return *FindOfType<Victory>(true); }
  static LevelFailedUIController& DefeatScreen() { return *FindOfType<LevelFailedUIController>(true); }

  /// Only the tallies: what the ship banks at pickup is not part of it.
  static void Collect(int coins, int diamonds, int topazes) {
    // Diamonds are held in two places, the ship's counter and the inventory on screen, and both
    // are raised so that they agree. Topazes are gem number 2, which is saved as "gem2".
    Player::instance->itemCounter.coin += coins;
    Player::instance->itemCounter.diamond += diamonds;
    auto& inventory = *FindOfType<InGameUiInventory>(true);
    inventory.pickupDiamondNumber += diamonds;
    inventory.pickupGemNumber[2] += topazes;
  }

  /// The command as it stands when the battle is left, before the menu serves it.
  std::string LeaveBy(std::string_view button) {
    std::string command;
    Tap(button);
    game->RunUntil(
        [&] {
          // The command is read again on each check while the battle's scene still stands, so the
          // last value before the change is kept. If the scene does not change within three
          // seconds, the last value read is returned, and the caller has to check the scene
          // itself.
          if (Scenes::Name() == "Level1") command = Prefs::GetString(MenuMessage::kKey);
          return Scenes::Name() != "Level1";
        },
        3);
    return command;
  }

  static MoveEnemy& ChooseBoss(bossMode mode) {
    auto& selector = Object::Create("selector").Add<bossSelector>();
    bossSelector::instance.Claim(selector);
    selector.actualBoss = Template("bosses/gatekeeper");
    selector.actualBossMode = mode;
    // The result lies inside the selector's own actualBoss, so rewards that a test sets on it are
    // found by whoever reads the boss through the selector.
    return *selector.actualBoss->InChildren<MoveEnemy>(true);
  }
};

TEST_F(Results, PickupsArePaidOnceInEveryMode) {
  for (const auto& [state, paid] :
       {std::pair(GameState::AdventureScene, true), {GameState::PvP, true}, {GameState::EndlessScene, false}}) {
    SCOPED_TRACE(static_cast<int>(state));
    // The counters outlast the reopening at the end of a round, so without this the second round
    // would start from 37 diamonds and 43 gems.
    Prefs::DeleteAll();
    Begin(state);
    Collect(0, 37, 43);
    WinAtOnce();
    // The screen shows the pickups in all three modes, though the endless one saves none of them.
    // A double payment would save 74 and 86.
    EXPECT_TRUE(Driver::Shows("37") && Driver::Shows("43"));
    EXPECT_EQ(Prefs::GetInt("diamond"), paid ? 37 : 0);
    EXPECT_EQ(Prefs::GetInt("gem2"), paid ? 43 : 0);
    Reopen();
  }
}

TEST_F(Results, TheLongestListOfAwardsStaysClearOfTheButtons) {
  Begin(GameState::AdventureScene);
  auto& inventory = *FindOfType<InGameUiInventory>(true);
  inventory.pickupGemNumber.fill(4);
  inventory.pickupDiamondNumber = inventory.pickupDroneCardNumber = inventory.pickupShieldCardNumber = 2;
  WinAtOnce();
  const Victory& screen = VictoryScreen();
  EXPECT_EQ(screen.award_area->ChildCount(), 14);
  // The two boxes must not overlap in height: the awards start at or beyond the edge where the
  // button ends.
  EXPECT_GE(screen.award_area->Get<Rect>().ScreenBox().min.y, screen.btn_Back->Get<Rect>().ScreenBox().max.y);
  EXPECT_TRUE(AuditScreen().empty());
}

TEST_F(Results, QuickBattlePrizesAreGrantedOnceByAnyExit) {
  Prefs::SetInt("crystals", 0);
  int wins = 0;
  // "quit" is no button: in that round the game is reopened straight from the result screen.
  for (const std::string way : {"CONTINUE", "OnClick_Next", "REPLAY", "quit"}) {
    SCOPED_TRACE(way);
    Begin(GameState::EndlessScene);
    LevelManager::instance->isQuickBattle = true;
    setup::actualQuickBattleReward = {{{}, "Gem3", 2}, {{}, "coin", 500}, {{}, "Gem", 9}};
    WinAtOnce();
    // The prize is already saved when the screen comes up, before a button is tapped. In the
    // second round this reads 1000, and it must still be 1000 after the exit and the reopening.
    EXPECT_EQ(Prefs::GetInt("Coins"), 500 * (wins + 1));
    if (way != "quit") {
      Tap(way);
      game->Run(1);
    }
    Reopen();
    ++wins;
    EXPECT_EQ(Prefs::GetInt("Coins"), 500 * wins);
    EXPECT_EQ(Prefs::GetInt("gem3"), 2 * wins);
  }
}

TEST_F(Results, ABossStarIsEarnedOnlyOnItsOwnDifficulty) {
  int diamonds = 0;
  // The rounds build on one another. A win on Hard before Normal pays its 10 diamonds but leaves
  // the stars at 0; the second win on Normal pays again but adds no star. The diamonds run 10, 11,
  // 12, 22.
  for (const auto& [mode, stars] :
       {std::pair(bossMode::Hard, 0), {bossMode::Normal, 1}, {bossMode::Normal, 1}, {bossMode::Hard, 2}}) {
    Begin(GameState::BossGame);
    MoveEnemy& boss = ChooseBoss(mode);
    boss.normalRewardType = boss.hardRewardType = specOfferEvent::diamonds;
    boss.normalRewValue = 1;
    boss.hardRewValue = 10;
    WinAtOnce();
    diamonds += mode == bossMode::Hard ? 10 : 1;
    EXPECT_TRUE(Driver::Shows(boss.enemyName));
    EXPECT_EQ(Prefs::GetInt("BOSS_" + std::to_string(boss.unLockID)), stars);
    EXPECT_EQ(Prefs::GetInt("diamond"), diamonds);
    Reopen();
  }
}

TEST_F(Results, EachExitLeadsToItsOwnMenu) {
  using enum GameState;
  struct Exit {
    GameState state;
    bool won;
    const char* button;
    const char* command;
  };
  for (const Exit& exit :
       {Exit{BossGame, true, "CONTINUE", "StartGameMenu"}, Exit{BossGame, true, "OnClick_Next", "StartBossMenu"},
        Exit{BossGame, false, "BOSSES", "StartBossMenu"}, Exit{PvP, true, "CONTINUE", "PVPMenu"},
        Exit{PvP, true, "OnClick_Next", "Next_PVP"}, Exit{PvP, false, "BACK", "PVPMenu"}}) {
    SCOPED_TRACE(exit.command);
    Begin(exit.state);
    ChooseBoss(bossMode::Normal);
    exit.won ? WinAtOnce() : LoseAtOnce();
    // All these exits end in the scene "Main", so it is the command left for the menu that tells
    // them apart.
    EXPECT_EQ(LeaveBy(exit.button), exit.command);
    EXPECT_EQ(Scenes::Name(), "Main");
    Reopen();
  }
}

TEST_F(Results, ATestFlightFromTheMapEarnsNothingAndRestoresNoStars) {
  for (const bool won : {true, false}) {
    // The level holds two stars while the saved stage speaks of one, so a restore would show as a
    // changed number.
    Prefs::SetInt("adventure_Level0", 2);
    Prefs::SetInt("AdventureSavedStageName", 0);
    Prefs::SetInt("AdventureSavedStarNumber", 1);
    Begin(GameState::tryDrone);
    TrackingSceneController::Set(GameState::tryDrone, GameState::AdventureScene);
    // The end is reported straight to the manager, and the map has to come up without a tap on a
    // button.
    won ? GameManagerBehavior::Instance->Victory() : GameManagerBehavior::Instance->LevelFailedUIController();
    AwaitScene("Map_level");
    EXPECT_EQ(Prefs::GetInt("Coins"), 0);
    EXPECT_EQ(Prefs::GetInt("LevelCompleted"), 0);
    EXPECT_EQ(Prefs::GetInt("adventure_Level0"), 2);
    Reopen();
  }
}

TEST_F(Results, AnEndlessDefeatPaysEachCoinOnceAcrossAContinue) {
  Begin(GameState::EndlessScene);
  DefeatScreen().FixCoinAward = true;
  DefeatScreen().awardCoinValue = 1000;
  Collect(30, 5, 0);
  LoseAtOnce();
  EXPECT_EQ(Prefs::GetInt("Coins"), 30);

  // The battle goes on with its tallies kept, so the second defeat sees 42 coins in all and may
  // add just the 12 new ones; paying the full tally again would give 72. The fixed award of 1000
  // stays out because the ship brought coins home.
  DefeatScreen().CallBackAfterWatchBrackelAds();
  Collect(12, 0, 0);
  LoseAtOnce();
  EXPECT_EQ(Prefs::GetInt("Coins"), 42);
  EXPECT_EQ(Prefs::GetInt("diamond"), 0);
}

TEST_F(Results, AnEmptyHandedDefeatGetsTheConsolationAndASmallScoreStillCountsUp) {
  Begin(GameState::EndlessScene);
  DefeatScreen().FixCoinAward = true;
  DefeatScreen().awardCoinValue = 1000;
  GameManagerBehavior::Instance->SetScore(17);
  LoseAtOnce();
  // Gives the texts time to count up to their final value before they are read.
  game->Run(1);
  EXPECT_EQ(Prefs::GetInt("Coins"), 1000);
  EXPECT_EQ(DefeatScreen().text_Score->text, "17");
  EXPECT_EQ(DefeatScreen().text_Total->text, "17");
  EXPECT_EQ(Prefs::GetInt("BestScoreAll"), 17);
}

TEST_F(Results, RemoteValuesThatMakeTheRewardNegativePayNothing) {
  // The file has to be in place before the game is reopened, so that the new session starts with
  // it. The negative base would drag the whole reward below zero, and the 500 coins saved
  // beforehand would show a loss.
  Files::Replace(options.dataFolder + "/remote_values.json", R"({"Adv_base_reward": -100000})");
  Reopen();
  Prefs::SetInt("Coins", 500);
  Begin(GameState::AdventureScene);
  WinAtOnce();
  EXPECT_EQ(Prefs::GetInt("Coins"), 500);
  EXPECT_EQ(VictoryScreen().rewardCoins, 0);
}

TEST_F(Results, TheStarIsStoredWithTheWinAndNotAgainOnTheMap) {
  // A value beyond the level that is played: winning the first level must neither lower nor raise
  // it.
  Prefs::SetInt("LevelCompleted", 9);
  Begin(GameState::AdventureScene);
  WinAtOnce();
  EXPECT_EQ(Prefs::GetInt("adventure_Level0"), 1);
  EXPECT_TRUE(Driver::Shows("Normal mode")) << "the tier that was played, not the next";
  Tap("OnClick_Next");
  AwaitMap();
  // The win has already stored the star, so a second count on the map would make this 2.
  EXPECT_EQ(Prefs::GetInt("adventure_Level0"), 1);
  EXPECT_EQ(Prefs::GetInt("LevelCompleted"), 9);
}

}  // namespace
}  // namespace ember
