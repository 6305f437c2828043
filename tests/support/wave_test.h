#pragma once

#include "battle/player/player.h"
#include "enemies/move_enemy.h"
#include "support/engine_test.h"

namespace ember {

/// A silent enemy house and a ship that neither fires nor can be hit, for watching enemies move.
class WaveTest : public EngineTest {
 protected:
  static constexpr Vec2 kShip{1, -3};

  WaveTest() : house(Make("RandomBulletEnemy: {timeSpawnBullet: 1000}")) {
    Object& ship = Object::Create("Player");
    ship.SetPosition(kShip);
    Object& dormant = Object::Create("dormant", &ship);
    dormant.SetActive(false);
    Player::instance.Claim(dormant.Add<Player>());
  }

  /// A wave of one spawner. Both arguments are the inside of a YAML map.
  static std::string WaveYaml(const std::string& spawner, const std::string& control = "") {
    return "{base: waves/parts/wave, active: true, ChickenControl: {" + control +
           "}, children: {squad: {SpawnChicken: {lastSpawnChicken: true, " + spawner + "}}}}";
  }
  /// Starts a wave in which one enemy flies to [0, 3.2], and gives that enemy once it has arrived.
  MoveEnemy& Arrive(const std::string& enemy, const std::string& path, const std::string& control = "") {
    Make(WaveYaml("HeathChicken: 5, squad: {formation: {rows: [a], centre: [0, 3.2]}, enemies: " + enemy +
                      ", path: " + path + "}",
                  control));
    EXPECT_TRUE(Reaches([] { return !Enemies().empty() && !Enemies().back()->beginMove; }, 5));
    return *Enemies().at(Enemies().size() - 1);
  }

  template <class Condition>
  bool Reaches(const Condition& condition, float seconds) {
    const double end = Time::realNow + seconds;
    while (!condition() && Time::realNow < end) Step();
    return condition();
  }
  bool Passes(const MoveEnemy& enemy, Vec2 point, float seconds) {
    return Reaches([&] { return glm::distance(Vec2(enemy.Position()), point) < 0.15F; }, seconds);
  }
  static const std::vector<Ref<MoveEnemy>>& Enemies() { return *MoveEnemy::AllEnemies; }

  static constexpr Vec2 kPlace{0, 3.2F};
  Object& house;
};

}  // namespace ember
