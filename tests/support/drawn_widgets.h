#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/ui_frame.h"
#include "engine/ui/text.h"

namespace ember {

/// Whether a placed widget puts a picture or a text on the screen now.
inline bool IsDrawn(const PlacedWidget& placed) {
  const bool draws = dynamic_cast<const Image*>(placed.widget) || dynamic_cast<const Text*>(placed.widget);
  return draws && placed.state.tint.a > 0 && HasArea(Intersection(placed.state.frame.Bounds(), placed.state.clip));
}

/// Whether two placed widgets cover some of the same canvas.
inline bool Overlap(const PlacedWidget& a, const PlacedWidget& b) {
  return HasArea(Intersection(a.state.frame.Bounds(), b.state.frame.Bounds()));
}

}  // namespace ember
