#pragma once

#include "battle/game_state.h"

namespace ember {

/// Short hands for the tracker's pair of states. They are safe while there is no tracker.
struct Navigation {
  static GameState Current() { return TrackingSceneController::State(); }
  static GameState Previous() { return TrackingSceneController::Previous(); }
  static bool Is(GameState current, GameState previous) { return Current() == current && Previous() == previous; }
  static bool IsAtHome() { return Is(GameState::HomeScene, GameState::HomeScene); }
  static bool InvolvesAdventure() {
    return Current() == GameState::AdventureScene || Previous() == GameState::AdventureScene;
  }

  static void Set(GameState current, GameState previous) { TrackingSceneController::Set(current, previous); }
  static void SetCurrent(GameState current) { Set(current, Previous()); }
};

}  // namespace ember
