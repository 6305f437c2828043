/*
 * Settles overlaps and sweeps between circles and boxes with Box2D's distance and shape cast
 * routines. A shape goes in as one or four corners plus a radius, already in world coordinates,
 * which is why both transforms are the identity. Two circles are compared directly, without Box2D.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <array>

namespace ember {
namespace {

constexpr float kTouchingDistance = 1e-5F;

/// A shape as Box2D's distance routines take it. They keep a pointer to the corners.
class Hull {
 public:
  // A circle counts only its first corner, which falls on its centre because both half sides are
  // zero; the radius gives it its size.
  explicit Hull(const Shape& shape) : radius_(shape.radius), count_(shape.IsCircle() ? 1 : 4) {
    const Vec2 rising = shape.halfWidth + shape.halfHeight;
    const Vec2 falling = shape.halfWidth - shape.halfHeight;
    // Goes around the box in order: half sides of (2, 0) and (0, 1) give (-2, -1), (2, -1), (2, 1)
    // and (-2, 1), each added to the centre.
    std::ranges::transform(std::array{-rising, falling, rising, -falling}, corners_.begin(),
                           [&](Vec2 corner) { return b2Vec2(shape.centre.x + corner.x, shape.centre.y + corner.y); });
  }

  template <class Input>
  static void Fill(Input& input, const Hull& a, const Hull& b) {
    input.proxyA.Set(a.corners_.data(), a.count_, a.radius_);
    input.proxyB.Set(b.corners_.data(), b.count_, b.radius_);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
  }

 private:
  std::array<b2Vec2, 4> corners_;
  float radius_;
  int count_;
};

}  // namespace

Shape Shape::Rectangle(Vec2 centre, Vec2 size, float degrees) {
  return {centre, Rotated({size.x / 2, 0}, degrees), Rotated({0, size.y / 2}, degrees)};
}

bool Shape::Overlaps(const Shape& other) const {
  if (IsCircle() && other.IsCircle()) {
    const float reach = radius + other.radius;
    // Comparing squares spares the root. Circles that just touch count as overlapping.
    return SquaredLength(centre - other.centre) <= reach * reach;
  }
  if (!Bounds().Overlaps(other.Bounds())) return false;

  const Hull mine(*this);
  const Hull theirs(other);
  b2DistanceInput input;
  Hull::Fill(input, mine, theirs);
  input.useRadii = true;
  // Has to start zeroed, since b2Distance reads the count in it as a warm start.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < kTouchingDistance;
}

std::optional<float> Shape::Sweep(Vec2 travel, const Shape& other) const {
  if (Overlaps(other)) return 0;
  if (travel == Vec2{}) return std::nullopt;

  const Hull mine(*this);
  const Hull theirs(other);
  b2ShapeCastInput input;
  // This shape goes in second because the translation set below belongs to proxy B, while the
  // other shape stands still.
  Hull::Fill(input, theirs, mine);
  input.translationB.Set(travel.x, travel.y);
  b2ShapeCastOutput output;
  if (b2ShapeCast(&output, &input)) return output.lambda;

  // Box2D reports no hit for shapes that start within its tolerance of each other.
  Shape nudged = *this;
  nudged.centre += MoveTowards(Vec2{}, travel, 2 * b2_polygonRadius);
  if (nudged.Overlaps(other)) return 0;
  return std::nullopt;
}

}  // namespace ember
