/*
 * Runs the synth program on small recipes in a temporary folder and checks what comes out. One
 * test measures pitch and timing in the rendered sound, the other compares the start of each error
 * message.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/audio/wav.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

class Synth : public testing::Test {
 protected:
  /// Renders into "out", and answers the error message if that fails.
  std::string Render(const std::string& kind, const std::string& recipe) {
    Files::Replace(folder / "instruments.yaml", "tone: [{wave: sine, sustain: 1, release: 0.001}]");
    Files::Replace(folder / "recipe.yaml", recipe);
    // Running inside the folder lets the messages begin with the bare file name, as the expected
    // errors do.
    const auto command = fmt::format("cd '{}' && '{}/synth' {} instruments.yaml recipe.yaml out 2>errors", folder / "",
                                     ProgramFolder(), kind);
    return std::system(command.c_str()) == 0 ? "" : Files::Read(folder / "errors").value();
  }

  static std::string Score(const std::string& section) {
    return "tempo: 60\nending: loop\nlevel: -20\ntracks: {solo: {instrument: tone, lowest: A3, level: -20}}\n"
           "form: [only]\nsections:\n  only: " +
           section;
  }

  TempFolder folder;
};

TEST_F(Synth, PlaysKeysAndChordTonesInTuneAndInTime) {
  ASSERT_EQ(Render("score", Score("{chords: Dm, solo: A4:4 1 2 4}")), "");
  const Wav wav = Wav::Read(folder / "out").value();
  ASSERT_EQ(wav.Seconds(), 4);
  // Each note lasts a second, and the middle half is measured, clear of its start and end.
  size_t start = wav.rate / 4;
  // A4 is given as a key; the rest are chord tones of Dm counted up from A3 as 0: D4 is 1, F4 is 2
  // and D5 is 4.
  for (double hz : {440.0, 293.7, 349.2, 587.3}) {
    int crossings = 0;
    for (size_t i = start; i < start + wav.rate / 2; ++i) {
      // Samples of two channels alternate, so the step of 2 stays on the first. A sine changes
      // sign twice a cycle, so half a second holds as many crossings as its frequency: 440 for 440
      // Hz.
      crossings += (wav.samples[2 * i] < 0) != (wav.samples[2 * i + 2] < 0);
    }
    EXPECT_NEAR(crossings, hz, 1.5);
    start += wav.rate;
  }
}

TEST_F(Synth, MistakesNameFileAndLine) {
  const std::array<std::string, 3> cases[] = {
      {"effects", "a:\n  level: -20\n  layers: [{wave: sine, atack: 1}]", "recipe.yaml:3: unknown setting 'atack'"},
      {"effects", "a:\n  level: 6\n  layers: [{wave: sine}]", "recipe.yaml:2: expected a number from -60 to 0"},
      {"effects", "a:\n  phrases: [{instrument: tuba, notes: C4}]", "recipe.yaml:2: unknown instrument 'tuba'"},
      {"score", Score("{chords: C, solo: C4:15 | C4:1}"), "recipe.yaml:7: bar 1 must have 16 steps"},
      {"score", Score("{chords: C, solo: x..}"), "recipe.yaml:7: 3 steps do not fill"},
      {"score", Score("{chords: H}"), "recipe.yaml:7: expected a note"},
  };
  for (const auto& [kind, recipe, error] : cases) EXPECT_THAT(Render(kind, recipe), testing::StartsWith(error));
}

}  // namespace
}  // namespace ember
