#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/layout/anchor.h"
#include "engine/ui/layout/edges.h"

namespace ember {

/// An object's rectangle within its parent's, in canvas pixels. The object's own pose applies on top, about the pivot.
class Rect : public Component {
 public:
  /// The axes along which the size is that of the object's `Layout` or `Text`.
  enum class Fit { None, Width, Height, Both };
  friend constexpr const char* EnumNames(Fit) { return "none width height both"; }

  static void Describe(Schema<Rect>& schema);

  /// The size that results from stretching and fitting.
  Vec2 Size() const;

  // Screen points are pixels from the bottom left, as the finger's are.
  Box ScreenBox() const;
  Vec2 ScreenPosition() const;
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  /// Changes `at` so that the pivot lies on the point.
  void MoveToScreen(Vec2 screenPoint);
  void MoveToWorld(Vec2 worldPoint);

  Vec2 SizeIn(Vec2 parentSize) const;
  /// The rectangle before `at` moves it.
  Box AnchoredIn(const Box& parent) const;

  Anchor anchor = Anchor::Center;
  /// A point of the parent in fractions of it, in place of the anchor's along the axes that it does not stretch. An
  /// anchor at 0.75 of the height moves up by three quarters of what a taller screen adds.
  std::optional<Vec2> anchorAt;
  /// From the anchor to the pivot.
  Vec2 at{};
  Vec2 size{100, 100};
  Vec2 pivot{0.5F, 0.5F};
  /// Takes the place of `size` along a stretched axis; along the others it is taken off the parent before anchoring.
  Edges margin;
  Fit fit = Fit::None;

 private:
  Vec2 ContentSize(Vec2 room) const;
};

}  // namespace ember
