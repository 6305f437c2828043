#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ember {

/// GLM leaves a vector without an initialiser undefined: write `Vec3 target{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265F;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline Vec3 WithZ(Vec2 point, float z = 0) { return {point.x, point.y, z}; }
inline float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// Interpolates with `t` kept within 0 to 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps a value into 0 to `length`, also a negative one.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// The shortest turn from one angle to another, -180 to 180 degrees.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

/// Steps towards a target, and lands exactly on it once it is within reach. Works for numbers and vectors.
template <class T>
T MoveTowards(const T& from, const T& to, float maxStep) {
  const float distance = glm::length(to - from);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class T>
T Normalized(const T& vector) {
  const float length = glm::length(vector);
  return length > 1e-5F ? vector / length : T{};
}

template <class T>
float SquaredLength(const T& vector) {
  return glm::dot(vector, vector);
}

/// The unit vector at an angle, counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * kRadiansToDegrees; }

inline Vec2 Rotated(Vec2 vector, float degrees) {
  const Vec2 turn = Direction(degrees);
  return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

/// An upright rectangle.
struct Box {
  Vec2 min{};
  Vec2 max{};

  static Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0F, centre + size / 2.0F}; }
  Vec2 Centre() const { return (min + max) / 2.0F; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Box& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
  }
};

/// A 2D linear map followed by a shift.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 MapPoint(Vec2 point) const { return origin + MapVector(point); }
  Affine operator*(const Affine& inner) const {
    return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
  }
  /// A map that flattens the plane has no inverse; everything then maps to zero.
  Affine Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {Vec2{}, Vec2{}, Vec2{}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
  }
};

}  // namespace ember
