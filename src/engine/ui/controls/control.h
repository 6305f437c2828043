#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/control_event.h"
#include "engine/ui/widget.h"

namespace ember {

/// A widget that takes the finger, and so hides it from everything behind. Points are on the canvas.
class Control : public Widget {
 public:
  static void Describe(Schema<Control>& schema);

  void SetInteractable(bool value) { interactable = value; }
  /// The rectangle that takes taps, in the object's own space.
  Box TouchBox(const UiFrame& frame) const { return {frame.box.min - reach, frame.box.max + reach}; }
  bool Contains(const UiFrame& frame, Vec2 point) const;

  virtual bool TakesTaps() const { return true; }
  /// False for what only swallows or scrolls.
  virtual bool AnswersTaps() const { return true; }
  /// True if a scroll view around it must not take a drag that began here.
  virtual bool KeepsDrags() const { return false; }
  /// What a tap sets off, each as "Component.action".
  virtual std::vector<std::string> CallNames() const { return {}; }

  virtual void Press(Vec2 /*point*/) {}
  /// Every later frame for which the finger stays down.
  virtual void Hold(Vec2 /*point*/) {}
  /// Follows every press, even if the control is off by then. `completed` says that the finger rose on the control.
  virtual void Release(bool /*completed*/) {}
  /// A tap that went down and up on the control while it was off.
  virtual void Refuse() {}

  /// Off, the control still swallows taps.
  bool interactable = true;
  /// How far outside its rectangle the control still takes a tap.
  float reach = 0;
};

}  // namespace ember
