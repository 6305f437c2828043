/*
 * Does the arithmetic of scrolling along one axis, keeping no motion of its own: the caller passes
 * position and velocity in. Stretch shapes a drag past an end, and Coast moves the content after
 * the finger has let go.
 */
#include "engine/ui/controls/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

constexpr float kResistance = 0.55F;
constexpr float kSpeedLeftAfterOneSecond = 0.135F;
constexpr float kSpringRate = 18;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5F;

}  // namespace

float ScrollAxis::Clamp(float position) const { return std::clamp(position, lowest, highest); }

// The highest position is 0 and the lowest 1: between 0 and 200, position 50 gives 0.75. With no
// room to scroll the result is 0, which avoids a division by zero.
float ScrollAxis::Normalized(float position) const {
  return highest > lowest ? (highest - position) / (highest - lowest) : 0;
}

float ScrollAxis::PositionAt(float normalized) const { return highest - normalized * (highest - lowest); }

float ScrollAxis::Stretch(float wanted) const {
  const float end = Clamp(wanted);
  if (wanted == end || viewLength <= 0) return end;
  const float pull = std::abs(wanted - end) * kResistance;
  // The overshoot nears viewLength but never gets there: in a view of 600, a pull 100 past the end
  // counts as 55 and shows about 50.
  return end + std::copysign(viewLength * pull / (pull + viewLength), wanted - end);
}

void ScrollAxis::Coast(float& position, float& velocity, float seconds) const {
  const float end = Clamp(position);
  if (position == end) {
    // The power makes the slowing independent of the step length: a speed of 1000 is 135 after one
    // second, however it is divided.
    velocity *= std::pow(kSpeedLeftAfterOneSecond, seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    position += velocity * seconds;
    return;
  }
  // A critically damped spring, solved exactly so that any step is stable.
  const float excess = position - end;
  const float drive = (velocity + kSpringRate * excess) * seconds;
  const float decay = std::exp(-kSpringRate * seconds);
  velocity = (velocity - kSpringRate * drive) * decay;
  position = end + (excess + drive) * decay;
  // The decay alone would never quite arrive, so the last half unit is skipped and the motion
  // ends.
  if (std::abs(position - end) < kRestingDistance) {
    position = end;
    velocity = 0;
  }
}

}  // namespace ember
