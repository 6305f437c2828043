#pragma once

#include "engine/render/ribbon.h"

namespace ember {

/// A ribbon through given points: a beam, a bolt of lightning, a chain.
class Line : public Ribbon {
 public:
  static void Describe(Schema<Line>& schema);

  std::vector<Vec2> points;
  /// Are the points the world's rather than the object's?
  bool worldSpace = false;

 private:
  size_t PointCount() const override { return points.size(); }
  Vec2 WorldPoint(size_t index) const override {
    return worldSpace ? points[index] : object().World().MapPoint(points[index]);
  }
};

}  // namespace ember
