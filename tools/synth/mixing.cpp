/*
 * Does the arithmetic on whole signals: mixing, echo, reverb, filtering, levels and the final WAV
 * bytes. Signals are changed in place, except that Reverberate returns a new one holding the hall
 * without the dry sound. RemoveRumble lengthens its signal, so it belongs before WrapIntoLoop or
 * TrimTail settles the length. Normalise belongs after those, because wrapping adds samples
 * together and can raise the peak.
 */
#include "synth/mixing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace ember {
namespace {

constexpr float kPeakCeiling = 0.84f;
constexpr float kSilenceBelowPeak = 0.003f;
constexpr float kLoudnessWindowSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.01f;
constexpr float kRumbleHz = 28;

constexpr int kEchoRepeats = 4;
constexpr float kEchoFeedback = 0.45f;
constexpr float kEchoPan = 0.7f;

/// Primes, so that the reflections never line up into a tone.
constexpr std::array<size_t, 8> kReflectionSamples = {1031, 1327, 1523, 1871, 2053, 2311, 2647, 3079};
constexpr float kWallBrightness = 0.55f;
constexpr float kHallLowCutHz = 220;

float Peak(const StereoSample& sample) { return std::max(std::abs(sample.left), std::abs(sample.right)); }

float Peak(const Signal& signal) {
  float peak = 0;
  for (const auto& sample : signal) peak = std::max(peak, Peak(sample));
  return peak;
}

// Slides a window of 4410 samples along, adding the newest power and dropping the oldest. A signal
// shorter than the window is averaged as if silence filled the rest.
float Loudness(const Signal& signal) {
  const auto power = [&](size_t i) { return signal[i].left * signal[i].left + signal[i].right * signal[i].right; };
  const size_t window = Samples(kLoudnessWindowSeconds);
  double sum = 0;
  double loudest = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    sum += power(i) - (i >= window ? power(i - window) : 0);
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / (2 * window));
}

void CutBelow(Signal& signal, float hz) {
  const float follow = kTurn * hz / kSampleRate;
  StereoSample low;
  for (auto& sample : signal) {
    sample.left -= low.left += (sample.left - low.left) * follow;
    sample.right -= low.right += (sample.right - low.right) * follow;
  }
}

/// One path through the hall: a delay that loses level and treble on each round.
class Reflection {
 public:
  // The loss is set so that a sound going round for hallSeconds falls by 60 dB in total: with 2
  // seconds, a line of 1031 samples loses about 0.7 dB a round.
  Reflection(size_t length, float hallSeconds)
      : line(length), gain(FromDecibels(-60.f * length / (hallSeconds * kSampleRate))) {}

  // Moves the treble filter on, so it must run once per sample, and before Write, which overwrites
  // the sample read here.
  float Read() { return gain * (dulled += (line[position] - dulled) * kWallBrightness); }
  void Write(float sample) {
    line[position] = sample;
    if (++position == line.size()) position = 0;
  }

 private:
  std::vector<float> line;
  float gain;
  size_t position = 0;
  float dulled = 0;
};

void Append(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void MixInto(Signal& mix, const Signal& part, size_t start, float gain, float pan) {
  if (mix.size() < start + part.size()) mix.resize(start + part.size());
  // The squares of both gains add up to 2 whatever the pan, which keeps the power steady; the
  // centre leaves both channels as they are. Beyond -1 or 1 a root would turn negative.
  const float left = gain * std::sqrt(1 - pan);
  const float right = gain * std::sqrt(1 + pan);
  for (size_t i = 0; i < part.size(); ++i) {
    mix[start + i].left += part[i].left * left;
    mix[start + i].right += part[i].right * right;
  }
}

void AddEcho(Signal& signal, float seconds, float amount) {
  if (amount == 0) return;
  // MixInto reads its part while it changes the mix, so the repeats need an untouched copy.
  const Signal dry = signal;
  signal.resize(dry.size() + Samples(seconds * kEchoRepeats));
  // An amount of 0.5 gives repeats at 0.5, 0.225, 0.101 and 0.046, the odd ones to the left.
  for (int repeat = 1; repeat <= kEchoRepeats; ++repeat, amount *= kEchoFeedback) {
    MixInto(signal, dry, Samples(seconds * repeat), amount, repeat % 2 ? -kEchoPan : kEchoPan);
  }
}

// A feedback delay network: every reflection feeds all the others through a Householder matrix.
Signal Reverberate(const Signal& dry, float seconds) {
  constexpr size_t kCount = kReflectionSamples.size();
  std::vector<Reflection> reflections;
  reflections.reserve(kCount);
  for (size_t length : kReflectionSamples) reflections.emplace_back(length, seconds);

  Signal wet = dry;
  wet.resize(dry.size() + Samples(seconds));
  CutBelow(wet, kHallLowCutHz);
  for (auto& sample : wet) {
    std::array<float, kCount> heard;
    float sum = 0;
    for (size_t i = 0; i < kCount; ++i) sum += heard[i] = reflections[i].Read();
    for (size_t i = 0; i < kCount; ++i) {
      // The matrix keeps the energy it receives, so the hall dies away through the gain and
      // dulling in Read. It needs the sum of the outputs, which is why a separate loop reads them
      // first.
      reflections[i].Write((i % 2 ? sample.left : -sample.right) + heard[(i + 1) % kCount] - sum * 2 / kCount);
    }
    sample = {(heard[0] - heard[2] + heard[5] - heard[7]) / 3, (heard[1] - heard[3] + heard[4] - heard[6]) / 3};
  }
  return wet;
}

void FoldToMono(Signal& signal) {
  for (auto& sample : signal) sample.left = sample.right = (sample.left + sample.right) / 2;
}

void RemoveRumble(Signal& signal) {
  // The filter still holds a remainder when the signal stops; 1575 silent samples, one cycle at 28
  // Hz, let it settle towards zero.
  signal.resize(signal.size() + Samples(1 / kRumbleHz));
  CutBelow(signal, kRumbleHz);
}

void WrapIntoLoop(Signal& signal, size_t length) {
  // The length must not be zero. A tail longer than the loop goes round several times.
  for (size_t i = length; i < signal.size(); ++i) {
    signal[i % length].left += signal[i].left;
    signal[i % length].right += signal[i].right;
  }
  signal.resize(length);
}

void TrimTail(Signal& signal) {
  const float silence = Peak(signal) * kSilenceBelowPeak;
  while (!signal.empty() && Peak(signal.back()) <= silence) signal.pop_back();
  // Silence has been emptied completely by now, which makes fade zero and skips the loop.
  const size_t fade = std::min(signal.size(), Samples(kFadeOutSeconds));
  for (size_t i = 0; i < fade; ++i) {
    auto& sample = signal[signal.size() - 1 - i];
    sample = {sample.left * i / fade, sample.right * i / fade};
  }
}

void Normalise(Signal& signal, float decibels) {
  const float peak = Peak(signal);
  if (peak == 0) return;
  // At -20 dB the target is 0.1: a loudness of 0.05 asks for a gain of 2, but a peak of 0.5 allows
  // 0.84 / 0.5 = 1.68, which wins.
  const float gain = std::min(FromDecibels(decibels) / Loudness(signal), kPeakCeiling / peak);
  for (auto& sample : signal) sample = {sample.left * gain, sample.right * gain};
}

void WriteWav(const std::filesystem::path& file, const Signal& signal, int channels) {
  const uint32_t frameSize = 2 * channels;
  const uint32_t dataSize = signal.size() * frameSize;
  std::string bytes = "RIFF";
  // The 36 bytes are 4 for WAVE, 24 for the format chunk and 8 for the data chunk's header.
  Append(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);
  Append(bytes, 1, 2);
  Append(bytes, channels, 2);
  Append(bytes, kSampleRate, 4);
  Append(bytes, kSampleRate * frameSize, 4);
  Append(bytes, frameSize, 2);
  Append(bytes, 16, 2);
  bytes += "data";
  Append(bytes, dataSize, 4);
  for (const auto& sample : signal) {
    // Append keeps the low two bytes, so samples must lie within -1 to 1; larger ones would wrap
    // round.
    Append(bytes, std::lrint(sample.left * INT16_MAX), 2);
    if (channels == 2) Append(bytes, std::lrint(sample.right * INT16_MAX), 2);
  }

  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  std::ofstream stream(file, std::ios::binary);
  // The flush makes a failed write show here, and a file that could not be opened fails the same
  // test.
  if (!(stream << bytes).flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace ember
