/*
 * Flies an invulnerable ship through the whole wave library, split among parallel instances of one
 * test. Each instance picks its waves, writes a scene that lists them as a single level, and then
 * follows the game from wave to wave. Every wave must bring enemies, be cleared in time and add
 * kills. The loop relies on the level playing the waves in the order of the list, as it uses the
 * names only for its messages and records.
 */
#include <filesystem>

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager_base.h"
#include "battle/player/player.h"
#include "support/journey.h"

namespace ember {
namespace {

// Both the number of instances and the stride through the library, so each wave falls into exactly
// one share.
constexpr int kShares = 8;
constexpr int kFireLevel = 3;
constexpr float kLongestWaveSeconds = 45;

/// Each instance plays its share of the library as one long level.
class WaveLibraryJourney : public Journey, public testing::WithParamInterface<int> {
 protected:
  static std::vector<std::string> ShareOfWaves() {
    const std::vector<std::string> library = Content::List("waves", false);
    std::vector<std::string> share;
    // Of 80 waves, share 3 takes 3, 11, 19 and so on up to 75, which makes ten.
    for (size_t i = GetParam(); i < library.size(); i += kShares) {
      share.push_back(std::filesystem::path(library[i]).filename());
    }
    return share;
  }

  void StartLevel(const std::vector<std::string>& waves) {
    std::string list;
    // The comma after the last name does no harm, as a YAML list in brackets allows it.
    for (const std::string& wave : waves) list += wave + ",";
    Content::AddFile("scenes/Library",
                     fmt::format("{{base: scenes/battle/adventure, with: {{number: 1, strength: 1, "
                                 "subtitle: Library, normal: [{}], hard: <normal>, insane: <normal>}}}}",
                                 list));
    game->Start("Library", GameState::AdventureScene);
    game->SetPilot(true, true);
  }
};

TEST_P(WaveLibraryJourney, TheInvulnerablePilotClearsEachWave) {
  const std::vector<std::string> waves = ShareOfWaves();
  // Guards against an empty or shortened listing, with which the loop below would pass without
  // testing much.
  ASSERT_GE(waves.size(), 80U / kShares);
  StartLevel(waves);
  for (const std::string& wave : waves) {
    ASSERT_TRUE(game->RunUntil([] { return CountWithTag("enemy") > 0; }, 10)) << wave << " never began";
    GameManagerBehavior& manager = *GameManagerBehavior::Instance;
    // Set again for each wave, so that all of them are met with the same fire power.
    Player::instance->SetShipPower(kFireLevel);
    const double began = Time::now;
    const int kills = manager.checklucky;
    // Both conditions are needed: the screen can be empty between two groups of the same wave.
    const auto isCleared = [] { return LevelManagerBase::BaseInstance->SpawnFinished() && CountWithTag("enemy") == 0; };
    ASSERT_TRUE(game->RunUntil(isCleared, kLongestWaveSeconds)) << wave << " stalled";
    EXPECT_GT(manager.checklucky, kills) << wave;
    RecordProperty(wave, fmt::format("{:.1f} s, {} kills", Time::now - began, manager.checklucky - kills));
  }
  EXPECT_TRUE(game->RunUntil([] { return GameManagerBehavior::Instance->playerWin; }, 10));
}

INSTANTIATE_TEST_SUITE_P(Shares, WaveLibraryJourney, testing::Range(0, kShares));

}  // namespace
}  // namespace ember
