#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

namespace ember {

/// The one generator behind every draw that affects play, so that a seed and the inputs fix a run.
class Random {
 public:
  static void Seed(uint64_t seed) { state_ = seed; }

  /// From `from` up to but never `to`; `from` when `to` is not above it.
  static int Int(int from, int to);
  /// Both ends included.
  static float Float(float from, float to) { return from + (to - from) * Value(); }
  /// 0 to 1, both included.
  static float Value();
  static Vec2 InsideUnitCircle();
  static Vec3 InsideUnitSphere();

  /// An index into a list of that size; 0 for an empty one.
  static int Index(size_t size) { return Int(0, static_cast<int>(size)); }
  /// Throws for an empty list.
  template <class T>
  static const T& Pick(const std::vector<T>& items) {
    return items.at(Index(items.size()));
  }
  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (size_t count = items.size(); count > 1; --count) std::swap(items[count - 1], items[Index(count)]);
  }

 private:
  static uint32_t Next();

  static inline uint64_t state_ = 0;
};

}  // namespace ember
