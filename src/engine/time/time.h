#pragma once

#include <cstdint>

namespace ember {

/// The clocks of the frame loop. "Real" time counts frames and ignores the scale; it is not the wall clock.
///
/// A frame has one physics step, as long as the frame itself, and none while time stands still. Slow motion shortens
/// the step instead of skipping some, so nothing judders; a quantity given "per step" is multiplied by `StepShare`.
struct Time {
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameSeconds = 1.0F / kFramesPerSecond;

  /// Compares a clock with a due time, forgiving the rounding that would cost a frame.
  static bool HasReached(double clock, double due) { return clock >= due - 1e-5; }
  /// The length of this frame or step as a share of a whole one.
  static float StepShare() { return delta / kFrameSeconds; }

  static inline float scale = 1;  ///< The one to write; takes effect with the next frame.
  static inline float delta = kFrameSeconds;
  static constexpr float realDelta = kFrameSeconds;
  static inline double now = 0;  ///< Game seconds since launch.
  static inline double realNow = 0;
  static inline int64_t frame = 0;
};

}  // namespace ember
