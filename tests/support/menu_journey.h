#pragma once

#include <utility>

#include "battle/game_state.h"
#include "menu/setup.h"
#include "support/journey.h"

namespace ember {

/// A journey through the menus of a player for whom every mode is open.
class MenuJourney : public Journey {
 protected:
  using StatePair = std::pair<GameState, GameState>;
  static constexpr StatePair kHome{GameState::HomeScene, GameState::HomeScene};

  MenuJourney() { Prefs::SetInt("LevelCompleted", 100); }

  void Launch() {
    game->Start();
    Settle();
  }
  /// Long enough for every delayed step of the controller.
  void Settle() { game->Run(1.5F); }
  void Open(std::string_view button) {
    Tap(button);
    Settle();
  }
  void PressBack() {
    game->Key("back");
    Settle();
  }

  static StatePair States() { return {TrackingSceneController::State(), TrackingSceneController::Previous()}; }
  static setup& Menu() { return *setup::instance; }

  /// The whole home screen is back, and nothing is left of any other.
  static void ExpectHome() {
    EXPECT_EQ(States(), kHome) << Situation();
    for (const char* button : {"/home/content/start/adventure", "/home/DownDoc/garage", "/home/DownDoc/skills",
                               "/home/content/options", "/Header/coins", "/Header/profile"}) {
      EXPECT_TRUE(Driver::FindButton(button)) << button << " in " << Situation();
    }
    EXPECT_TRUE(Find("/fleet"));
  }
};

}  // namespace ember
