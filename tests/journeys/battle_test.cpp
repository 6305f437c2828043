/*
 * Plays the first adventure levels in a headless game and checks a battle from start to end:
 * winning with the pilot, losing while idle, pausing, leaving for the map, sound output and
 * repeatability. The tests share one running game, which they steer through taps, keys and saved
 * preferences, and they read the outcome from the battle's manager. Preferences that a battle
 * depends on are therefore written before it starts.
 */
#include "battle/game_manager_behavior.h"
#include "battle/sound/music.h"
#include "platform/audio/speaker.h"
#include "support/road.h"

namespace ember {
namespace {

class BattleJourney : public Road {
 protected:
  void StartLevelOne() { game->Start("Level1", GameState::AdventureScene); }
  static GameManagerBehavior& Manager() { return *GameManagerBehavior::Instance; }

  /// The score, and where the ship and every enemy are.
  static std::vector<float> Positions() {
    // The list grows by two numbers for each enemy, so two lists also differ when an enemy has
    // appeared or gone, not only when something has moved.
    std::vector<float> numbers{static_cast<float>(Manager().Score()), Manager().player->Position().x};
    for (const Ref<Object>& enemy : FindAllWithTag("enemy")) {
      numbers.insert(numbers.end(), {enemy->Position().x, enemy->Position().y});
    }
    return numbers;
  }
};

TEST_F(BattleJourney, ThePilotWinsLevelOneWithANewSave) {
  StartLevelOne();
  game->SetPilot(true);
  AwaitText("LEVEL 1");
  AwaitText("Wave 1");
  AwaitText("FINAL WAVE", 150);
  ASSERT_TRUE(game->RunUntil([] { return Manager().gameOver; }, 90)) << Situation();
  ASSERT_TRUE(Manager().playerWin);
  EXPECT_GT(Manager().Score(), 0);
  EXPECT_GT(Manager().Power(), 1);
  EXPECT_TRUE(game->RunUntil([] { return Manager().player->Position().y > 7; }, 3));
}

TEST_F(BattleJourney, AnIdleShipLosesLevelOne) {
  StartLevelOne();
  ASSERT_TRUE(game->RunUntil([] { return GameManagerBehavior::IsGameOver(); }, 180)) << Situation();
  EXPECT_FALSE(Manager().playerWin);
  // The ship's position is an optional, which is empty once the ship is lost.
  EXPECT_FALSE(Driver::ShipPosition());
}

TEST_F(BattleJourney, PauseStopsAndResumesPlay) {
  StartLevelOne();
  game->Run(5);
  Tap("PlayScenes.PauseGame");
  AwaitText("PAUSED");
  const std::vector<float> paused = Positions();
  game->Run(2);
  EXPECT_EQ(Positions(), paused);
  EXPECT_FALSE(Music::IsPlaying());

  Tap("RESUME");
  game->Run(0.5F);
  EXPECT_NE(Positions(), paused);
  EXPECT_TRUE(Music::IsPlaying());
  EXPECT_FALSE(Driver::Shows("PAUSED"));

  // The same key does both: the first press pauses, giving scale 0, and the second resumes, giving
  // scale 1.
  for (const float scale : {0.0F, 1.0F}) {
    game->Key("back");
    game->Run(0.3F);
    EXPECT_EQ(Time::scale, scale);
  }
}

TEST_F(BattleJourney, HomeLeadsBackToTheMapWithTheStarsThatTheLevelHad) {
  Prefs::SetInt("LevelCompleted", 2);
  Prefs::SetInt("adventure_Level1", 1);
  EnterLevel(2);
  // Overwrites the 1 star during the battle, so that finding 1 again on the map shows that leaving
  // put the old value back.
  Prefs::SetInt("adventure_Level1", 3);
  Tap("PlayScenes.PauseGame");
  Tap("PauseInGame.OnClick_Home");
  AwaitMap();
  EXPECT_EQ(Prefs::GetInt("adventure_Level1"), 1);
  EXPECT_EQ(Time::scale, 1);
  OpenLevel(1);
  StartLevel(1);
  AwaitText("Wave 1");
}

TEST_F(BattleJourney, MusicAndEffectsAreEachHeardAndNothingClips) {
  for (const auto& [music, sound] : {std::pair{1, 0}, {0, 1}, {1, 1}, {0, 0}}) {
    Reopen();
    Prefs::SetInt("Music", music);
    Prefs::SetInt("Sound", sound);
    Speaker speaker(Speaker::Output::Loopback);
    StartLevelOne();
    game->SetPilot(true);
    float peak = 0;
    // Renders one frame of sound after each game step, which keeps the sound in pace with the game
    // for 8 seconds.
    for (int frame = 0; frame < 8 * Time::kFramesPerSecond; ++frame) {
      game->Step();
      for (const float sample : speaker.Render(Time::kFrameSeconds)) peak = std::max(peak, std::abs(sample));
    }
    EXPECT_LE(peak, 1);
    EXPECT_EQ(peak > 0.05F, music || sound) << "music " << music << ", sound " << sound << ": " << peak;
  }
}

TEST_F(BattleJourney, OneSeedGivesTheSameRunTwice) {
  std::vector<float> runs[2];
  for (std::vector<float>& run : runs) {
    // A fresh game with an emptied save gives both runs the same start, as the first would
    // otherwise leave its progress to the second.
    Reopen();
    Prefs::DeleteAll();
    StartLevelOne();
    game->SetPilot(true);
    for (int second = 0; second < 25; ++second) {
      game->Run(1);
      const std::vector<float> now = Positions();
      run.insert(run.end(), now.begin(), now.end());
    }
    // Without a score, two runs in which nothing happened would also be equal.
    EXPECT_GT(Manager().Score(), 0);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace ember
