/*
 * Plays the adventure from the map into battle, to the result screen and back, then checks what
 * was paid, stored and offered. The tests act through taps, keys and the helpers of Road, and read
 * the outcome from Prefs keys, reachable buttons and text on the screen. Prefs carries state
 * across Reopen, so a test that reopens the game checks what had been saved by then. The helpers
 * depend on the screen they start from: a level is opened on the map, started from its window, and
 * its result is left before the map is awaited.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager.h"
#include "battle/player/player.h"
#include "battle/sound/music.h"
#include "enemies/move_enemy.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "support/road.h"

namespace ember {
namespace {

using testing::IsEmpty;

// Labels to tap here, Prefs keys to read below. Separate loops use the two lists, so their order
// need not match, but both must name the same boosters for the counts to mean anything.
constexpr std::array kBoosterButtons{"Fire power", "Super power", "Extra life", "Shield", "Bomb", "Slow motion"};
constexpr std::array kBoosterCounters{"Inventory_Bullet", "Inventory_superPower", "Inventory_extraLife",
                                      "Inventory_Shield", "Inventory_Bomb",       "Inventory_Retarder"};

class MainRoad : public Road {
 protected:
  void ReserveAllBoosters() {
    for (const char* booster : kBoosterButtons) Tap(booster);
  }

  static void ExpectBoosters(int count) {
    for (const char* counter : kBoosterCounters) EXPECT_EQ(Prefs::GetInt(counter), count) << counter;
  }
};

TEST_F(MainRoad, ANewPlayerWinsLevelOneAndFindsItAllAtTheNextLaunch) {
  ReachMap();
  EXPECT_THAT(AuditScreen(), IsEmpty());
  // Level 2 must be out of reach before the win, or finding its button afterwards would prove
  // nothing.
  EXPECT_FALSE(Driver::FindButton(LevelPath(2)));
  OpenLevel(1);
  AwaitText("- Normal mode -");
  AwaitText("x 1.500");
  ReserveAllBoosters();
  EXPECT_THAT(AuditScreen(), IsEmpty());
  StartLevel(1);
  EXPECT_TRUE(Player::instance->saveZone);
  EXPECT_EQ(Prefs::GetInt("Inventory_Bomb_Active"), 1);

  FlyToVictory();
  AwaitText("x 1.500");
  EXPECT_THAT(AuditScreen(), IsEmpty());
  Tap("CONTINUE");
  AwaitMap();
  EXPECT_TRUE(Driver::FindButton(LevelPath(2)));
  EXPECT_EQ(*LevelManager::CheckBuyHeath, 0);
  EXPECT_TRUE(game->RunUntil(Music::IsPlaying, 1.1F));

  // From here on the values come from a fresh launch. The "x 1.500" on the screens is 1500 with a
  // dot between the thousands, and level 1 is stored under index 0.
  Reopen();
  ReachMap();
  EXPECT_EQ(Prefs::GetInt("Coins"), 1500);
  EXPECT_EQ(Prefs::GetInt("adventure_Level0"), 1);
  EXPECT_EQ(Prefs::GetInt("playerStars"), 1);
  ExpectBoosters(0);
  EXPECT_TRUE(Driver::FindButton(LevelPath(2)));
  EXPECT_FALSE(Driver::FindButton(LevelPath(3)));
  // The win in normal mode moves the same level on to hard mode.
  OpenLevel(1);
  AwaitText("- Hard mode -");
}

TEST_F(MainRoad, ADefeatPaysNothingAndReplayReopensTheLevel) {
  // Stored progress of 1 opens level 2 without a battle on level 1.
  Prefs::SetInt("LevelCompleted", 1);
  EnterLevel(2);
  DriftToDefeat();
  game->Run(3);
  EXPECT_THAT(AuditScreen(), IsEmpty());
  EXPECT_FALSE(Driver::FindButton("OnClick_TakeHeath"));
  Tap("REPLAY");
  AwaitMap();
  AwaitText("LEVEL 2");
  // No OpenLevel is needed, because REPLAY has already brought up the window of level 2.
  StartLevel(2);

  LoseAtOnce();
  PressBack();
  AwaitMap();
  EXPECT_TRUE(Driver::FindButton(LevelPath(2)));
  EXPECT_EQ(Prefs::GetInt("Coins"), 0);
  EXPECT_EQ(Prefs::GetInt("LevelCompleted"), 1);
  EXPECT_EQ(Prefs::GetInt("playerStars"), 0);
}

TEST_F(MainRoad, EveryWayOutOfAVictoryGivesOneStarAndAMasteredLevelPaysLittle) {
  ReachMap();
  OpenLevel(1);
  int stars = 0;
  // The stars after the four rounds are 1, 2, 3 and 3. The first three rounds start below three
  // stars and promise 1500; the last starts with three and promises 300, so the total is 4800.
  for (const std::string way : {"back key", "OnClick_Next", "REPLAY", "CONTINUE"}) {
    SCOPED_TRACE(way);
    AwaitText(stars == 3 ? "x 300" : "x 1.500");
    StartLevel(1);
    WinAtOnce();
    way == "back key" ? PressBack() : Tap(way);
    AwaitMap();
    stars = std::min(stars + 1, 3);
    EXPECT_EQ(Prefs::GetInt("playerStars"), stars);
    // REPLAY opens the level's window by itself; after the other ways out, the next round has to
    // open it from the map.
    if (way != "REPLAY") OpenLevel(1);
  }
  EXPECT_EQ(Prefs::GetInt("Coins"), 3 * 1500 + 300);
}

TEST_F(MainRoad, QuittingOnTheVictoryScreenKeepsTheStar) {
  EnterLevel(1);
  WinAtOnce();
  // Reopens with the victory screen still up, so the star and the coins must be stored before the
  // player leaves it.
  Reopen();
  ReachMap();
  EXPECT_EQ(Prefs::GetInt("playerStars"), 1);
  EXPECT_EQ(Prefs::GetInt("Coins"), 1500);
}

TEST_F(MainRoad, TheShopOverAResultOrTheMapLeadsBackThere) {
  EnterLevel(1);
  WinAtOnce();
  // Opens the shop over whatever is showing and closes it with the back key. The taps that follow
  // each visit prove that the screen below is usable again.
  const auto visitShop = [this] {
    Tap("setCoinShop");
    game->Run(0.5F);
    PressBack();
    game->Run(0.5F);
  };
  visitShop();
  Tap("CONTINUE");
  AwaitMap();
  visitShop();
  OpenLevel(2);
  StartLevel(2);
  LoseAtOnce();
  visitShop();
  Tap("BACK");
  AwaitMap();
  PressBack();
  AwaitScene("Main");
  EXPECT_EQ(Prefs::GetInt("playerStars"), 1);
  EXPECT_EQ(Prefs::GetInt("Coins"), 1500);
}

TEST_F(MainRoad, TheGarageAndTheWheelLeadBackToTheMapAfterAWin) {
  Prefs::SetInt("LevelCompleted", 2);  // Opens the wheel.
  ReachMap();
  int stars = 0;
  for (const char* way : {"showGarage", "showSpinWheel"}) {
    SCOPED_TRACE(way);
    OpenLevel(1);
    StartLevel(1);
    WinAtOnce();
    Tap("CONTINUE");
    AwaitMap();
    Tap(way);
    AwaitScene("Main");
    game->Run(1);
    AwaitMap();
    // One win a round: 1 star after the garage, 2 after the wheel.
    EXPECT_EQ(Prefs::GetInt("playerStars"), ++stars);
  }
}

TEST_F(MainRoad, TheBackKeyLeavesOneScreenAtATime) {
  ReachMap();
  OpenLevel(1);
  Tap("CHANGE");
  AwaitText("MAX");
  game->Run(0.3F);
  EXPECT_THAT(AuditScreen(), IsEmpty());
  // Three presses peel off three layers: the ship choice, the level's window, then the map itself.
  PressBack();
  EXPECT_TRUE(Driver::FindButton("OnClick_StartBeforePlay"));
  PressBack();
  EXPECT_TRUE(Driver::FindButton(LevelPath(1)));
  PressBack();
  AwaitScene("Main");
}

TEST_F(MainRoad, BoostersThatNeverSawABattleComeBackOnce) {
  Prefs::SetInt("LevelCompleted", 2);  // Opens the wheel.
  for (const std::string way : {"OnClickExit", "back key", "showGarage", "showSpinWheel", "quit"}) {
    SCOPED_TRACE(way);
    ReachMap();
    // Also guards the round before: a booster handed back twice would show up here as 2.
    ExpectBoosters(1);
    OpenLevel(1);
    ReserveAllBoosters();
    ExpectBoosters(0);
    // For "quit" the game is reopened with the boosters still reserved, so the next launch has to
    // return them. The other ways return them on reaching the menu, and the launch after that must
    // not add a second one.
    if (way != "quit") {
      Tap("OnClick_BackBeforePlay");
      way == "back key" ? PressBack() : Tap(way);
      AwaitScene("Main");
      game->Run(1);
      ExpectBoosters(1);
      EXPECT_EQ(FindAllOfType<TrackingSceneController>().size(), 1U);
    }
    Reopen();
    ExpectBoosters(1);
  }
}

TEST_F(MainRoad, AnExtraLifeAlsoBuysOneContinue) {
  ReachMap();
  OpenLevel(1);
  Tap("Extra life");
  StartLevel(1);
  LoseAtOnce();
  Tap("FIGHT ON");
  game->Run(0.5F);
  // Continuing means more than hiding the defeat: the gun, the enemies and the pause button must
  // all work again.
  EXPECT_FALSE(Driver::Shows("DEFEAT"));
  EXPECT_TRUE(Player::instance->StypeGun.at(0)->IsActive());
  EXPECT_TRUE(*MoveEnemy::isEnemyActive);
  EXPECT_TRUE(Driver::FindButton("PauseGame"));

  // The second defeat in the same battle must offer a replay but no further continue.
  LoseAtOnce();
  EXPECT_TRUE(Driver::FindButton("REPLAY"));
  EXPECT_FALSE(Driver::FindButton("FIGHT ON"));
}

TEST_F(MainRoad, WithoutAnExtraLifeAWholeVideoContinuesOnce) {
  EnterLevel(1);
  LoseAtOnce();
  Tap("REJOIN");
  game->Run(1);
  // The back key cuts the first video short after a second. That must neither continue the battle
  // nor use up the offer, so REJOIN is tapped again and this time left to run.
  PressBack();
  Tap("REJOIN", 15);
  game->Run(4);
  EXPECT_FALSE(Driver::Shows("DEFEAT"));
  EXPECT_TRUE(Driver::ShipPosition() && Driver::FindButton("PauseGame")) << Situation();
  // The battle must be back at full speed, not still frozen or slowed.
  EXPECT_EQ(Time::scale, 1);

  LoseAtOnce();
  EXPECT_FALSE(Driver::FindButton("REJOIN"));
}

TEST_F(MainRoad, AStartShipIsChosenUndoneAndSpent) {
  Prefs::SetInt("Inventory_startShip1", 0);
  Prefs::SetInt("Inventory_startShip3", 2);
  ReachMap();
  OpenLevel(1);
  Tap("CHANGE");
  // Ship 1 has no stock, so tapping it leaves the choice at -1. Ship 3 is chosen, undone by a
  // second tap, which stores 0 and not -1, and chosen again.
  for (const auto& [ship, chosen] : {std::pair(1, -1), {3, 3}, {3, 0}, {3, 3}}) {
    Tap(fmt::format("ships/ship{}", ship));
    EXPECT_EQ(Prefs::GetInt("Invedntory_selectedShip"), chosen);
  }
  // Two ships in stock less the chosen one gives the 1 on the label. The stored count is read
  // after the start and has then dropped from 2 to 1 as well.
  EXPECT_EQ(Driver::FindButton("ships/ship3")->label, "Manta 1");
  Tap("DONE");
  StartLevel(1);
  EXPECT_EQ(Player::instance->actualShip, 3);
  EXPECT_EQ(Prefs::GetInt("Inventory_startShip3"), 1);
}

}  // namespace
}  // namespace ember
