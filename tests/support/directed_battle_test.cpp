/*
 * Builds a battle whose course a test controls. Begin registers the wave templates, makes sure
 * there is a scene controller, sets its state and loads the scene with the caller's director
 * settings. ClearWave and PassWave then move the battle on from wave to wave, and the remaining
 * helpers report what is active or visible. Begin must come first, since the others reach the
 * battle through instances that its scene creates.
 */
#include "support/directed_battle_test.h"

#include <stdexcept>

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager_base.h"
#include "enemies/chicken_control.h"
#include "engine/content/content.h"
#include "engine/ui/inspection.h"

namespace ember {
namespace {

constexpr const char* kSilentWave = R"(
base: waves/parts/wave
children:
  spawner:
    SpawnChicken: {squad: {enemies: enemies/gnat, path: hook, formation: ranks}, HeathChicken: 1, speedChicken: 1,
                   timeBeginWaves: 9999, lastSpawnChicken: true}
)";

// Makes a wave for each entry of repeat: gate 20 gives finishedLevel 0, 20, 20 and 0, and the
// default gate gives 0 throughout.
constexpr const char* kGroup = R"(
with: {gate: 0}
LevelDifficultyData: {waves: ["*"]}
children:
  "<group><number>": {base: silent_wave, repeat: [0, <gate>, <gate>, 0], ChickenControl: {finishedLevel: <item>}}
)";

// Ends right after the LevelManager key, so that Begin can append the settings in braces as its
// value.
constexpr const char* kScene = R"(
base: scenes/battle/battle
children:
  won: {active: false}
  lost: {active: false}
  hud: {children: {countdown: {active: true}}}
  GameManager:
    GameManagerBehavior: {scenesValue: 7, panel_Victory: /won, panel_LevelFailedUIController: /lost}
  LevelManager:
    children:
      "<group>": {base: wave_group, repeat: [{group: a}, {group: b}, {group: c}, {group: d, gate: 20}]}
    LevelManager: )";

}  // namespace

void DirectedBattleTest::Begin(GameState state, const std::string& directorSettings, const std::string& sceneName) {
  Content::AddFile("templates/silent_wave", kSilentWave);
  Content::AddFile("templates/wave_group", kGroup);
  // An existing controller is kept and merely given the new state.
  if (!TrackingSceneController::THIS) Instantiate(Template(TrackingSceneController::kTemplate));
  TrackingSceneController::Set(state, state);
  LoadScene(kScene + ("{" + directorSettings + "}"), sceneName);
  Step();
  // Stops the test here, before it can use a battle that is not there.
  if (!Find("Player")) throw std::runtime_error("the battle did not start");
}

void DirectedBattleTest::ClearWave() {
  LevelManagerBase::BaseInstance->OnSpawnFinished();
  Step();
}

void DirectedBattleTest::PassWave() {
  ClearWave();
  RunFor(3.1F);
}

GameManagerBehavior& DirectedBattleTest::Manager() { return *GameManagerBehavior::Instance; }

std::string DirectedBattleTest::ActiveWaves() {
  std::string names;
  for (const Ref<ChickenControl>& wave : FindAllOfType<ChickenControl>()) names += wave->object().Name();
  return names;
}

bool DirectedBattleTest::Shows(const std::string& text) {
  const std::vector<std::string> texts = VisibleTexts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace ember
