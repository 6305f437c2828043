/*
 * Starts the game with chosen saved values and checks what the level map makes of them: the level
 * it opens at, the values it repairs, the boosters it hands back and the developer tools it shows.
 * The saved values must be written before the map opens, as each test looks at the state found
 * after that.
 */
#include "support/road.h"

namespace ember {
namespace {

using LevelMap = Road;

TEST_F(LevelMap, OpensAtTheFurthestLevelWhateverIsStored) {
  // The furthest level is one above the completed one, held between 1 and 104: 52 opens 53, while
  // -4 opens 1 and 900 opens 104.
  for (const auto& [completed, furthest] :
       {std::pair(-4, 1), {2, 3}, {7, 8}, {52, 53}, {96, 97}, {104, 104}, {900, 104}}) {
    SCOPED_TRACE(completed);
    Prefs::SetInt("LevelCompleted", completed);
    game->Start("Map_level", GameState::AdventureScene);
    game->Step(3);
    EXPECT_FALSE(Driver::FindButton(LevelPath(furthest + 1)));
    OpenLevel(furthest);
    // The saved stage counts from 0, so opening level 3 stores 2.
    EXPECT_EQ(Prefs::GetInt("AdventureSavedStageName"), furthest - 1);
    Reopen();
  }
}

TEST_F(LevelMap, SurvivesADamagedSave) {
  for (const char* key : {"adventure_Level0", "Level", "selectBooster", "Invedntory_selectedShip"})
    Prefs::SetInt(key, 777);
  Prefs::SetInt("adventure_Level1", -5);
  ReachMap();
  // The 777 stars of one level count as 3 and the -5 of the other as none, so the sum is 3.
  EXPECT_EQ(Prefs::GetInt("playerStars"), 3);
  EXPECT_EQ(Prefs::GetInt("selectBooster"), 0);
  // Repaired numbers are not enough: the first level must still open and start.
  OpenLevel(1);
  StartLevel(1);
}

TEST_F(LevelMap, ReturnsWhatAKilledGameHadReservedAndReservesTheGift) {
  Prefs::SetInt("Inventory_Bomb", 0);
  Prefs::SetInt("Inventory_Bomb_Active", 1);
  Prefs::SetInt("Booster_Reserved", 1);
  Prefs::SetInt("Inventory_extraLife", 0);
  Prefs::SetInt("BoughtItem", 3);
  Prefs::SetInt("selectBooster", 5);
  ReachMap();
  // The bomb in use goes back into the stock, which rises from 0 to 1 as its active mark falls to
  // 0. The shield goes the other way: it is marked active while its stock stays at 0.
  EXPECT_EQ(Prefs::GetInt("Inventory_Bomb"), 1);
  EXPECT_EQ(Prefs::GetInt("Inventory_Bomb_Active"), 0);
  EXPECT_EQ(Prefs::GetInt("Inventory_extraLife"), 1);
  EXPECT_EQ(Prefs::GetInt("Inventory_Shield"), 0);
  EXPECT_EQ(Prefs::GetInt("Inventory_Shield_Active"), 1);
}

TEST_F(LevelMap, FreeCoinsAndTheLevelJumpNeedTheDeveloperSwitch) {
  ReachMap();
  EXPECT_FALSE(Driver::FindButton("goSelectedLevel"));
  OpenLevel(1);
  // Half a second passes with the level open, so the shop button is not merely missing because it
  // was looked for too early.
  game->Run(0.5F);
  EXPECT_FALSE(Driver::FindButton("BP_ShowShop"));

  UseSettings("cheats: true\n");
  // The map is entered again, now with the cheats switched on, before the two buttons are looked
  // for.
  ReachMap();
  Tap("goSelectedLevel");
  Tap("BP_ShowShop");
  Tap("Buy2_12000Coins");
  EXPECT_EQ(Prefs::GetInt("Coins"), 12000);
}

}  // namespace
}  // namespace ember
