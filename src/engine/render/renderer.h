#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Painter;

/// What everything that is drawn in the world has in common. `SetEnabled` shows and hides it. Higher orders are drawn
/// on top; within one order, lower z; and then what is younger.
class Renderer : public Component {
 public:
  static void Describe(Schema<Renderer>& schema);

  /// The upright box round it in the world.
  virtual Box Bounds() const = 0;
  /// Is it live, and do its bounds reach into the main camera's view?
  bool IsVisible() const;
  virtual void Draw(Painter& painter, const Affine& worldToScreen) const = 0;

  Picture picture;
  Color color;
  int order = 0;
  bool additive = false;

 private:
  friend class VisibilityWatch;

  /// Kept only where a component of the object wants to hear of changes.
  int64_t watchedInFrame = -1;
  bool wasVisible = false;
};

/// The value at `t`, from 0 to 1, of a ramp through evenly spaced values.
template <class T>
T Along(std::span<const T> ramp, float t, const T& whenEmpty) {
  if (ramp.size() < 2) return ramp.empty() ? whenEmpty : ramp[0];
  const float place = Clamp01(t) * static_cast<float>(ramp.size() - 1);
  const size_t index = std::min(static_cast<size_t>(place), ramp.size() - 2);
  return Lerp(ramp[index], ramp[index + 1], place - static_cast<float>(index));
}

}  // namespace ember
