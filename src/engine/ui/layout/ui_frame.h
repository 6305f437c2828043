#pragma once

#include <vector>

#include "engine/math/vector.h"

// Places are worked out from the settings whenever somebody asks, so nothing can go stale and nothing runs per frame.

namespace ember {

class Object;

/// In canvas pixels, with (0, 0) at the bottom left of the screen.
Vec2 CanvasSize();
Vec2 ScreenToCanvas(Vec2 screenPixels);
Vec2 CanvasToScreen(Vec2 canvasPoint);

/// The upright box around a mapped one.
Box BoundsOf(const Box& box, const Affine& map);
/// Has a negative size where the two do not meet.
Box Intersection(const Box& a, const Box& b);
inline bool HasArea(const Box& box) { return box.max.x > box.min.x && box.max.y > box.min.y; }

/// Where an object lies on the canvas.
struct UiFrame {
  static UiFrame WholeCanvas();
  static UiFrame Of(const Object& object);

  Box Bounds() const { return BoundsOf(box, toCanvas); }
  Vec2 ToLocal(Vec2 canvasPoint) const { return toCanvas.Inverse().MapPoint(canvasPoint); }

  Affine toCanvas;
  /// The object's rectangle in its own space, whose origin is the pivot.
  Box box;
};

/// The room that a `Layout` gives to a child, in the parent's space.
struct LayoutSlot {
  const Object* child = nullptr;
  Box box;
};

/// Places the children of one object.
class ChildFrames {
 public:
  /// Without a parent, it places outermost canvases.
  ChildFrames(const Object* parent, const UiFrame& frame);
  UiFrame Of(const Object& child) const;

 private:
  UiFrame parent_;
  std::vector<LayoutSlot> slots_;
};

}  // namespace ember
