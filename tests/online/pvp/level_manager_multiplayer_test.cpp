/*
 * Checks how a match is put together: which waves are drawn and how much health they get, and how
 * strong the computer opponent is at each level. The director stays inactive and GenerateWaves is
 * called by hand. Draws and wave times are random, so the latter are checked against a range.
 */
#include "online/pvp/level_manager_multiplayer.h"

#include <gmock/gmock.h>

#include "enemies/waves/spawn_chicken.h"
#include "engine/core.h"
#include "online/pvp/opponents/pvp_ai_player.h"
#include "online/pvp/pvp_wave_data.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using MatchWavesTest = EngineTest;

TEST_F(MatchWavesTest, DrawsByTheRulesAndSkipsWhatCannotBeDrawn) {
  auto& director = Make(R"(
active: false
LevelManagerMultiplayer:
  normalPool1: [a, b]
  bossPool1: [boss]
  rules:
    sections:
      - {healthMultiplier: 1.5, waves: [{pool: 1}, {pool: 1}, {pool: 1}]}
      - {healthMultiplier: 2, waves: [{pool: 2}, {isBoss: true}, {isBoss: true}]}
children:
  "<item>": {repeat: [a, b, boss], PvpWaveData: {}}
)")
                       .Get<LevelManagerMultiplayer>();
  director.rules.sections[0].waves.push_back({.pool = 9});
  director.GenerateWaves();
  std::vector<std::string> drawn(director.Waves.size());
  std::ranges::transform(director.Waves, drawn.begin(), [](const auto& wave) {
    return fmt::format("{} {}", wave.waveObject->Name(), wave.healthMultiplier);
  });
  // Health grows by the place in the section: 1.5 gives 1, 1.5 and 2.25. The unfilled pool 2 is
  // skipped but keeps its place, so the bosses begin at 2 and not at 1.
  EXPECT_THAT(drawn, testing::ElementsAre("b 1", "a 1.5", "b 2.25", "boss 2", "boss 4"));
}

TEST_F(MatchWavesTest, AWaveIsAlwaysScaledFromItsStoredHealth) {
  Object& wave = Make("{base: waves/moth_lines, with: {strength: 3}, PvpWaveData: {}}");
  const SpawnChicken& spawner = *wave.InChildren<SpawnChicken>(true);
  ASSERT_EQ(spawner.HeathChicken, 3);
  // The figures fit a base of 9 with halves rounded to even: 4.5 becomes 4 and 13.5 becomes 14.
  // Scaling the previous result instead would turn 4 into 6.
  for (const auto& [multiplier, health] : {std::pair(0.5F, 4), {1.5F, 14}, {1.0F, 9}}) {
    wave.Get<PvpWaveData>().SetHealth(multiplier);
    wave.SetActive(true);
    Step();
    EXPECT_EQ(spawner.HeathChicken, health);
    wave.SetActive(false);
  }
}

TEST_F(MatchWavesTest, TheComputersStrengthFollowsItsLevel) {
  const auto table = ReadData<PvpDifficultyData>("tables/pvp/difficulty");
  // Comparing addresses shows that levels outside 0 to 20 lead to the end entries themselves.
  EXPECT_EQ(&table.GetDifficulty(25), &table.difficulties.at(20));
  EXPECT_EQ(&table.GetDifficulty(-3), &table.difficulties.at(0));
  EXPECT_EQ(table.GetDifficultyLevel(0.51F), 11);
  for (const auto& [level, ship] : {std::pair(-1, 3), {3, 3}, {10, 5}, {12, 6}, {15, 7}, {21, 9}}) {
    EXPECT_EQ(PvpAiPlayer::GetBestShip(level, 20), ship) << level;
  }
  // The spread is 0.15 of the 55 between the limits, so 4.125 to either side. The centre moves
  // from 60 - 4.125 to 5 + 4.125, which keeps the times within 5 and 60.
  for (const auto& [speed, centre] : {std::pair(0.0F, 55.875), {0.5F, 32.5}, {1.0F, 9.125}}) {
    for (int i = 0; i < 50; ++i) EXPECT_NEAR(PvpAiPlayer::GenerateWaveTime(5, 60, speed, 0.15F), centre, 4.126);
  }
}

}  // namespace
}  // namespace ember
