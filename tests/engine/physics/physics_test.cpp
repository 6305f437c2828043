/*
 * Builds colliders from YAML and queries them by point, circle, box, ray and sweep, comparing the
 * answers with distances worked out by hand. The last test needs no scene: it seeds the generator
 * and checks Shape::Sweep against Shape::Overlaps on random pairs, so a failing index can be
 * reproduced.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, CollidersFollowScaleAndRotationAtOnce) {
  Object& beam = Make("BoxCollider: {size: [2, 0.2], offset: [1, 0]}");
  // The box spans 0 to 2 along its own x axis, so the scale puts its far end 4 units from the
  // origin, between the probes at 3.9 and 4.1. The turned beam's axis passes 1.41 from (2, 0);
  // less half its thickness that leaves 1.31, out of reach for a radius of 1.2.
  beam.SetLocalScale({2, 1});
  beam.SetAngle(45);
  EXPECT_EQ(Physics::OverlapPoint(Direction(45) * 3.9F).size(), 1U);
  EXPECT_THAT(Physics::OverlapPoint(Direction(45) * 4.1F), IsEmpty());
  EXPECT_THAT(Physics::OverlapCircle({2, 0}, 1.2F), IsEmpty());
  EXPECT_THAT(Physics::OverlapBox({2, 0}, {4, 0.1F}, 45), IsEmpty());
  EXPECT_EQ(Physics::OverlapBox({2, 0}, {4, 0.1F}, -45).size(), 1U);

  beam.SetActive(false);
  // The larger absolute factor scales the radius, here to 3, so a mirrored circle still reaches
  // 2.9 along the axis whose factor is 1.
  Make("CircleCollider: {radius: 1}").SetLocalScale({-3, 1});
  EXPECT_EQ(Physics::OverlapPoint({0, 2.9F}).size(), 1U);
}

TEST_F(PhysicsTest, CastsAnswerNearestFirstOnTheChosenLayers) {
  const auto place = [&](const std::string& yaml, Vec2 at) {
    Object& object = Make(yaml);
    object.SetPosition(at);
    return Ref(object.Get<Collider>());
  };
  const auto far = place("{layer: enemy, BoxCollider: {}}", {0.6F, 5});
  const auto near = place("{layer: enemy, CircleCollider: {}}", {0, 2});
  const auto around = place("{layer: enemy, CircleCollider: {}}", {0, 0});
  place("{layer: enemy, CircleCollider: {}}", {0, 9});
  place("{layer: enemy, CircleCollider: {}}", {0, -1});
  place("{layer: pickup, CircleCollider: {}}", {0, 1});

  const auto hit = [](Ref<Collider> collider, float distance) {
    return testing::FieldsAre(collider, testing::FloatNear(distance, 0.02F), testing::_);
  };
  const LayerMask enemies = Layers::Mask({"enemy"});
  // Distances count in units although the direction has length 3. The near circle is met at 2 -
  // 0.5 - 0.25 = 1.25, the box at its corner (0.1, 4.5), hence 4.27. The circle at y 9 would need
  // 8.25, more than the 8 allowed.
  EXPECT_THAT(Physics::CircleCast({}, 0.25F, {0, 3}, 8, enemies),
              ElementsAre(hit(around, 0), hit(near, 1.25F), hit(far, 4.27F)));
  EXPECT_THAT(Physics::RayCast({}, {0, 1}, 8, enemies), ElementsAre(hit(around, 0), hit(near, 1.5F)));
  EXPECT_THAT(Physics::CircleCast({}, 0.25F, {}, 0, enemies), ElementsAre(hit(around, 0)));
}

// Box2D aborts on input that it dislikes, and a flattened or vanished shape is common while things grow.
TEST(ShapeTest, SweepsAgreeWithOverlapsAlsoForFlattenedShapes) {
  Random::Seed(1);
  // Yields 0, 0.5, 1 or 1.5, so zero radii, zero sides and zero travel come up often.
  const auto length = [] { return static_cast<float>(Random::Int(0, 4)) / 2; };
  for (int i = 0; i < 5000; ++i) {
    const Vec2 at{length(), length()};
    const Shape target =
        i % 2 ? Shape::Circle(at, length()) : Shape::Rectangle(at, {length(), length()}, length() * 90);
    const Shape mover = Shape::Circle({length() - 2, length()}, length());
    const Vec2 travel{length() * 2, length() - 1};
    const std::optional<float> share = mover.Sweep(travel, target);
    // A hit is the share of the travel at first contact, so a mover placed there and widened by
    // 0.03 must overlap. A miss is sampled halfway with a narrowed mover, which needs a radius
    // above zero.
    if (share) {
      ASSERT_TRUE(Shape::Circle(mover.centre + travel * *share, mover.radius + 0.03F).Overlaps(target)) << i;
    } else if (mover.radius > 0) {
      ASSERT_FALSE(Shape::Circle(mover.centre + travel / 2.0F, mover.radius - 0.03F).Overlaps(target)) << i;
    }
  }
}

}  // namespace
}  // namespace ember
