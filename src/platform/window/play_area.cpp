/*
 * Fits a portrait rectangle into a window and maps points into it.
 */
#include "platform/window/play_area.h"

#include <algorithm>

namespace ember {

PlayArea::PlayArea(glm::ivec2 windowSize) {
  // Both limits round up: a height of 100 allows a width of 57, not 56.
  const int widest = (windowSize.y * 9 + 15) / 16;
  const int tallest = (windowSize.x * 21 + 8) / 9;
  size = {std::max(1, std::min(windowSize.x, widest)), std::max(1, std::min(windowSize.y, tallest))};
  origin = (windowSize - size) / 2;
}

glm::vec2 PlayArea::Fractions(glm::vec2 point) const {
  const glm::vec2 fromTop = (point - glm::vec2(origin)) / glm::vec2(size);
  return {fromTop.x, 1 - fromTop.y};
}

}  // namespace ember
