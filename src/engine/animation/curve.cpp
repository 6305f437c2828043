/*
 * Builds a curve from written values or keys and finds its value at a given time. The constructor
 * puts the keys in order of time, on which the binary search in Interpolate relies.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/written_keys.h"

namespace ember {
namespace {

using Keys = std::vector<Curve::Key>;

/// The harmonic mean of the slopes on either side, with which a spline never overshoots a key.
float SmoothSlope(const Keys& keys, size_t index) {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const auto slopeAfter = [&](size_t i) {
    const float span = keys[i + 1].time - keys[i].time;
    // Two keys at the same time have no slope, and 0 avoids the division by zero.
    return span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
  };
  const float before = slopeAfter(index - 1);
  const float after = slopeAfter(index);
  // Slopes of 1 and 3 give 6 / 4 = 1.5. At a peak or a dip the signs differ, and the curve runs
  // flat through the key.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) {
  // Keys of equal time keep their written order and so make a jump, with the last one's value
  // holding from that time.
  std::ranges::stable_sort(keys, {}, &Key::time);
  if (!keys.empty()) keys_ = std::make_shared<const Keys>(std::move(keys));
}

void Curve::Read(const Node& node, const Reader& /*reader*/) {
  Keys keys;
  if (node.IsList()) {
    if (node.Items().size() < 2) node.Fail("expected at least two values");
    const auto last = static_cast<float>(node.Items().size() - 1);
    // Three values get the times 0, 0.5 and 1.
    for (const Node& value : node.Items()) keys.push_back({static_cast<float>(keys.size()) / last, value.Float()});
  } else {
    for (const WrittenKey& key : ReadKeys(node, Ease::Linear)) keys.push_back({key.time, key.value.Float(), key.ease});
  }
  *this = Curve(std::move(keys));
}

float Curve::Interpolate(float time) const {
  const Keys& keys = *keys_;
  // The first key later than `time`, so the span below is above zero.
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;

  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float value = from.value + (to.value - from.value) * Eased(to.ease, t);
  if (to.ease != Ease::Smooth) return value;
  // The added term bends the curve to the slopes at both keys and is zero at each of them.
  return value + span * t * (1 - t) * ((1 - t) * SmoothSlope(keys, next - 1) - t * SmoothSlope(keys, next));
}

}  // namespace ember
