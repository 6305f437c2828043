/*
 * Plays the hazard zone from the modes screen with progress preset to level 14, once through to
 * victory and once left from the pause panel. Both ways must end on the map.
 */
#include "support/journey.h"

namespace ember {
namespace {

class HazardZoneJourney : public Journey {
 protected:
  static constexpr int kOpeningLevel = 14;

  void Enter() {
    Prefs::SetInt("LevelCompleted", kOpeningLevel);
    game->Start();
    Tap("MODES");
    Tap("Main.OnClick_ExtraNehezites");
    AwaitScene("ExtraNehezites");
  }
};

TEST_F(HazardZoneJourney, IsWonForCoinsButNoStarsAndThenLeft) {
  Enter();
  // Read once the battle is up, so that only coins gained from here on count.
  const int coins = Prefs::GetInt("Coins");
  game->SetPilot(true, true);
  EXPECT_TRUE(game->RunUntil([] { return Find("warning_sign") || Find("mine"); }, 60));
  AwaitText("VICTORY", 200);
  Tap("Victory.OnClick_Back");
  game->TapButton("winWheel/skip");  // The bonus spin is offered by chance.
  AwaitScene("Map_level", 30);
  EXPECT_GT(Prefs::GetInt("Coins"), coins);
  // A win here must leave the first level's stars at 0 and progress at 14.
  EXPECT_EQ(Prefs::GetInt("adventure_Level0"), 0);
  EXPECT_EQ(Prefs::GetInt("LevelCompleted"), kOpeningLevel);
}

TEST_F(HazardZoneJourney, CanBeLeftFromThePause) {
  Enter();
  game->Run(4);
  Tap("PlayScenes.PauseGame");
  Tap("PauseInGame.OnClick_Home");
  AwaitScene("Map_level");
}

}  // namespace
}  // namespace ember
