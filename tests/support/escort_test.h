#pragma once

#include "arsenal/drones/drone.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/shields/shield.h"
#include "battle/player/press_button.h"
#include "enemies/move_enemy.h"
#include "enemies/shots/enemy_projectile.h"
#include "support/ship_test.h"

namespace ember {

/// An empty sky in which the ship holds its fire, so that only its drones and shields act.
class EscortTest : public ShipTest {
 protected:
  static constexpr float kHealth = 20000;
  static constexpr int kKinds = 10;
  static constexpr int kTopLevel = 12;

  void Launch() {
    ShipTest::Launch();
    Destroy(Ref(Find("supplies")));
    // The button would raise a shield of its own as soon as one of these ends.
    pressButton::instance->timeUntilShieldActivation = 10000;
    Ship().hideActualShip();
    game->Run(1);
  }

  static shipData& DroneRecord(int number) { return Template(fmt::format("drones/drone{}", number)).Get<shipData>(); }
  static shipData& ShieldRecord(int number) {
    return Template(fmt::format("shields/shield{}", number)).Get<shipData>();
  }

  static Drone& MakeDrone(int number, int level = 1) {
    Prefs::SetInt(DroneRecord(number).DroneLevelKey(), level);
    return Instantiate(DroneRecord(number).object()).Get<Drone>();
  }
  static Shield& MakeShield(int number, int level = 1) {
    Prefs::SetInt(ShieldRecord(number).ShieldLevelKey(), level);
    Player::CurrentShip->actualShield = number;
    return Instantiate(ShieldRecord(number).object(), Near({})).Get<Shield>();
  }

  /// Puts an object that is described in YAML into the scene.
  Object& Make(const std::string& yaml) {
    const std::string name = fmt::format("made{}", ++made_);
    Content::AddFile("templates/" + name, yaml);
    return Instantiate(Template(name));
  }

  static Vec3 Near(Vec2 offsetFromShip) { return WithZ(Vec2(Ship().object().Position()) + offsetFromShip); }

  MoveEnemy& Enemy(Vec2 offsetFromShip, Vec2 size = {0.4F, 0.4F}) {
    const Vec3 at = Near(offsetFromShip);
    return Make(fmt::format("{{at: [{}, {}], tag: enemy, layer: enemy, BoxCollider: {{size: [{}, {}]}}, "
                            "MoveEnemy: {{Heath: {}, standby: true}}}}",
                            at.x, at.y, size.x, size.y, kHealth))
        .Get<MoveEnemy>();
  }
  static float Lost(const MoveEnemy& enemy) { return kHealth - enemy.Heath; }

  /// An enemy shot that falls straight down.
  static Ref<Object> Shot(Vec2 offsetFromShip, float speed = 0) {
    const Vec3 start = Near(offsetFromShip);
    return BulletEnemy::Fire(Template("enemy_shots/orb"), start, start - Vec3{0, 30, 0}, speed).object();
  }
  static bool IsGone(const Ref<Object>& object) { return !object || !object->IsActive(); }

 private:
  int made_ = 0;
};

}  // namespace ember
