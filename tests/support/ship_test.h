#pragma once

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager.h"
#include "battle/pickups/move_item.h"
#include "battle/player/player.h"
#include "support/journey.h"

namespace ember {

/// The real battle scene with its director switched off, so that the ship has the sky to itself.
class ShipTest : public Journey {
 protected:
  void Launch(GameState state = GameState::AdventureScene) {
    game->Start("Level1", state);
    game->Step(2);
    LevelManager::instance->object().SetActive(false);
    SetActive(Find("droppers"), false);
    game->Run(0.5F);
  }

  static Player& Ship() { return *Player::instance; }
  static GameManagerBehavior& Manager() { return *GameManagerBehavior::Instance; }

  /// Drops a template of pickups/ onto the ship.
  void Take(const std::string& pickup) {
    const Vec3 ship = Ship().object().Position();
    MoveItem::Drop(Template("pickups/" + pickup), ship, ship - Vec3{0, 9, 0});
    game->Step(3);
  }
};

}  // namespace ember
