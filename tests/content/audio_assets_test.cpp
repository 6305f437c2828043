/*
 * Checks the wave files themselves, without starting the game. One test walks the audio folder and
 * holds each clip to limits on loudness, offset and edges, all in decibels below 16-bit full
 * scale. The other takes the clips named in the two sets of loops and compares the seam, where the
 * end meets the start, with the sound around it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "platform/audio/wav.h"
#include "platform/paths.h"

namespace ember {
namespace {

Wav Load(const std::string& name) { return Wav::Read(AssetsFolder() + "/audio/" + name + ".wav").value(); }

// Full scale, 32767, gives 0 and half of it about -6. A level of 0 gives minus infinity, which
// passes an upper limit and fails a lower one.
double Decibels(double level) { return 20 * std::log10(level / INT16_MAX); }

struct Levels {
  double peak, rms, offset;
};

Levels Measure(const int16_t* sample, size_t count) {
  int peak = 0;
  double sum = 0, power = 0;
  for (const int16_t* end = sample + count; sample != end; ++sample) {
    if (*sample > peak) peak = *sample;
    // The sample is widened to int before the minus, so -32768 becomes 32768 without overflow.
    if (-*sample > peak) peak = -*sample;
    sum += *sample;
    power += *sample * *sample;
  }
  return {Decibels(peak), Decibels(std::sqrt(power / count)), Decibels(std::abs(sum) / count)};
}

/// How sharply the first channel bends at a frame, with the clip's ends joined. A click is a sharp bend.
int Bend(const Wav& wav, int frame) {
  // Adding the frame count before the remainder lets an index run below zero: -1 reads the last
  // frame, and the frame count itself reads frame 0.
  const auto at = [&](int index) { return wav.samples[(index + wav.frames) % wav.frames * wav.channels]; };
  // On a straight ramp such as 10, 20, 30 this is 0; a lone spike 0, 100, 0 gives 200.
  return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
}

const std::set<std::string> kTracks = {"music/menu", "music/map", "music/battle1", "music/battle2", "music/battle3"};
const std::set<std::string> kEffectLoops = {"weapons/laser", "weapons/flame", "shields/hum"};

TEST(AudioAssets, EveryClipIsAudibleUnclippedAndItsOwn) {
  const std::filesystem::path folder = AssetsFolder() + "/audio";
  std::set<std::pair<size_t, double>> fingerprints;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".wav") continue;
    const std::string name = file.path().lexically_relative(folder).replace_extension();
    SCOPED_TRACE(name);
    const Wav wav = Load(name);
    const Levels levels = Measure(wav.samples.data(), wav.samples.size());
    EXPECT_LT(levels.peak, -1);
    EXPECT_GT(levels.rms, -45);
    EXPECT_LT(levels.rms, name.starts_with("ships/") || name.starts_with("drones/") ? -30 : -16);
    EXPECT_LT(levels.offset, -55);
    // Two clips with the same length and the same loudness count as copies of one another.
    EXPECT_TRUE(fingerprints.emplace(wav.frames, levels.rms).second);
    // A loop may start and end away from zero, since its ends meet. Other clips must begin and end
    // within 32 steps of silence, which is what -60 comes to.
    if (kTracks.contains(name) || kEffectLoops.contains(name)) continue;
    EXPECT_LT(Decibels(std::abs(wav.samples.front())), -60);
    EXPECT_LT(Decibels(std::abs(wav.samples.back())), -60);
  }
  // Without this, a folder with no clips in it would pass.
  EXPECT_FALSE(fingerprints.empty());
}

TEST(AudioAssets, LoopsHaveNeitherClickNorGapAtTheSeam) {
  constexpr int kNear = 200;
  for (const auto& names : {kTracks, kEffectLoops}) {
    for (const auto& name : names) {
      SCOPED_TRACE(name);
      const Wav wav = Load(name);
      EXPECT_GE(wav.Seconds(), kTracks.contains(name) ? 30 : 1);
      int usual = 0;
      // Starting at 2 keeps the seam out of the yardstick: the bends at -1 and 0 are the two that
      // reach across it.
      for (int frame = 2; frame < kNear; ++frame) usual = std::max({usual, Bend(wav, frame), Bend(wav, -frame)});
      EXPECT_LE(std::max(Bend(wav, -1), Bend(wav, 0)), usual * 3 / 2);
      EXPECT_GT(Measure(wav.samples.data(), kNear).rms, -45);
      EXPECT_GT(Measure(&wav.samples.back() - kNear, kNear).rms, -45);
    }
  }
}

}  // namespace
}  // namespace ember
