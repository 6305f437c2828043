/*
 * Draws every number from one 64-bit state, so the order and count of draws decide all later
 * results.
 */
#include "engine/math/random.h"

namespace ember {

/// SplitMix64, which gives the same numbers with every compiler and library.
uint32_t Random::Next() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int Random::Int(int from, int to) {
  if (to <= from) return from;
  const auto span = static_cast<uint64_t>(int64_t{to} - from);
  // Scales 32 random bits to the span without a division: for `Int(0, 6)`, a draw of 0x80000000
  // gives 3.
  return static_cast<int>(from + static_cast<int64_t>(Next() * span >> 32));
}

float Random::Value() {
  constexpr float kLargest = (1 << 24) - 1;
  return static_cast<float>(Next() >> 8) / kLargest;
}

Vec2 Random::InsideUnitCircle() {
  // The root spreads points evenly over the area; a plain `Value()` would crowd the centre.
  const float radius = std::sqrt(Value());
  return Direction(Float(0, 360)) * radius;
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (SquaredLength(point) <= 1) return point;
  }
}

}  // namespace ember
