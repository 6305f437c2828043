#pragma once

#include "enemies/bosses/emitter/pattern_shot.h"
#include "engine/physics/physics.h"
#include "support/ship_test.h"

namespace ember {

/// An empty battle in which to set up a boss's guns. The ship cannot be hit.
class EmitterTest : public ShipTest {
 protected:
  EmitterTest() {
    Launch();
    SpareShip(true);
  }

  static void SpareShip(bool spared) {
    Physics::SuspendContacts(Layers::Index("player"), Layers::Mask({"enemy", "enemyShot"}), spared);
  }
  Object& Make(const std::string& yaml) {
    const std::string name = fmt::format("made{}", ++made_);
    Content::AddFile("templates/" + name, yaml);
    return Instantiate(Template(name));
  }
  /// A shot of that kind at [0, 2], without a controller.
  VolxPatternShot& MakeShot(std::string_view kind, std::string_view settings) {
    return Make(fmt::format("{{at: [0, 2], Volx{}Shot: {{m_bulletPrefab: bosses/bullets/orb, {}}}}}", kind, settings))
        .Get<VolxPatternShot>();
  }
  /// Oldest first.
  static std::vector<Ref<VolxBullet>> Bullets() { return FindAllOfType<VolxBullet>(); }
  static std::vector<float> OfBullets(float BulletFlight::*value) {
    std::vector<float> values;
    for (const Ref<VolxBullet>& bullet : Bullets()) values.push_back(bullet->Flight().*value);
    return values;
  }

 private:
  int made_ = 0;
};

inline auto AreNear(const std::vector<float>& expected, float tolerance = 0.01F) {
  return testing::Pointwise(testing::FloatNear(tolerance), expected);
}

}  // namespace ember
