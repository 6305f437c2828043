#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/ui_frame.h"
#include "engine/ui/text.h"
#include "engine/ui/text/typesetting.h"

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

/// Where a placed widget of this object lies now, on the canvas.
inline std::optional<PlacedWidget> Placed(const Object& object) {
  for (const PlacedWidget& placed : PlaceWidgets()) {
    if (&placed.widget->object() == &object) return placed;
  }
  return std::nullopt;
}

/// The canvas that a placed text's letters take, as far as its clip lets them show, from the top of its capitals'
/// line to the bottom of its last.
inline Box InkOf(const PlacedWidget& placed) {
  const auto& text = dynamic_cast<const Text&>(*placed.widget);
  const UiFrame& frame = placed.state.frame;
  const TypeBlock& block = text.SetIn(frame.box.Size());
  return Intersection(BoundsOf(block.bounds, frame.toCanvas * Affine{.origin = frame.box.min}), placed.state.clip);
}

}  // namespace ember
