#pragma once

#include "engine/ui/controls/control.h"

namespace ember {

class Image;
class Rect;

/// A value between two ends, from left to right. One that is not interactable is a bar, and lets taps through.
class Slider : public Control {
 public:
  static void Describe(Schema<Slider>& schema);
  void Influence(WidgetState& state) override;
  bool TakesTaps() const override { return interactable; }
  bool KeepsDrags() const override { return true; }
  std::vector<std::string> CallNames() const override { return onChange.Names(); }
  void Press(Vec2 point) override { Hold(point); }
  void Hold(Vec2 point) override;

  /// Keeps the value between the ends, and notifies only on a change. Writing `value` does neither.
  void SetValue(float wanted);
  float Share() const { return InverseLerp(minValue, maxValue, value); }

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;
  /// Anchored to the centre of its parent, it travels that parent's width.
  Ref<Rect> handle;
  ControlEvent<float> onChange;

 private:
  UiFrame Track() const;
};

}  // namespace ember
