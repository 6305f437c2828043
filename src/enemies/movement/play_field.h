#pragma once

#include "engine/math/vector.h"

namespace ember {

/// Where enemies may appear, rest and leave, whatever the shape of the screen.
struct PlayField {
  /// What the main camera shows; without one, what it would show at 9:16.
  static Box View();

  /// An enemy outside this box cannot be seen even on the tallest screen.
  static inline const Box kInSight{{-3.3F, -7}, {3.3F, 7}};
  /// A ship that fires upwards can hit what rests in here, and the display does not cover it.
  static inline const Box kInReach{{-2.4F, -1}, {2.4F, 4.1F}};
  /// The destroy boxes begin at this box's edges.
  static inline const Box kInsideDestroyBoxes{{-6, -8}, {6, 10}};
};

}  // namespace ember
