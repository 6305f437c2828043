#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace ember {

/// A circle or a (possibly turned or sheared) box in the world.
struct Shape {
  Vec2 centre{};
  /// From the centre to the middle of two neighbouring sides. Both are zero for a circle.
  Vec2 halfWidth{};
  Vec2 halfHeight{};
  float radius = 0;

  static Shape Circle(Vec2 centre, float radius) { return {centre, {}, {}, std::abs(radius)}; }
  static Shape Rectangle(Vec2 centre, Vec2 size, float degrees = 0);

  bool IsCircle() const { return halfWidth == Vec2{} && halfHeight == Vec2{}; }
  Box Bounds() const {
    const Vec2 reach{std::abs(halfWidth.x) + std::abs(halfHeight.x) + radius,
                     std::abs(halfWidth.y) + std::abs(halfHeight.y) + radius};
    return {centre - reach, centre + reach};
  }
  bool Overlaps(const Shape& other) const;
  /// The share (0 to 1) of `travel` after which this shape first touches `other`; 0 if it already does.
  std::optional<float> Sweep(Vec2 travel, const Shape& other) const;
};

}  // namespace ember
