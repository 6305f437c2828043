/*
 * Runs the game through a driver that can be destroyed and built again on the same folder, so that
 * a save outlives a restart. Reopen and UseSettings change the options first and then rebuild. The
 * steps that tap or await turn a driver's false into an exception that carries the current
 * situation.
 */
#include "support/journey.h"

#include <fstream>

#include "engine/scene/faults.h"

namespace ember {

Journey::Journey() : options{.dataFolder = folder / "data"}, game(std::make_unique<Driver>(options)) {
  Prefs::SetString("UserName", "Tester");
}

Journey::~Journey() { Quit(); }

void Journey::Quit() {
  // The game goes first, so that faults raised while it shuts down are checked too.
  game.reset();
  EXPECT_THAT(Faults::All(), testing::IsEmpty());
}

void Journey::Reopen(TimeSpan away) {
  options.now = DateTime::Now() + away;
  Quit();
  game = std::make_unique<Driver>(options);
}

void Journey::UseSettings(const std::string& yaml) {
  options.settingsFile = folder / "settings.yaml";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game reopens.
  std::ofstream(options.settingsFile) << yaml;
  Reopen();
}

void Journey::Tap(std::string_view button, float seconds) {
  if (!game->TapButton(button, seconds))
    throw std::runtime_error(fmt::format("No button \"{}\" in {}", button, Situation()));
}

void Journey::AwaitText(std::string_view text, float seconds) {
  if (!game->RunUntilText(text, seconds))
    throw std::runtime_error(fmt::format("No text \"{}\" in {}", text, Situation()));
}

void Journey::AwaitScene(std::string_view scene, float seconds) {
  if (!game->RunUntilScene(scene, seconds)) throw std::runtime_error(fmt::format("Not {} but {}", scene, Situation()));
  game->Step(2);
}

std::string Journey::Situation() {
  std::string situation = fmt::format("{} ({})\ntexts:", Scenes::Name(), NameOf(TrackingSceneController::State()));
  for (const std::string& text : VisibleTexts()) situation += " [" + text + "]";
  situation += "\nbuttons:";
  for (const ReachableControl& control : ReachableControls()) situation += " " + control.path;
  return situation;
}

}  // namespace ember
