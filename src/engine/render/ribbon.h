#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace ember {

/// A band through points of the world, with the picture's x axis running along it: the common part of lines and trails.
class Ribbon : public Renderer {
 public:
  static void Describe(Schema<Ribbon>& schema);

  Box Bounds() const override;
  void Draw(Painter& painter, const Affine& worldToScreen) const override;

  /// In the world's units, whatever the object's scale.
  float width = 0.1F;
  /// Ramps from the first point to the last, which multiply `width` and `color`.
  std::vector<float> widthCurve;
  std::vector<Color> colors;
  /// The picture repeats at this length; with 0 it is stretched over the whole.
  float tileLength = 0;
  /// How far the picture is wound on along the ribbon, in whole pictures.
  float scroll = 0;

 protected:
  virtual size_t PointCount() const = 0;
  virtual Vec2 WorldPoint(size_t index) const = 0;

 private:
  struct Joint;

  Vec2 SidewaysAt(size_t index) const;
  void DrawSegment(Painter& painter, const Affine& worldToScreen, const Joint& from, const Joint& to,
                   float length) const;
};

}  // namespace ember
