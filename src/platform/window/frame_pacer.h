#pragma once

#include <chrono>

namespace ember {

/// Deals out frames of 1/60 s by the wall clock, whatever the display's rate.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrame = std::chrono::nanoseconds(1'000'000'000 / 60);
  /// After a longer stall the rest is dropped, so that the game does not race past the player.
  static constexpr int kMaxCatchUp = 4;

  explicit FramePacer(Clock::time_point start) : nextDue(start) {}

  Clock::time_point NextDue() const { return nextDue; }

  /// How many frames to run now.
  int TakeDueFrames(Clock::time_point now) {
    if (now < nextDue) return 0;
    const auto due = (now - nextDue) / kFrame + 1;
    nextDue += due * kFrame;
    return due < kMaxCatchUp ? static_cast<int>(due) : kMaxCatchUp;
  }

 private:
  Clock::time_point nextDue;
};

}  // namespace ember
