#pragma once

#include <array>

#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_axis.h"

namespace ember {

class Rect;

/// A window on a larger child, which the finger drags. It scrolls by changing the content's `at`, and so may code.
class ScrollView : public Control {
 public:
  /// What happens when the content's edge reaches the view's.
  enum class Ends { Elastic, Clamped, Open };
  friend constexpr const char* EnumNames(Ends) { return "elastic clamped open"; }

  static void Describe(Schema<ScrollView>& schema);
  void OnEnable() override { resting_ = false; }
  void OnLateFrame() override;
  void OnDisable() override;
  void Influence(WidgetState& state) override;
  bool AnswersTaps() const override { return false; }
  void Hold(Vec2 point) override;
  void Release(bool completed) override;

  /// The `content` setting, or else the first child.
  Rect& ContentRect() const;
  /// (0, 0) shows the bottom left of the content and (1, 1) its top right; past an end it leaves that range.
  Vec2 NormalizedPosition() const;
  void SetNormalizedX(float share) { SetNormalized(0, share); }
  void SetNormalizedY(float share) { SetNormalized(1, share); }
  bool Dragging() const { return dragging_; }

  /// Halts the content under a finger. True if it was moving so fast that the touch meant nothing else.
  bool Catch();
  /// Is a movement mainly in a direction in which this view scrolls?
  bool Follows(Vec2 travel) const { return Scrolls(std::abs(travel.x) > std::abs(travel.y) ? 0 : 1); }
  void BeginDrag(Vec2 point);

  Ref<Rect> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  Ends ends = Ends::Elastic;
  /// Pixels a second. In `onEndDrag` it is that of the fling, with or without inertia.
  Vec2 velocity{};
  ControlEvent<> onBeginDrag;
  ControlEvent<> onEndDrag;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  std::array<ScrollAxis, 2> Axes() const;
  void SetNormalized(int axis, float share);

  bool dragging_ = false;
  /// From the finger to the content's `at`, in the view's space.
  Vec2 grip_{};
  bool resting_ = false;
  Vec2 restingAt_{};
};

}  // namespace ember
