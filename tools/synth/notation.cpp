/*
 * Turns the text notation of scores into steps, notes and MIDI keys. ReadPattern takes each word
 * as a bar line, a drum grid or notes, and uses the pattern's length so far as the clock that
 * places the next note. ReadChords lays out one chord per step. Chord tones stay symbolic until
 * Keys sets them against the chord of their step, so one pattern can follow different harmonies.
 */
#include "synth/notation.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

namespace ember {
namespace {

constexpr int kOctave = 12;
constexpr int kDrumKey = 60;
constexpr float kSoftStroke = 0.5f;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

// Empty text, a number too large for an int and leftover characters, as in 4x, are errors.
int ReadCount(std::string_view digits, const Recipe& where) {
  int count = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), count);
  if (error != std::errc() || end != digits.end() || count < 1) {
    where.Fail(fmt::format("expected a whole number from 1 on, not '{}'", digits));
  }
  return count;
}

/// Takes a letter and its sharp or flat off the front of `word`.
int TakePitchClass(std::string_view& word, const Recipe& where) {
  // The position in this string is the number of semitones above C, with gaps for the black keys:
  // D is at 2, A at 9.
  constexpr std::string_view kKeyboard = "C D EF G A B";
  const size_t letter = word.empty() ? kKeyboard.npos : kKeyboard.find(word[0]);
  if (letter == kKeyboard.npos) where.Fail(fmt::format("expected a note from A to G, not '{}'", word));
  word.remove_prefix(1);
  const int accidental = word.starts_with('#') - word.starts_with('b');
  if (accidental != 0) word.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

int ReadKey(std::string_view word, const Recipe& where) {
  const int pitchClass = TakePitchClass(word, where);
  // A4 is 9 + 12 * 5 = 69. Cb4 is -1 + 60 = 59, right below C4, because the pitch class is not
  // wrapped.
  return pitchClass + kOctave * (ReadCount(word, where) + 1);
}

Chord ReadChord(std::string_view word, const Recipe& where) {
  static const std::map<std::string_view, Chord> kQualities = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"dim", {0, 3, 6}},  {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}}};
  const int root = TakePitchClass(word, where);
  const auto quality = kQualities.find(word);
  if (quality == kQualities.end()) where.Fail(fmt::format("unknown kind of chord '{}'", word));
  Chord chord = quality->second;
  // Tones may pass 11: Am becomes 9, 12, 16. Keys folds them into range later.
  for (int& tone : chord) tone += root;
  return chord;
}

void AddStrokes(Pattern& pattern, std::string_view grid) {
  for (char stroke : grid) {
    if (stroke != '.') {
      pattern.notes.push_back(
          {.value = kDrumKey, .start = pattern.length, .strength = stroke == 'x' ? 1 : kSoftStroke});
    }
    ++pattern.length;
  }
}

void AddNotes(Pattern& pattern, const std::string& names, int length, const Recipe& where) {
  for (const auto& name : Split(names, '+')) {
    if (name == "r") continue;
    Note note{.start = pattern.length, .length = length};
    if (name == "all") {
      note.kind = Note::Kind::WholeChord;
    } else if (std::isdigit(static_cast<unsigned char>(name[0]))) {
      note.kind = Note::Kind::ChordTone;
      note.value = ReadCount(name, where) - 1;
    } else {
      note.value = ReadKey(name, where);
    }
    pattern.notes.push_back(note);
  }
  // Names joined by + start together, so time moves on once per word, even for a rest.
  pattern.length += length;
}

// The second modulo is needed because % keeps the sign: for class 9 from key 60, -51 % 12 is -3,
// which becomes 9 and gives key 69.
int FirstKeyFrom(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave; }

}  // namespace

Pattern ReadPattern(const Recipe& text) {
  Pattern pattern;
  int length = 1;
  int bar = 0;
  for (const auto& word : Split(text.Text(), ' ')) {
    if (word == "|") {
      if (pattern.length != ++bar * kStepsPerBar)
        text.Fail(fmt::format("bar {} must have {} steps", bar, kStepsPerBar));
    } else if (word.find_first_not_of("xo.") == word.npos) {
      AddStrokes(pattern, word);
    } else {
      const size_t colon = word.find(':');
      // A length holds for later notes until another is given: C4:4 E4 G4:8 fills 16 steps.
      if (colon != word.npos) length = ReadCount(word.substr(colon + 1), text);
      AddNotes(pattern, word.substr(0, colon), length, text);
    }
  }
  // Performer::Play advances by this length and would never finish with zero.
  if (pattern.length == 0) text.Fail("expected notes");
  return pattern;
}

std::vector<Chord> ReadChords(const Recipe& text) {
  std::vector<Chord> steps;
  for (const auto& bar : Split(text.Text(), ' ')) {
    const auto names = Split(bar, ',');
    if (names.empty()) text.Fail("expected a chord");
    for (size_t step = 0; step < kStepsPerBar; ++step) {
      // With C,G the first 8 steps get C and the rest G; three names get 6, 5 and 5 steps.
      steps.push_back(ReadChord(names[step * names.size() / kStepsPerBar], text));
    }
  }
  return steps;
}

std::vector<int> Keys(const Note& note, const Chord& chord, int lowest) {
  if (note.kind == Note::Kind::Key) return {note.value};
  if (note.kind == Note::Kind::ChordTone) {
    constexpr int kTriad = 3;
    // Over Am with lowest at 60 the root is 69, so index 4 is the second tone, 3 semitones up,
    // plus an octave: 84. A fourth chord tone is not reached this way.
    return {FirstKeyFrom(lowest, chord[0]) + chord[note.value % kTriad] - chord[0] + note.value / kTriad * kOctave};
  }
  // Keeping every chord within one octave makes each voice move to its nearest tone.
  std::vector<int> keys;
  for (int tone : chord) keys.push_back(FirstKeyFrom(lowest, tone));
  return keys;
}

int ReadKey(const Recipe& text) { return ReadKey(text.Text(), text); }

}  // namespace ember
