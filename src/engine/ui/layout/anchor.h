#pragma once

#include "engine/math/vector.h"

namespace ember {

/// A place in a rectangle: one of nine points, or a stretch along a side, a middle line or the whole.
enum class Anchor {
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Fill,
  FillX,
  FillY,
  FillTop,
  FillBottom,
  FillLeft,
  FillRight,
};
constexpr const char* EnumNames(Anchor) {
  return "center top bottom left right top_left top_right bottom_left bottom_right "
         "fill fill_x fill_y fill_top fill_bottom fill_left fill_right";
}

/// The anchor in fractions of the rectangle. It has a size only along the axes that it stretches.
Box SpanOf(Anchor anchor);

}  // namespace ember
