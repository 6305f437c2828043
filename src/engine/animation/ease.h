#pragma once

#include <cstdint>

namespace ember {

/// How a value travels from one key to the next.
enum class Ease : std::uint8_t {
  Linear,
  /// Holds the earlier key's value until the later key.
  Step,
  /// A spline through the neighbouring keys that rests at the ends and at every peak. Between two keys it is `InOut`.
  Smooth,
  In,
  Out,
  InOut,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};
constexpr const char* EnumNames(Ease) { return "linear step smooth in out inOut inBack outBack outElastic outBounce"; }

/// The share of the way covered after the share `t` (0 to 1) of the time. The back and elastic eases overshoot.
float Eased(Ease ease, float t);

}  // namespace ember
