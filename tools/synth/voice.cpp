/*
 * Synthesises single notes, layer by layer. For each layer PlayNote computes the envelope, which
 * also fixes the length, then runs one Voice per unison copy and mixes it in. Tune sets a voice's
 * pitch and filters for the next 16 samples, and Next makes one sample, passing the oscillator
 * through filters and drive. Tune must come first, because a new Voice has a step of 0. Phases are
 * in cycles, not in radians.
 */
#include <algorithm>
#include <random>

#include "synth/instrument.h"

namespace ember {
namespace {

/// Sweeps are followed this often, which is smooth to the ear and far cheaper than every sample.
constexpr size_t kControlSamples = 16;
// In cycles per sample, so 19845 Hz. Staying under a half also keeps the two ranges in Rounding
// apart.
constexpr float kHighestStep = 0.45f;
constexpr float kUnisonWidth = 0.7f;
/// A decay has fallen by this many factors of e when its time is up.
constexpr float kDecayDepth = 4.6f;
constexpr float kGoldenRatio = std::numbers::phi_v<float>;

// Negative values wrap upwards, -0.25 to 0.75, which frequency modulation needs.
float Fraction(float value) { return value - std::floor(value); }

/// Rounds off a jump at phase 0 (PolyBLEP), which would otherwise alias.
float Rounding(float phase, float step) {
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

// At phase 0 this gives 0 - 1 + 1 = 0, the middle of the jump.
float Saw(float phase, float step) { return 2 * phase - 1 - Rounding(phase, step); }

/// A state-variable filter in the trapezoidal form, which stays stable while it is swept.
class Filter {
 public:
  struct Bands {
    float low, band, high;
  };

  void Tune(const std::optional<Sweep>& hz, float time, float resonance) {
    if (!hz) return;
    // The tangent shoots up towards half the sample rate, so the cutoff must stay below that.
    warp = std::tan(kTurn / 2 * hz->At(time) / kSampleRate);
    damping = 1 / resonance;
    scale = 1 / (1 + warp * (warp + damping));
  }

  // Solves for high first, so that high + damping * band + low equals the input within the same
  // sample. The state moves on, so call it once per sample.
  Bands Split(float input) {
    const float high = (input - (damping + warp) * bandState - lowState) * scale;
    const float band = warp * high + bandState;
    const float low = warp * band + lowState;
    bandState = warp * high + band;
    lowState = warp * band + low;
    return {low, band, high};
  }

 private:
  float warp = 0, damping = 1, scale = 1, bandState = 0, lowState = 0;
};

/// One of a layer's unison copies while it sounds.
class Voice {
 public:
  Voice(const Layer& layer, float hz, int index, float cents, unsigned seed)
      : layer(layer), noteHz(hz), cents(cents), phase(Fraction(index * kGoldenRatio)), noise(seed) {}

  void Tune(float time) {
    const float bend = cents + layer.vibrato.depth * std::sin(kTurn * layer.vibrato.hz * time);
    // The bend is in cents, 1200 to an octave. A layer with its own hz ignores the pitch of the
    // note.
    const float hz = (layer.hz ? layer.hz->At(time) : noteHz) * layer.ratio.At(time) * std::exp2(bend / 1200);
    step = std::min(hz / kSampleRate, kHighestStep);
    if (layer.fm) fmDepth = layer.fm->At(time) / kTurn;
    lowpass.Tune(layer.lowpass, time, layer.resonance);
    highpass.Tune(layer.highpass, time, layer.resonance);
    bandpass.Tune(layer.bandpass, time, layer.resonance);
  }

  float Next() {
    float sample = Shape(layer.fm ? Fraction(phase + fmDepth * std::sin(kTurn * fmPhase)) : phase);
    phase = Fraction(phase + step);
    fmPhase = Fraction(fmPhase + step * layer.fmRatio);
    if (layer.highpass) sample = highpass.Split(sample).high;
    if (layer.bandpass) sample = bandpass.Split(sample).band;
    if (layer.lowpass) sample = lowpass.Split(sample).low;
    return layer.drive > 0 ? std::tanh(sample * layer.drive) : sample;
  }

 private:
  float Shape(float at) {
    switch (layer.wave) {
      case Layer::Wave::Sine: return std::sin(kTurn * at);
      case Layer::Wave::Triangle: return 1 - 4 * std::abs(Fraction(at + 0.25f) - 0.5f);
      case Layer::Wave::Saw: return Saw(at, step);
      // Two saws half a cycle apart: 0.5 + 0.5 = 1 at phase 0.25 and -1 at 0.75, with both jumps
      // rounded.
      case Layer::Wave::Square: return Saw(Fraction(at + 0.5f), step) - Saw(at, step);
      case Layer::Wave::Noise: return 2.f * noise() / static_cast<float>(std::mt19937::max()) - 1;
    }
    return 0;
  }

  const Layer& layer;
  float noteHz, cents, phase;
  float step = 0, fmPhase = 0, fmDepth = 0;
  std::mt19937 noise;
  Filter lowpass, highpass, bandpass;
};

std::vector<float> Envelope(const Layer& layer, float held) {
  const float floor = std::exp(-kDecayDepth);
  std::vector<float> levels(Samples(layer.sustain > 0 ? held + layer.release : layer.attack + layer.decay));
  for (size_t i = 0; i < levels.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float decayed = std::clamp((time - layer.attack) / layer.decay, 0.f, 1.f);
    // Rescaled to run from 1 exactly down to sustain, since the bare exponential would stop at
    // about 0.01. During the attack decayed is clamped to 0, which leaves the ramp below in
    // charge.
    float level = std::lerp(layer.sustain, 1.f, (std::exp(-kDecayDepth * decayed) - floor) / (1 - floor));
    level *= std::min(time / layer.attack, 1.f);
    // Scales the level reached so far, so a note let go during its decay fades without a jump.
    if (layer.sustain > 0 && time > held) level *= 1 - (time - held) / layer.release;
    if (layer.tremolo.depth > 0) level *= 1 - layer.tremolo.depth * (1 - std::cos(kTurn * layer.tremolo.hz * time)) / 2;
    levels[i] = level;
  }
  return levels;
}

}  // namespace

Signal PlayNote(const Instrument& instrument, float hz, float seconds) {
  Signal note;
  // Counts on through the copies of all layers, so their noise differs, yet the same call gives
  // the same note again.
  unsigned seed = 0;
  for (const auto& layer : instrument) {
    const auto levels = Envelope(layer, seconds);
    Signal signal(levels.size());
    for (int index = 0; index < layer.unison; ++index) {
      // Three copies get -1, 0 and 1, which spreads both tuning and pan; a single one stays in the
      // middle.
      const float side = layer.unison > 1 ? 2.f * index / (layer.unison - 1) - 1 : 0;
      Voice voice(layer, hz, index, side * layer.detune, ++seed);
      for (size_t i = 0; i < levels.size(); ++i) {
        if (i % kControlSamples == 0) voice.Tune(static_cast<float>(i) / kSampleRate);
        signal[i].left = signal[i].right = voice.Next() * levels[i];
      }
      // Copies with unrelated phases add up in power, so four of them play at half gain each.
      MixInto(note, signal, Samples(layer.at), layer.gain / std::sqrt(layer.unison), side * kUnisonWidth);
    }
  }
  return note;
}

}  // namespace ember
