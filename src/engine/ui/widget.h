#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/ui_frame.h"

namespace ember {

class Painter;
class Picture;

/// What an object on a canvas has from its ancestors and from its own widgets.
struct WidgetState {
  UiFrame frame;
  /// In canvas pixels; nothing shows or takes a tap outside it.
  Box clip;
  Color tint;
  /// Moves what is drawn, on the canvas, but not what is touched.
  Affine displacement;
  int order = 0;
  bool interactable = true;
  bool blocksTaps = true;
  /// Shown by the object's `Image` in place of its own picture. Children do not inherit it.
  const Picture* standIn = nullptr;
};

/// A component with a part in what a canvas shows or in what a tap reaches.
class Widget : public Component {
 public:
  /// Changes the state of this object and its descendants. It must leave the object tree and the game alone, because
  /// it runs only when somebody draws or taps.
  virtual void Influence(WidgetState& /*state*/) {}
  virtual void Draw(Painter& /*painter*/, const WidgetState& /*state*/, const Affine& /*toScreen*/) const {}
};

}  // namespace ember
