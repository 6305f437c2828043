/*
 * Runs a whole game for each test, in a data folder of its own, and steps it by hand. Tests add
 * templates and scenes as YAML text, and any fault they have not taken by the end fails them.
 */
#include "support/engine_test.h"

#include <filesystem>

#include "app/game.h"
#include "engine/scene/faults.h"

namespace ember {

EngineTest::EngineTest() {
  dataFolder = (std::filesystem::temp_directory_path() / "emberwake-test-XXXXXX").string();
  // mkdtemp writes the final name over the X's in dataFolder itself.
  if (!mkdtemp(dataFolder.data())) throw std::runtime_error("cannot make " + dataFolder);
  // The fixed start time and seed make runs repeatable.
  const DeviceOptions device{.dataFolder = dataFolder, .simulatedStart = DateTime::TryMake(2025, 3, 3, 9, 30, 0)};
  game = std::make_unique<Game>(Game::Options{.device = device, .seed = 1});
}

EngineTest::~EngineTest() {
  // Goes first, so that faults from shutting down are counted too and the folder is out of use
  // when removed.
  game.reset();
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  std::filesystem::remove_all(dataFolder);
}

Object& EngineTest::Define(const std::string& name, const std::string& yaml) {
  Content::AddFile("templates/" + name, yaml);
  return Template(name);
}

Object& EngineTest::Make(const std::string& yaml) {
  return Instantiate(Define("made" + std::to_string(++made_), yaml));
}

void EngineTest::LoadScene(const std::string& yaml, const std::string& name) {
  Content::AddFile("scenes/" + name, yaml);
  Scenes::Load(name);
  Step();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) game->Step();
}

// Rounds, since cutting off could lose a frame.
void EngineTest::RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond))); }

std::vector<std::string> EngineTest::TakeFaults() {
  std::vector<std::string> faults = Faults::All();
  Faults::Clear();
  return faults;
}

}  // namespace ember
