#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "engine/math/vector.h"

namespace ember {

/// The monkey's own chance, apart from the game's, which starts afresh with every launch.
class Dice {
 public:
  explicit Dice(uint64_t seed) : generator_(seed) {}

  /// From 0 up to but never `count`.
  int Below(size_t count) { return static_cast<int>(generator_() % count); }
  bool OneIn(size_t count) { return Below(count) == 0; }
  float Between(float from, float to) {
    constexpr int kSteps = 1 << 20;
    return from + (to - from) * static_cast<float>(Below(kSteps)) / kSteps;
  }
  /// Somewhere on the screen.
  Vec2 Point() { return {Between(0, 1), Between(0, 1)}; }

  template <class List>
  const auto& Pick(const List& list) {
    return *std::next(std::begin(list), Below(std::size(list)));
  }

  /// From a list that is not empty, each item with a chance in proportion to its weight.
  template <class List, class Weigh>
  const auto& Pick(const List& list, const Weigh& weigh) {
    float total = 0;
    for (const auto& item : list) total += weigh(item);
    float left = Between(0, total);
    for (const auto& item : list) {
      left -= weigh(item);
      if (left <= 0) return item;
    }
    return *std::begin(list);
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace ember
