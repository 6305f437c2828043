#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

/// The screen or the kind of battle that the player is in. The numbers are fixed.
enum class GameState {
  HomeScene,
  AdventureScene,  ///< The level map and its battles.
  EndlessScene,    ///< Survival and quick battle.
  BeforeStart,
  SettingPopup,
  tryShip,
  Garage,
  GarageSkin,
  Shop,
  SpinWheel,
  gameSkillWheel,
  gameUI,
  PvP,
  PvPMenu,
  GameMenu,
  BossMenu,
  BossGame,
  tryDrone,
  tryShield,
  CreditsPopup,
  Profile,
  QuickBattleMenu,
  QuickBattleGame,
};
constexpr const char* EnumNames(GameState) {
  return "HomeScene AdventureScene EndlessScene BeforeStart SettingPopup tryShip Garage GarageSkin Shop SpinWheel "
         "gameSkillWheel gameUI PvP PvPMenu GameMenu BossMenu BossGame tryDrone tryShield CreditsPopup Profile "
         "QuickBattleMenu QuickBattleGame";
}

constexpr bool IsTestFlight(GameState state) {
  return state == GameState::tryShip || state == GameState::tryDrone || state == GameState::tryShield;
}

/// The kind of a scene, as its name tells it.
enum class SceneID {
  Other = -1,
  Main,
  AdventureSelector,
  Adventure,
  Survival,
  QuickBattle,
  TryShip,
  TryDrone,
  TryShield,
  Boss,
  Multiplayer,
};

/// Holds the present state, and the one that "back" returns to, across scenes. The first tracker stays.
class TrackingSceneController : public Component {
 public:
  static constexpr const char* kTemplate = "TrackingScene";

  static Ref<TrackingSceneController> Instance() { return THIS; }
  static SceneID Scene();
  static SceneID Classify(std::string_view sceneName);
  /// `HomeScene` while there is no tracker.
  static GameState State() { return THIS ? THIS->gameState : GameState::HomeScene; }
  static GameState Previous() { return THIS ? THIS->preGameState : GameState::HomeScene; }
  /// The test flight under way: by the state, or else by the scene, since a screen opened over the flight may have
  /// written a state of its own. None outside test flights.
  static std::optional<GameState> TestFlight();
  /// Writes the pair, if there is a tracker.
  static void Set(GameState state, GameState previous);

  void OnCreate() override;

  static inline Single<TrackingSceneController> THIS;
  GameState gameState = GameState::HomeScene;
  GameState preGameState = GameState::HomeScene;
};

}  // namespace ember
