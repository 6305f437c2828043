/*
 * Maps a share of time to a share of the way. Eased answers both ends itself, so the helpers need
 * not handle t outside 0 to 1.
 */
#include "engine/animation/ease.h"

#include "engine/math/vector.h"

namespace ember {
namespace {

float InBack(float t) {
  constexpr float kTenPercentOvershoot = 1.70158F;
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float OutElastic(float t) {
  constexpr float kSwings = 3;
  const float left = 1 - t;
  return 1 - left * left * left * left * std::cos(t * kSwings * 2 * kPi);
}

/// A fall, then hops that each last half as long as the one before.
float OutBounce(float t) {
  constexpr float kFallsInAll = 2.75F;
  constexpr int kHops = 3;
  // Time is measured in falls: the fall takes 1 and the hops 1, 0.5 and 0.25, which makes 2.75.
  // Each pass counts time from the middle of the next hop. For t = 0.5, 1.375 becomes -0.125 with
  // a halfHop of 0.5, and the result is 1 - 0.25 + 0.0156, about 0.77.
  float time = t * kFallsInAll;
  float halfHop = 1;
  for (int hop = 0; hop < kHops && time > halfHop; ++hop) {
    time -= halfHop * 1.5F;
    halfHop /= 2;
  }
  return 1 - halfHop * halfHop + time * time;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::In: return t * t * t;
    case Ease::Out: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::Smooth:
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace ember
