/*
 * Mixes an effect from its own layers, played as one note at 440 Hz, and from phrases played on
 * the orchestra's instruments, then takes the mix through the finishing steps in a fixed order.
 */
#include "synth/effect.h"

#include "synth/notation.h"

namespace ember {
namespace {

constexpr float kConcertPitch = 440;

void AddPhrase(Signal& mix, const Recipe& phrase, const Orchestra& orchestra) {
  phrase.AllowOnly({"instrument", "notes", "step", "at", "gain"});
  const Instrument& instrument = orchestra.Find(phrase["instrument"]);
  const float step = phrase.Number("step", 0.07f, 0.005f, 5);
  const float at = phrase.Number("at", 0, 0, 20);
  const float gain = phrase.Number("gain", 1, 0, 20);
  for (const auto& note : ReadPattern(phrase["notes"]).notes) {
    if (note.kind != Note::Kind::Key) phrase["notes"].Fail("an effect has no chords; expected notes such as C5");
    // Starts and lengths are counted in steps: at 0.07 seconds a step, a note with start 4 and
    // length 2 begins 0.28 seconds after `at` and is held for 0.14.
    const Signal played = PlayNote(instrument, Frequency(note.value), note.length * step);
    MixInto(mix, played, Samples(at + note.start * step), gain * note.strength);
  }
}

}  // namespace

Signal RenderEffect(const Recipe& recipe, const Orchestra& orchestra) {
  recipe.AllowOnly({"level", "layers", "phrases", "hold", "loop", "reverb", "hall"});
  const float loop = recipe.Number("loop", 0, 0.1f, 20);
  Signal mix;
  if (recipe.Has("layers")) {
    // A looping effect holds its note for the length of the loop unless `hold` says otherwise.
    mix = PlayNote(ReadInstrument(recipe["layers"]), kConcertPitch, recipe.Number("hold", loop, 0, 20));
  }
  if (recipe.Has("phrases")) {
    for (const auto& phrase : recipe["phrases"].Items()) AddPhrase(mix, phrase, orchestra);
  }
  if (mix.empty()) recipe.Fail("expected layers or phrases");
  if (recipe.Has("reverb")) {
    MixInto(mix, Reverberate(mix, recipe.Number("hall", 0.9f, 0.1f, 10)), 0, recipe["reverb"].Number(0, 2));
  }
  FoldToMono(mix);
  RemoveRumble(mix);
  loop > 0 ? WrapIntoLoop(mix, Samples(loop)) : TrimTail(mix);
  // The level is set last, since the steps before it can change how loud the mix is.
  Normalise(mix, recipe["level"].Number(-60, 0));
  return mix;
}

}  // namespace ember
