#pragma once

#include "engine/math/vector.h"

namespace ember {

class Node;
class Reader;

/// A distance from each side of a rectangle. Content writes [left, top, right, bottom], or one number for all.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  void Read(const Node& node, const Reader& reader);
  Vec2 Total() const { return {left + right, top + bottom}; }
  Box Inset(const Box& box) const { return {box.min + Vec2{left, bottom}, box.max - Vec2{right, top}}; }
};

}  // namespace ember
