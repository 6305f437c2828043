#pragma once

#include <vector>

#include "synth/instrument.h"

namespace ember {

constexpr int kStepsPerBeat = 4;
constexpr int kStepsPerBar = 16;

/// Semitones above C, the root first.
using Chord = std::vector<int>;

/// A note of a pattern. Times are in steps, which are sixteenth notes in a score.
struct Note {
  enum class Kind { Key, ChordTone, WholeChord };

  Kind kind = Kind::Key;
  /// The MIDI number of a key, or the index of a chord tone.
  int value = 0;
  int start = 0;
  int length = 1;
  float strength = 1;
};

struct Pattern {
  std::vector<Note> notes;
  int length = 0;
};

Pattern ReadPattern(const Recipe& text);
/// The chord of each step. A word is a bar, and commas share a bar out: "Am F C,G".
std::vector<Chord> ReadChords(const Recipe& text);
/// The MIDI keys that `note` stands for over `chord`, for a part whose range begins at the key `lowest`.
std::vector<int> Keys(const Note& note, const Chord& chord, int lowest);
int ReadKey(const Recipe& text);
inline float Frequency(int key) { return 440 * std::exp2((key - 69) / 12.f); }

}  // namespace ember
