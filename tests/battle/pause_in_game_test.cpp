/*
 * Opens the pause panel in battles of different modes and checks where its buttons lead and which
 * of them are shown. Pause goes through the same PlayScenes call in each test, and leaving is
 * judged by the stored menu message, the time scale and the scene that follows.
 */
#include "battle/pause_in_game.h"

#include "battle/play_scenes.h"
#include "menu/setup.h"
#include "platform/prefs.h"
#include "support/directed_battle_test.h"

namespace ember {
namespace {

class PauseTest : public DirectedBattleTest {
 protected:
  // The step gives the panel a frame to appear before it is looked up and dereferenced, so a
  // battle must have begun. The reference is good only while that panel exists.
  PauseInGame& Pause() {
    PlayScenes::instance->PauseGame();
    Step();
    return *FindOfType<PauseInGame>();
  }
};

TEST_F(PauseTest, HomeLeadsToTheMenuThatTheBattleCameFrom) {
  const std::pair<GameState, const char*> messages[] = {
      {GameState::EndlessScene, "StartGameMenu"},  {GameState::BossGame, "StartBossMenu"},
      {GameState::tryShip, "StartGarage"},         {GameState::tryDrone, "StartDroneGarage"},
      {GameState::tryShield, "StartShieldGarage"}, {GameState::PvP, "PVPMenu"}};
  for (const auto& [state, message] : messages) {
    Begin(state, kTiers);
    Pause().OnClick_Home();
    EXPECT_EQ(Prefs::GetString("MenuMessage"), message);
    // Time and the pause flag must be back to normal at once, before the steps in which the menu
    // scene loads.
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(*PlayScenes::CheckPaused, 0);
    Step(5);
    EXPECT_EQ(Scenes::Name(), "Main");
  }
}

TEST_F(PauseTest, EachWayOutIsNamedByTheScreenThatItLeadsTo) {
  const std::pair<GameState, const char*> places[] = {
      {GameState::AdventureScene, "MAP"}, {GameState::EndlessScene, "MODES"}, {GameState::BossGame, "BOSSES"},
      {GameState::tryShip, "GARAGE"},     {GameState::tryShield, "GARAGE"},   {GameState::PvP, "VERSUS"}};
  for (const auto& [state, place] : places) {
    Begin(state, kTiers);
    Pause();
    EXPECT_TRUE(Shows("HOME")) << static_cast<int>(state);
    EXPECT_TRUE(Shows(place)) << static_cast<int>(state);
  }
}

TEST_F(PauseTest, AWayOutThatWouldAlsoLeadHomeIsHidden) {
  Begin(GameState::QuickBattleGame, kTiers);
  Pause();
  EXPECT_TRUE(Shows("HOME"));
  for (const char* place : {"MAP", "MODES", "BOSSES", "GARAGE", "VERSUS"}) EXPECT_FALSE(Shows(place)) << place;
  Pause().OnClick_Resume();
  Pause();
  // Seeing RESUME proves that the panel is open again; without that, the missing MAP would prove
  // nothing.
  EXPECT_TRUE(Shows("RESUME"));
  EXPECT_FALSE(Shows("MAP"));
}

TEST_F(PauseTest, ALevelThatWasNotStartedFromTheMapKeepsItsStars) {
  // The level holds 2 stars and the saved number is 1, so a Home that wrote the saved value back
  // would show up as a loss.
  Prefs::SetInt("adventure_Level0", 2);
  Prefs::SetInt("AdventureSavedStageName", 0);
  Prefs::SetInt("AdventureSavedStarNumber", 1);
  BeginAdventure();
  Pause().OnClick_Home();
  EXPECT_EQ(Prefs::GetInt("adventure_Level0"), 2);
  EXPECT_EQ(*setup::asyncSceneName, "Map_Level");
  EXPECT_EQ(TrackingSceneController::State(), GameState::BeforeStart);
}

}  // namespace
}  // namespace ember
