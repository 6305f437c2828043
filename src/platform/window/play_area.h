#pragma once

#include <glm/vec2.hpp>

namespace ember {

/// The part of a window that the game fills: all of it from 9:16 to 9:21, and otherwise the middle, between bars.
struct PlayArea {
  explicit PlayArea(glm::ivec2 windowSize);

  /// A point of the window (pixels from its top left) as fractions of the area from its bottom left. A point on a
  /// bar lies outside 0 to 1.
  glm::vec2 Fractions(glm::vec2 point) const;

  glm::ivec2 origin;
  glm::ivec2 size;
};

}  // namespace ember
