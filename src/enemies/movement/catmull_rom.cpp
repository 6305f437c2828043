/*
 * Turns control points into a list of points along a smooth curve. Each pair of neighbours becomes
 * one Hermite segment whose tangents come from the points on either side, so segments meet without
 * a kink. The constructor for scene objects collects their positions and leaves the checks and the
 * sampling to the other one.
 */
#include "enemies/movement/catmull_rom.h"

#include <stdexcept>
#include <string>

namespace ember {
namespace {

std::vector<Vec3> PositionsOf(const std::vector<Ref<Object>>& objects) {
  std::vector<Vec3> positions;
  positions.reserve(objects.size());
  for (const Ref<Object>& object : objects) {
    if (!object) throw std::invalid_argument("Catmull Rom Error: Control points null");
    positions.push_back(object->Position());
  }
  return positions;
}

// The weights blend ends and tangents: at t = 0 just `from` is left, at t = 1 just `to`.
Vec2 Hermite(Vec2 from, Vec2 fromTangent, Vec2 to, Vec2 toTangent, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * from + (t3 - 2 * t2 + t) * fromTangent + (3 * t2 - 2 * t3) * to +
         (t3 - t2) * toTangent;
}

}  // namespace

CatmullRom::CatmullRom(const std::vector<Ref<Object>>& controlPoints, int resolution, bool closedLoop)
    : CatmullRom(PositionsOf(controlPoints), resolution, closedLoop) {}

CatmullRom::CatmullRom(const std::vector<Vec3>& controlPoints, int resolution, bool closedLoop) {
  const int count = static_cast<int>(controlPoints.size());
  if (count < 3) throw std::invalid_argument("Catmull Rom Error: Too few control points: " + std::to_string(count));
  if (resolution < 2) {
    throw std::invalid_argument("Catmull Rom Error: Resolution too small: " + std::to_string(resolution));
  }
  // An open curve repeats its end points, a closed one wraps round: with 4 points, index -1 gives
  // point 0 or point 3.
  const auto point = [&](int index) -> Vec2 {
    return controlPoints[closedLoop ? (index + count) % count : std::clamp(index, 0, count - 1)];
  };
  const int segments = closedLoop ? count : count - 1;
  splinePoints.reserve(static_cast<size_t>(segments) * resolution);
  for (int i = 0; i < segments; ++i) {
    const Vec2 fromTangent = 0.5F * (point(i + 1) - point(i - 1));
    const Vec2 toTangent = 0.5F * (point(i + 2) - point(i));
    // Only the last segment reaches its end; each other one leaves that point to the next.
    const auto steps = static_cast<float>(i == segments - 1 ? resolution - 1 : resolution);
    // With a resolution of 4, t runs 0, 1/4, 1/2, 3/4, but 0, 1/3, 2/3, 1 in the last segment.
    for (int j = 0; j < resolution; ++j) {
      splinePoints.push_back(Hermite(point(i), fromTangent, point(i + 1), toTangent, static_cast<float>(j) / steps));
    }
  }
}

}  // namespace ember
