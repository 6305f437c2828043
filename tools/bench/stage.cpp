/*
 * Puts the game into known states for the benchmarks: a far advanced save, a scene on request and
 * a staged battle. StartStagedBattle builds on WriteVeteranSave, registers a scene generated from
 * text and starts the game in it. Whatever the scene reads at its start, such as the save, the
 * preferences and the level index, is therefore set before it loads.
 */
#include "bench/stage.h"

#include "balance/equipment.h"
#include "battle/player/player.h"
#include "engine/core.h"
#include "engine/render/frame.h"
#include "hangar/map/adventure_progress.h"
#include "menu/setup.h"
#include "platform/decimal.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr int kHardestTier = 2;
constexpr int kBestFireLevel = 16;
constexpr float kEntranceSeconds = 4;

GameState StateOf(SceneID scene) {
  switch (scene) {
    case SceneID::Main: return GameState::HomeScene;
    case SceneID::Survival:
    case SceneID::QuickBattle: return GameState::EndlessScene;
    case SceneID::TryShip: return GameState::tryShip;
    case SceneID::TryDrone: return GameState::tryDrone;
    case SceneID::TryShield: return GameState::tryShield;
    case SceneID::Boss: return GameState::BossGame;
    case SceneID::Multiplayer: return GameState::PvP;
    default: return GameState::AdventureScene;
  }
}

}  // namespace

void WriteVeteranSave(int ship) {
  Equipment equipment = Equipment::Fitting(adventure::kLevelCount, kHardestTier);
  // Replaces the ship that Fitting chose, and has to come before Grant to be part of what is
  // granted.
  equipment.ship = ship;
  equipment.Grant();
  Prefs::SetString("UserName", "Veteran");
  // This takes a number of levels, while the stars below go by an index from 0.
  adventure::SetCompleted(adventure::kLevelCount);
  for (int level = 0; level < adventure::kLevelCount; ++level) adventure::SetStars(level, kHardestTier);
}

void RequestScene(const std::string& scene) {
  const SceneID kind = TrackingSceneController::Classify(scene);
  if (kind == SceneID::Adventure) {
    // The index counts from 0: "Level17" gives 16. A name without a readable number falls back to
    // level 1, index 0.
    setup::adventure_lastIndex = ParseDecimal<int>(scene.substr(std::string_view("Level").size())).value_or(1) - 1;
  }
  TrackingSceneController::Set(StateOf(kind), StateOf(kind));
  Scenes::Load(scene);
}

void StartStagedBattle(Driver& game, int ship, const std::string& wave) {
  WriteVeteranSave(ship);
  Prefs::SetInt("tryShip", ship);
  // Doubled braces are literal ones to fmt; only the wave and the enabled flag are filled in.
  // Without a wave the list still needs a valid name, so moth_lines stands there while the
  // LevelManager is disabled.
  Content::AddFile("scenes/Staged", fmt::format(R"(
base: scenes/battle/adventure
with: {{number: 104, backdrop: sector13, subtitle: Bench, strength: 100000, normal: [{}], hard: <normal>, insane: <normal>}}
children:
  ship: {{children: {{mover: {{children: {{Player: {{Player: {{tryShip: true}}}}}}}}}}}}
  LevelManager: {{LevelManager: {{enabled: {}}}}})",
                                                wave.empty() ? "moth_lines" : wave, !wave.empty()));
  setup::adventure_lastIndex = adventure::kLevelCount - 1;
  game.Start("Staged", GameState::AdventureScene);
  game.SetPilot(false, true);
  // The ship's entrance plays out before its fire level is raised, which needs the Player that the
  // started scene has created.
  game.Run(kEntranceSeconds);
  Player::instance->SetShipPower(kBestFireLevel);
}

void SoftwareScreen::Draw() {
  DrawFrame(list);
  rasterizer.Draw(list, picture);
}

}  // namespace ember
