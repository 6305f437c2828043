/*
 * Checks how the play area fits into window shapes, and how many frames the pacer hands out over
 * time.
 */
#include <gtest/gtest.h>

#include "platform/window/frame_pacer.h"
#include "platform/window/play_area.h"

namespace ember {
namespace {

TEST(PlayArea, FillsPortraitShapesAndBarsTheRest) {
  struct Case {
    glm::ivec2 window, origin, size;
  };
  // At 1920 by 1080 the area is 608 wide, which leaves (1920 - 608) / 2 = 656 on each side.
  for (const Case& entry : {Case{{540, 960}, {0, 0}, {540, 960}}, Case{{540, 1260}, {0, 0}, {540, 1260}},
                            Case{{1920, 1080}, {656, 0}, {608, 1080}}, Case{{360, 1040}, {0, 100}, {360, 840}}}) {
    const PlayArea area(entry.window);
    EXPECT_EQ(area.origin, entry.origin);
    EXPECT_EQ(area.size, entry.size);
    // Fractions count upwards, so the window's top left is (0, 1).
    EXPECT_EQ(area.Fractions(entry.origin), glm::vec2(0, 1));
    EXPECT_EQ(area.Fractions(entry.origin + entry.size), glm::vec2(1, 0));
  }
}

TEST(FramePacer, KeepsSixtyFramesAtAnyRateAndForgetsAStall) {
  using namespace std::chrono_literals;
  const FramePacer::Clock::time_point start;
  for (const int rate : {30, 60, 75, 144}) {
    FramePacer pacer(start);
    int frames = 0;
    // Each time is computed from the start, so rounding does not add up.
    for (int tick = 1; tick <= rate * 10; ++tick) frames += pacer.TakeDueFrames(start + 1'000'000us * tick / rate);
    EXPECT_NEAR(frames, 600, 1) << rate;
    // Of the 50 seconds missed, only kMaxCatchUp frames are made up.
    EXPECT_EQ(pacer.TakeDueFrames(start + 60s), FramePacer::kMaxCatchUp);
    EXPECT_EQ(pacer.TakeDueFrames(start + 60s + 1ms), 0);
  }
}

}  // namespace
}  // namespace ember
