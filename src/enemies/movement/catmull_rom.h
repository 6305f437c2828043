#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ember {

/// A smooth curve through control points, as `resolution` points for each segment. Only x and y count.
class CatmullRom {
 public:
  /// Both throw `std::invalid_argument` for fewer than three points or a resolution below 2.
  CatmullRom(const std::vector<Ref<Object>>& controlPoints, int resolution, bool closedLoop);
  CatmullRom(const std::vector<Vec3>& controlPoints, int resolution, bool closedLoop);

  const std::vector<Vec2>& GetPoints() const { return splinePoints; }

 private:
  std::vector<Vec2> splinePoints;
};

}  // namespace ember
