/*
 * Builds instruments, which are lists of layers, from recipes. `ReadLayer` takes each setting with
 * its default and limits and leaves sweeps and wobbles to their own readers. An orchestra reads
 * all its instruments when it is constructed, so `Find` only has to look one up.
 */
#include "synth/instrument.h"

namespace ember {
namespace {

constexpr float kHighestHz = 20000;
constexpr float kLongestSeconds = 20;

Layer::Wave ReadWave(const Recipe& recipe) {
  using enum Layer::Wave;
  static const std::map<std::string, Layer::Wave> kWaves = {
      {"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square}, {"noise", Noise}};
  const auto wave = kWaves.find(recipe.Text());
  if (wave == kWaves.end()) recipe.Fail("expected sine, triangle, saw, square or noise");
  return wave->second;
}

std::optional<Sweep> ReadSweep(const Recipe& layer, const std::string& key) {
  if (!layer.Has(key)) return std::nullopt;
  // These limits hold for ratios and filters as well as pitches. The lower one is above zero, so 0
  // is out of range at both ends of a sweep.
  const auto read = [](const Recipe& value) { return value.Number(0.001f, kHighestHz); };
  const Recipe recipe = layer[key];
  // A plain number becomes a sweep that stays put: 440 gives {440, 440, 0}, while [880, 220, 0.5]
  // goes from 880 to 220 in half a second.
  if (!recipe.IsList()) return Sweep{read(recipe), read(recipe), 0};
  const auto items = recipe.Items();
  if (items.size() != 3) recipe.Fail("expected a number or [from, to, seconds]");
  return Sweep{read(items[0]), read(items[1]), items[2].Number(0, kLongestSeconds)};
}

Wobble ReadWobble(const Recipe& layer, const std::string& key, float deepest) {
  if (!layer.Has(key)) return {};
  const auto items = layer[key].Items();
  if (items.size() != 2) layer[key].Fail("expected [hz, depth]");
  return {items[0].Number(0, 200), items[1].Number(0, deepest)};
}

Layer ReadLayer(const Recipe& recipe) {
  // A new setting needs its name here as well as a line below.
  recipe.AllowOnly({"wave",    "hz",      "ratio", "unison",  "detune",   "fm",       "fmRatio",
                    "vibrato", "tremolo", "drive", "lowpass", "highpass", "bandpass", "resonance",
                    "at",      "attack",  "decay", "sustain", "release",  "gain"});
  // Fractions of `unison` are cut off by the cast, so 2.9 gives 2. An absent ratio falls back to a
  // default `Sweep`, whereas the other sweeps stay empty and can be told from one that was given.
  return {.wave = ReadWave(recipe["wave"]),
          .hz = ReadSweep(recipe, "hz"),
          .ratio = ReadSweep(recipe, "ratio").value_or(Sweep{}),
          .unison = static_cast<int>(recipe.Number("unison", 1, 1, 9)),
          .detune = recipe.Number("detune", 10, 0, 1200),
          .fm = ReadSweep(recipe, "fm"),
          .fmRatio = recipe.Number("fmRatio", 1, 0.01f, 32),
          .vibrato = ReadWobble(recipe, "vibrato", 2400),
          .tremolo = ReadWobble(recipe, "tremolo", 1),
          .drive = recipe.Number("drive", 0, 0, 20),
          .lowpass = ReadSweep(recipe, "lowpass"),
          .highpass = ReadSweep(recipe, "highpass"),
          .bandpass = ReadSweep(recipe, "bandpass"),
          .resonance = recipe.Number("resonance", 0.7f, 0.5f, 30),
          .at = recipe.Number("at", 0, 0, kLongestSeconds),
          .attack = recipe.Number("attack", 0.002f, 0.0005f, kLongestSeconds),
          .decay = recipe.Number("decay", 0.2f, 0.001f, kLongestSeconds),
          .sustain = recipe.Number("sustain", 0, 0, 1),
          .release = recipe.Number("release", 0.05f, 0.001f, kLongestSeconds),
          .gain = recipe.Number("gain", 1, 0, 20)};
}

}  // namespace

Instrument ReadInstrument(const Recipe& layers) {
  Instrument instrument;
  for (const auto& layer : layers.Items()) instrument.push_back(ReadLayer(layer));
  return instrument;
}

Orchestra::Orchestra(const Recipe& recipe) {
  for (const auto& [name, layers] : recipe.Members()) instruments[name] = ReadInstrument(layers);
}

// Takes the recipe entry rather than a plain string, so that a failure is raised on the entry that
// holds the name. The result refers into this orchestra, which must outlive its use.
const Instrument& Orchestra::Find(const Recipe& name) const {
  const auto found = instruments.find(name.Text());
  if (found == instruments.end()) name.Fail("unknown instrument '" + name.Text() + "'");
  return found->second;
}

}  // namespace ember
