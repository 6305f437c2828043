/*
 * Moves a content rectangle inside a clipped view, by finger, by fling or from code. BeginDrag
 * records where the finger grips the content, Hold moves it and measures its speed, and Release
 * leaves that speed to OnLateFrame, which lets the content coast until it rests. The limits are
 * worked out anew through Axes at each step rather than stored.
 */
#include "engine/ui/controls/scroll_view.h"

#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/time/time.h"
#include "engine/ui/layout/rect.h"

namespace ember {
namespace {

constexpr float kFastestFling = 7000;
constexpr float kSlowestCaughtFling = 600;
/// The weight of the latest frame in the finger's speed.
constexpr float kSpeedSmoothing = 0.35F;
constexpr float kFarAway = 1e9F;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Extends<Control>()
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("inertia", &ScrollView::inertia)
      .Field("ends", &ScrollView::ends)
      .Field("onBeginDrag", &ScrollView::onBeginDrag)
      .Field("onEndDrag", &ScrollView::onEndDrag)
      .Action("SetNormalizedX", &ScrollView::SetNormalizedX)
      .Action("SetNormalizedY", &ScrollView::SetNormalizedY);
}

Rect& ScrollView::ContentRect() const { return content ? *content : object().Child(0).Get<Rect>(); }

void ScrollView::Influence(WidgetState& state) { state.clip = Intersection(state.clip, state.frame.Bounds()); }

std::array<ScrollAxis, 2> ScrollView::Axes() const {
  const Rect& rect = ContentRect();
  // Measured in the view's own space, which stays sound while a panel around it is scaled to nothing.
  const UiFrame view{Affine{}, UiFrame::Of(object()).box};
  const Box inside = ChildFrames(&object(), view).Of(rect.object()).Bounds();
  // With a view from 0 to 100 and content from 0 to 300 at position 0, lowest is 0 + 100 - 300 =
  // -200 and highest is 0.
  const Vec2 lowest = rect.at + view.box.max - inside.max;
  const Vec2 highest = rect.at + view.box.min - inside.min;
  const auto along = [&](int axis) {
    const float length = view.box.Size()[axis];
    // Content shorter than the view has lowest above highest, so both ends become one resting
    // place set by the pivot. A length of 60 in a view of 100 gives 40 and 0, and a pivot of 0.5
    // rests it at 20.
    if (lowest[axis] <= highest[axis]) return ScrollAxis{lowest[axis], highest[axis], length};
    const float rest = Lerp(highest[axis], lowest[axis], rect.pivot[axis]);
    return ScrollAxis{rest, rest, length};
  };
  return {along(0), along(1)};
}

Vec2 ScrollView::NormalizedPosition() const {
  const auto [x, y] = Axes();
  const Vec2 at = ContentRect().at;
  return {x.Normalized(at.x), y.Normalized(at.y)};
}

void ScrollView::SetNormalized(int axis, float share) {
  ContentRect().at[axis] = Axes()[axis].PositionAt(Clamp01(share));
  velocity[axis] = 0;
}

bool ScrollView::Catch() { return glm::length(std::exchange(velocity, Vec2{0})) > kSlowestCaughtFling; }

void ScrollView::BeginDrag(Vec2 point) {
  dragging_ = true;
  onBeginDrag.Announce(*this);
  // Measured after the announcement, so that a listener which moves the content does not make it
  // jump at the next Hold.
  grip_ = ContentRect().at - UiFrame::Of(object()).ToLocal(point);
}

void ScrollView::Hold(Vec2 point) {
  if (!dragging_) return;
  const Vec2 wanted = UiFrame::Of(object()).ToLocal(point) + grip_;
  const std::array<ScrollAxis, 2> axes = Axes();
  Vec2& at = ContentRect().at;
  const Vec2 before = at;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    at[axis] = ends == Ends::Elastic   ? axes[axis].Stretch(wanted[axis])
               : ends == Ends::Clamped ? axes[axis].Clamp(wanted[axis])
                                       : wanted[axis];
  }
  // Smoothing keeps one uneven frame from deciding the fling: from rest, a frame at 1000 pixels a
  // second gives 350.
  velocity =
      glm::clamp(Lerp(velocity, (at - before) / Time::realDelta, kSpeedSmoothing), -kFastestFling, kFastestFling);
}

void ScrollView::Release(bool /*completed*/) {
  if (!std::exchange(dragging_, false)) return;
  resting_ = false;
  // Listeners run before the speed is cleared, so they can read the fling even without inertia.
  onEndDrag.Announce(*this);
  if (!inertia) velocity = Vec2{0};
}

void ScrollView::OnLateFrame() {
  if (dragging_ || (!content && object().ChildCount() == 0)) return;
  Vec2& at = ContentRect().at;
  // Code that moves the content or sets a velocity wakes the view, because both are compared here
  // and not just the flag.
  if (resting_ && at == restingAt_ && velocity == Vec2{0}) return;

  const std::array<ScrollAxis, 2> axes = Axes();
  const Vec2 before = at;
  for (int axis = 0; axis < 2; ++axis) {
    const ScrollAxis range = ends == Ends::Open ? ScrollAxis{-kFarAway, kFarAway, 0} : axes[axis];
    // Without inertia the speed is dropped only between the ends; beyond one, Coast still has to
    // bring the content back.
    if (!Scrolls(axis) || (!inertia && range.Clamp(at[axis]) == at[axis])) velocity[axis] = 0;
    if (!Scrolls(axis)) continue;
    range.Coast(at[axis], velocity[axis], Time::realDelta);
    if (ends == Ends::Clamped && range.Clamp(at[axis]) != at[axis]) {
      at[axis] = range.Clamp(at[axis]);
      velocity[axis] = 0;
    }
  }
  resting_ = glm::distance(at, before) < 1e-2F;
  restingAt_ = at;
}

void ScrollView::OnDisable() {
  // No onEndDrag is announced here, and a later Release finds the flag down and returns.
  dragging_ = false;
  velocity = Vec2{0};
}

}  // namespace ember
