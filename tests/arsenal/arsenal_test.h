/*
 * Sets up a bare scene for weapon tests, in which the game manager is inactive but can be found
 * through its Instance. Tests place targets with Enemy and read the damage from Lost.
 */
#pragma once

#include "battle/game_manager_behavior.h"
#include "enemies/move_enemy.h"
#include "support/engine_test.h"

namespace ember {

/// An empty sky, with a game manager that does nothing but answer.
class ArsenalTest : public EngineTest {
 protected:
  static constexpr float kHealth = 1000;

  ArsenalTest() {
    Object& manager = Make("{name: GameManager, active: false}");
    GameManagerBehavior::Instance.Claim(manager.Add<GameManagerBehavior>());
    Define("test/ahead", "CasterPatternSimple: {levels: [{casterVectors: [[0, 0, 0]]}]}");
  }

  MoveEnemy& Enemy(Vec2 at, std::string_view tag = "enemy") {
    return Make(fmt::format("{{at: [{}, {}], tag: {}, layer: enemy, CircleCollider: {{radius: 0.2}}, "
                            "MoveEnemy: {{Heath: {}, standby: true}}}}",
                            at.x, at.y, tag, kHealth))
        .Get<MoveEnemy>();
  }
  // Measured from kHealth, so a Heath that the test sets itself counts as lost too.
  static float Lost(const MoveEnemy& enemy) { return kHealth - enemy.Heath; }
};

}  // namespace ember
