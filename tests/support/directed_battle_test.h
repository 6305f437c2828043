#pragma once

#include <string>
#include <vector>

#include "battle/game_state.h"
#include "support/engine_test.h"

namespace ember {

class GameManagerBehavior;

/// The battle scene with bare result panels and waves that never spawn, so that a test decides when each is cleared.
class DirectedBattleTest : public EngineTest {
 protected:
  /// Starts a battle whose director has these settings. It owns the waves "a1" to "a4", and so on up to "d4", in groups
  /// "a" to "d", each of which is also a tier. "d2" and "d3" need level 20 completed.
  void Begin(GameState state, const std::string& directorSettings, const std::string& sceneName = "Level1");
  void BeginAdventure() { Begin(GameState::AdventureScene, kTiers); }
  /// Reports the present wave as spawned, and lets the director notice that nothing of it is left.
  void ClearWave();
  /// Also waits for the next wave.
  void PassWave();

  static GameManagerBehavior& Manager();
  /// The names of the waves that are on, without separator.
  static std::string ActiveWaves();
  static bool Shows(const std::string& text);

  static constexpr const char* kTiers = "normalDifficultyData: a, hardDifficultyData: b, insaneDifficultyData: c";
};

}  // namespace ember
