#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "synth/mixing.h"
#include "synth/recipe.h"

namespace ember {

/// A value that glides, evenly to the ear, and then stays.
struct Sweep {
  float At(float time) const { return time >= seconds ? to : from * std::pow(to / from, time / seconds); }

  float from = 1;
  float to = 1;
  float seconds = 0;
};

/// A slow, periodic change of pitch or level.
struct Wobble {
  float hz = 0;
  float depth = 0;
};

/// One oscillator with its filters and its envelope. docs/reference/sound.md explains the settings.
struct Layer {
  enum class Wave { Sine, Triangle, Saw, Square, Noise };

  Wave wave = Wave::Sine;
  std::optional<Sweep> hz;
  Sweep ratio;
  int unison = 1;
  float detune = 0;
  std::optional<Sweep> fm;
  float fmRatio = 1;
  Wobble vibrato;
  Wobble tremolo;
  float drive = 0;
  std::optional<Sweep> lowpass;
  std::optional<Sweep> highpass;
  std::optional<Sweep> bandpass;
  float resonance = 0;
  float at = 0;
  float attack = 0;
  float decay = 0;
  float sustain = 0;
  float release = 0;
  float gain = 1;
};

using Instrument = std::vector<Layer>;

Instrument ReadInstrument(const Recipe& layers);
/// One note, held for `seconds`. Layers without sustain ignore that and ring out.
Signal PlayNote(const Instrument& instrument, float hz, float seconds);

/// The named instruments that effects and scores share.
class Orchestra {
 public:
  explicit Orchestra(const Recipe& recipe);
  const Instrument& Find(const Recipe& name) const;

 private:
  std::map<std::string, Instrument> instruments;
};

}  // namespace ember
