#pragma once

#include "engine/render/picture.h"
#include "engine/ui/controls/control.h"

namespace ember {

/// A control that sinks under the finger, acts when the finger rises on it, and looks dull when it cannot be used.
class Pressable : public Control {
 public:
  static void Describe(Schema<Pressable>& schema);
  void Influence(WidgetState& state) override;
  void Press(Vec2 point) override;
  void Hold(Vec2 point) override;
  void Release(bool completed) override;
  void Refuse() override { onRefused.Announce(*this); }

  /// Does what a tap does.
  virtual void Click() = 0;

  /// Tells what answers a tap on the control while it is off, such as a purchase that the player cannot afford.
  ControlEvent<> onRefused;
  /// The scale while held.
  float sink = 0.94F;
  /// Replaces the picture of the object's own `Image` while the control is not interactable.
  Picture disabledPicture;
  Color disabledTint{0.55F, 0.58F, 0.65F, 1};

 private:
  void SetDown(bool down);
  /// From 0 at rest to 1 fully sunk.
  float Depth() const;

  bool down_ = false;
  double changedAt_ = -1;
};

}  // namespace ember
