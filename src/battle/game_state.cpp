/*
 * Keeps the game's state pair in one tracker and reads the kind of a scene from its name. State,
 * Previous and Set go through THIS, which stays with the first tracker. TestFlight asks the state
 * first and falls back on Scene.
 */
#include "battle/game_state.h"

#include <cctype>

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(TrackingSceneController);

SceneID TrackingSceneController::Scene() { return Classify(Scenes::Name()); }

SceneID TrackingSceneController::Classify(std::string_view sceneName) {
  static constexpr std::pair<std::string_view, SceneID> kExactNames[] = {
      {"main", SceneID::Main},
      {"map_level", SceneID::AdventureSelector},
      {"survivalbattle", SceneID::Survival},
      {"quickbattle", SceneID::QuickBattle},
      {"tryship", SceneID::TryShip},
      {"trydrone", SceneID::TryDrone},
      {"tryshield", SceneID::TryShield},
      {"bossmode", SceneID::Boss},
  };
  std::string name(sceneName);
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  for (const auto& [exact, id] : kExactNames) {
    if (name == exact) return id;
  }
  // Only the beginning counts here, so Level12 is an adventure battle, while map_level has already
  // matched above.
  if (name.starts_with("level")) return SceneID::Adventure;
  return name.starts_with("multiplayer") ? SceneID::Multiplayer : SceneID::Other;
}

std::optional<GameState> TrackingSceneController::TestFlight() {
  if (IsTestFlight(State())) return State();
  switch (Scene()) {
    case SceneID::TryShip: return GameState::tryShip;
    case SceneID::TryDrone: return GameState::tryDrone;
    case SceneID::TryShield: return GameState::tryShield;
    default: return std::nullopt;
  }
}

void TrackingSceneController::Set(GameState state, GameState previous) {
  if (!THIS) return;
  THIS->gameState = state;
  THIS->preGameState = previous;
}

void TrackingSceneController::OnCreate() {
  // A later tracker destroys itself, and the reset below touches only its own field, not the state
  // that the first one holds.
  if (!THIS.Keep(*this)) Destroy(object());
  gameState = GameState::HomeScene;
}

}  // namespace ember
