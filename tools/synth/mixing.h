#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <numbers>
#include <vector>

namespace ember {

constexpr int kSampleRate = 44100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

inline size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

struct StereoSample {
  float left = 0;
  float right = 0;
};

using Signal = std::vector<StereoSample>;

/// Adds `part` to `mix` from sample `start` on, lengthening the mix as needed. `pan` runs from -1 (left) to 1.
void MixInto(Signal& mix, const Signal& part, size_t start = 0, float gain = 1, float pan = 0);
/// Adds repeats that bounce between left and right.
void AddEcho(Signal& signal, float seconds, float amount);
/// What a hall whose sound dies away in `seconds` adds to `dry`.
Signal Reverberate(const Signal& dry, float seconds);

void FoldToMono(Signal& signal);
void RemoveRumble(Signal& signal);
/// Lays whatever rings on after `length` over the beginning, so that the signal can be repeated without a seam.
void WrapIntoLoop(Signal& signal, size_t length);
/// Drops the inaudible end and fades the last moment out.
void TrimTail(Signal& signal);
/// Brings the loudest tenth of a second to an RMS of `decibels`, or as near as it gets without clipping.
void Normalise(Signal& signal, float decibels);

/// Writes 16-bit PCM. With one channel, that is the left one.
void WriteWav(const std::filesystem::path& file, const Signal& signal, int channels);

}  // namespace ember
