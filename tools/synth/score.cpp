/*
 * Renders a score into one stereo signal. ReadForm lays the sections out in playing order, and
 * each track is then played over the whole form by its own Performer and brought to its level.
 * RenderScore pans the tracks into the mix and, where they ask for reverb, into one hall that they
 * share. Time is counted in steps and turned into samples when a note is placed.
 */
#include "synth/score.h"

#include <fmt/core.h>
#include <algorithm>

#include "synth/notation.h"

namespace ember {
namespace {

constexpr int kMiddleC = 60;
// A dotted eighth, which is 0.375 seconds at tempo 120.
constexpr int kEchoSteps = 3;
/// Notes end a little early, so that repeated ones are heard apart.
constexpr double kLegato = 0.92;
constexpr float kDuckOnset = 0.03f;

/// A stretch of the piece: its chords, and the pattern of each track that plays in it.
struct Section {
  // One chord per step, so the size is also the section's length in steps.
  std::vector<Chord> chords;
  std::map<std::string, Pattern> patterns;
};

std::map<std::string, Section> ReadSections(const Recipe& score) {
  std::map<std::string, Section> sections;
  for (const auto& [name, recipe] : score["sections"].Members()) {
    Section section;
    if (recipe.Has("base")) {
      const auto base = sections.find(recipe["base"].Text());
      if (base == sections.end()) recipe["base"].Fail("expected the name of an earlier section");
      // Starts as a copy of the base; what the section sets itself then replaces chords and
      // patterns one by one.
      section = base->second;
    }
    if (recipe.Has("chords") || !recipe.Has("base")) section.chords = ReadChords(recipe["chords"]);
    for (const auto& [track, text] : recipe.Members()) {
      if (track == "base" || track == "chords") continue;
      if (!score["tracks"].Has(track)) text.Fail("unknown track '" + track + "'");
      const int length = (section.patterns[track] = ReadPattern(text)).length;
      // Play repeats the pattern and looks up the chord at each note's step: 16 steps fill 64, but
      // 48 would run past the end in the second round.
      if (section.chords.size() % length != 0) {
        text.Fail(fmt::format("{} steps do not fill the section's {} evenly", length, section.chords.size()));
      }
    }
    sections[name] = std::move(section);
  }
  return sections;
}

std::vector<Section> ReadForm(const Recipe& score) {
  const auto sections = ReadSections(score);
  std::vector<Section> form;
  for (const auto& name : score["form"].Items()) {
    if (!sections.contains(name.Text())) name.Fail("unknown section '" + name.Text() + "'");
    form.push_back(sections.at(name.Text()));
  }
  return form;
}

/// Plays one track. Music repeats itself, so each different note is synthesised only once.
class Performer {
 public:
  Performer(const Instrument& instrument, int lowest, double stepSeconds)
      : instrument(instrument), lowest(lowest), stepSeconds(stepSeconds) {}

  void Play(const Pattern& pattern, const std::vector<Chord>& chords, size_t firstStep, Signal& track) {
    for (size_t repeat = 0; repeat < chords.size(); repeat += pattern.length) {
      for (const auto& note : pattern.notes) {
        const size_t step = repeat + note.start;
        for (int key : Keys(note, chords[step], lowest)) {
          // Counting from the start of the piece keeps rounding from piling up: at 5512.5 samples
          // a step, step 2 begins at 11025, not at twice 5513.
          MixInto(track, Played(key, note.length), Samples((firstStep + step) * stepSeconds), note.strength);
        }
      }
    }
  }

 private:
  const Signal& Played(int key, int length) {
    Signal& note = played[{key, length}];
    // Strength is no part of the map's key because MixInto applies it as a gain.
    if (note.empty()) note = PlayNote(instrument, Frequency(key), length * stepSeconds * kLegato);
    return note;
  }

  // Held by reference, so the instrument must outlive the performer.
  const Instrument& instrument;
  int lowest;
  double stepSeconds;
  std::map<std::pair<int, int>, Signal> played;
};

/// Dips a track on every beat, which leaves room for the kick drum.
void Duck(Signal& track, double beatSeconds, float depth) {
  if (depth == 0) return;
  for (size_t i = 0; i < track.size(); ++i) {
    const double beats = i / (beatSeconds * kSampleRate);
    const float phase = beats - std::floor(beats);
    // The dip deepens within 3% of a beat, then recovers along a cube: half-way through the beat
    // an eighth of the depth is left. It is zero at both ends of the beat, so beats join without a
    // jump.
    const float gain = 1 - depth * std::min(phase / kDuckOnset, (1 - phase) * (1 - phase) * (1 - phase));
    track[i] = {track[i].left * gain, track[i].right * gain};
  }
}

Signal RenderTrack(const std::string& name, const Recipe& recipe, const std::vector<Section>& form, double stepSeconds,
                   const Orchestra& orchestra) {
  recipe.AllowOnly({"instrument", "lowest", "level", "pan", "echo", "reverb", "duck"});
  const int lowest = recipe.Has("lowest") ? ReadKey(recipe["lowest"]) : kMiddleC;
  Performer performer(orchestra.Find(recipe["instrument"]), lowest, stepSeconds);
  Signal track;
  size_t step = 0;
  for (const auto& section : form) {
    if (section.patterns.contains(name)) performer.Play(section.patterns.at(name), section.chords, step, track);
    // Moves on even where the track is silent, which keeps the tracks in time with each other.
    step += section.chords.size();
  }
  // Ducking after the echo makes the repeats dip too, and normalising last makes the level hold
  // for the finished track.
  AddEcho(track, kEchoSteps * stepSeconds, recipe.Number("echo", 0, 0, 1));
  Duck(track, kStepsPerBeat * stepSeconds, recipe.Number("duck", 0, 0, 1));
  Normalise(track, recipe["level"].Number(-60, 0));
  return track;
}

}  // namespace

Signal RenderScore(const Recipe& score, const Orchestra& orchestra) {
  score.AllowOnly({"tempo", "ending", "level", "hall", "tracks", "sections", "form"});
  const double stepSeconds = 60.0 / score["tempo"].Number(30, 300) / kStepsPerBeat;
  const std::string ending = score["ending"].Text();
  if (ending != "loop" && ending != "ring") score["ending"].Fail("expected loop or ring");
  const auto form = ReadForm(score);
  size_t steps = 0;
  for (const auto& section : form) steps += section.chords.size();
  // WrapIntoLoop takes a remainder by the length that comes from these steps, so it must not be
  // zero.
  if (steps == 0) score["form"].Fail("expected at least one bar");

  Signal mix;
  Signal hall;
  for (const auto& [name, recipe] : score["tracks"].Members()) {
    const Signal track = RenderTrack(name, recipe, form, stepSeconds, orchestra);
    const float pan = recipe.Number("pan", 0, -1, 1);
    MixInto(mix, track, 0, 1, pan);
    if (recipe.Has("reverb")) MixInto(hall, track, 0, recipe["reverb"].Number(0, 2), pan);
  }
  MixInto(mix, Reverberate(hall, score.Number("hall", 2, 0.1f, 10)));
  RemoveRumble(mix);
  // A loop keeps its exact length, 352800 samples for 64 steps at tempo 120; trimming or fading it
  // would be heard at the seam.
  ending == "loop" ? WrapIntoLoop(mix, Samples(steps * stepSeconds)) : TrimTail(mix);
  Normalise(mix, score["level"].Number(-60, 0));
  return mix;
}

}  // namespace ember
