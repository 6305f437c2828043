// Renders the recipes and scores of content/audio/ into WAV files. See docs/reference/sound.md.

#include <fmt/core.h>

#include <exception>

#include "synth/effect.h"
#include "synth/score.h"

// The try block is the whole body, so errors from loading, rendering and writing alike end as one
// line and exit status 1.
int main(int argc, char** argv) try {
  using namespace ember;
  // A wrong number of arguments leaves this empty, so one check catches it along with an unknown
  // kind.
  const std::string_view kind = argc == 5 ? argv[1] : "";
  if (kind != "effects" && kind != "score") {
    fmt::print(stderr, "usage: synth effects INSTRUMENTS BANK FOLDER\n       synth score INSTRUMENTS SCORE FILE\n");
    return 2;
  }
  const Orchestra orchestra(Recipe::Load(argv[2]));
  const Recipe recipe = Recipe::Load(argv[3]);
  const std::filesystem::path output = argv[4];
  if (kind == "score") {
    WriteWav(output, RenderScore(recipe, orchestra), 2);
  } else {
    // Files written before a failing effect stay.
    for (const auto& [name, effect] : recipe.Members()) {
      WriteWav(output / (name + ".wav"), RenderEffect(effect, orchestra), 1);
    }
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
