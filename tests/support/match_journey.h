#pragma once

#include "battle/game_manager_behavior.h"
#include "battle/player/player.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/opponents/pvp_opponent.h"
#include "platform/prefs.h"
#include "support/road.h"

namespace ember {

/// A journey from the home screen through the lobby into a one-to-one match.
class MatchJourney : public Road {
 protected:
  static constexpr float kLongestLobby = 30;

  /// As a player who has come far enough for the mode to be open.
  void OpenVersus(const std::string& name = "Ada") {
    Prefs::SetString("UserName", name);
    Prefs::SetInt("LevelCompleted", 104);
    ReachHome();
    Tap("VERSUS");
  }

  void AwaitMatch(std::string_view scene = "MultiPlayer") {
    AwaitScene(scene, kLongestLobby);
    game->Run(0.5F);
  }

  void EnterMatch(const std::string& name = "Ada") {
    OpenVersus(name);
    Tap("skirmish");
    AwaitMatch();
  }

  void LoseAllLives() {
    const auto hitUntilDead = [] {
      Ship().TakeHit();
      return Ship().IsDead();
    };
    game->RunUntil(hitUntilDead, 30);
  }

  static Player& Ship() { return *Player::instance; }
  static PvpOpponent& Rival() { return dynamic_cast<PvpOpponent&>(*GameManagerBehavior::Instance->PvpPlayers().at(1)); }
  static LevelManagerMultiplayer& Director() { return *LevelManagerMultiplayer::Instance; }
};

}  // namespace ember
