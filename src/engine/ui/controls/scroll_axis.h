#pragma once

namespace ember {

/// One direction of a scroll view: where the content may rest, and how it moves near the ends.
struct ScrollAxis {
  /// The content's position when its far end (top, right) and its near end (bottom, left) meet the view's.
  float lowest = 0;
  float highest = 0;
  float viewLength = 0;

  float Clamp(float position) const;
  /// 0 shows the bottom or left of the content, 1 the top or right.
  float Normalized(float position) const;
  float PositionAt(float normalized) const;
  /// Where the content is while a finger pulls it to `wanted`: past an end it follows less and less.
  float Stretch(float wanted) const;
  /// Lets free content glide to a halt, or spring back from beyond an end.
  void Coast(float& position, float& velocity, float seconds) const;
};

}  // namespace ember
