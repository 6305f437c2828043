#pragma once

#include "engine/ui/controls/control.h"

namespace ember {

/// Reports a touch that began on it for as long as that lasts, wherever the finger goes.
class PressArea : public Control {
 public:
  static void Describe(Schema<PressArea>& schema);
  bool KeepsDrags() const override { return true; }
  std::vector<std::string> CallNames() const override;
  void Press(Vec2 /*point*/) override { onPress.Announce(*this); }
  void Hold(Vec2 /*point*/) override { onDrag.Announce(*this); }
  void Release(bool /*completed*/) override { onRelease.Announce(*this); }

  ControlEvent<> onPress;
  ControlEvent<> onDrag;
  ControlEvent<> onRelease;
};

}  // namespace ember
