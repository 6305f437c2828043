/*
 * Renders music through a loopback speaker and compares the mix with the samples in the file, so a
 * gap, a wrong start or a missed loop shows as a poor match.
 */
#include "platform/audio/speaker.h"

#include <gtest/gtest.h>

#include "platform/audio/wav.h"
#include "platform/paths.h"

namespace ember {
namespace {

/// 1 when the mix is the file from that frame on, round its end if need be. The limiter delays the mix a little.
double Likeness(const std::vector<float>& mix, const Wav& file, size_t firstFrame) {
  constexpr size_t kLongestDelay = 100;
  constexpr size_t kStride = 101;
  double best = 0;
  for (size_t delay = 0; delay < kLongestDelay; ++delay) {
    double both = 0;
    double ofMix = 0;
    double ofFile = 0;
    // Every 101st frame is enough; the factor 2 steps over interleaved left and right samples.
    for (size_t frame = 0; 2 * (frame + delay) < mix.size(); frame += kStride) {
      const double heard = mix[2 * (frame + delay)];
      const double written = file.samples[2 * ((firstFrame + frame) % file.frames)];
      both += heard * written;
      ofMix += heard * heard;
      ofFile += written * written;
    }
    // This is a normalised correlation, so the volume of 0.3 cancels out.
    best = std::max(best, both / std::sqrt(ofMix * ofFile));
  }
  return best;
}

TEST(Speaker, StreamsMusicWithoutAGapAndLoopsOrEnds) {
  const std::string path = AssetsFolder() + "/audio/music/menu.wav";
  const Wav music = Wav::Read(path).value();
  // Between 3 and 4 seconds are left: 8 rendered seconds cross the loop point, while 3 + 1.5 pass
  // the end.
  const int from = static_cast<int>(music.Seconds()) - 3;
  for (const bool loop : {true, false}) {
    Speaker speaker(Speaker::Output::Loopback);
    ASSERT_NE(speaker.Start(path, from, {.volume = 0.3F, .loop = loop}), 0U);
    EXPECT_GT(Likeness(speaker.Render(loop ? 8 : 3), music, size_t{1} * from * music.rate), 0.99);
    speaker.Render(1.5);
    EXPECT_EQ(std::ranges::max(speaker.Render(1)) > 0.001F, loop);
  }
}

}  // namespace
}  // namespace ember
