#pragma once

#include <span>

#include "engine/math/vector.h"

namespace ember {

/// One row of a volley pattern: shots that share a gun and differ in their direction.
struct Salvo {
  enum class Kind {
    Fan,        ///< A shot for each point.
    Unhurried,  ///< A fan that keeps the speed of the shot's template.
    AtShip,     ///< One shot that leads to the ship's side; `lead` lifts its aim.
    Steep,      ///< One shot towards the ship, steeper than the straight line.
    Homing,
    Sweep,  ///< A fan whose shots follow one another, `lead` seconds apart. It ends the turn by itself.
  };
  /// What a point's gain adds to the shot's speed.
  enum class Gain { None, PerVolley, ShareOfSpeed };

  /// 1 to 18.
  int pattern = 0;
  Kind kind = Kind::Fan;
  Vec2 gun{};
  /// The boss's height is added to the gun's, which bends the volley as the boss moves up and down.
  bool risesWithBoss = false;
  std::span<const Vec2> points;
  float lead = 0;
  /// Multiplies the points' y.
  float stretch = 1;
  Gain gain = Gain::None;
  /// One for each point; without any, each has 1.
  std::span<const float> gains;
  /// Take the place of `points` in the first volley of a turn.
  std::span<const Vec2> firstPoints;
};

inline constexpr int kVolleyPatterns = 18;

/// The rows of all patterns, in the order of firing.
std::span<const Salvo> Salvos();

}  // namespace ember
