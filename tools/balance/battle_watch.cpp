/*
 * Lets the pilot fly a battle in short glances and adds up how long it, its waves and its boss
 * take. FlyBattle fills the report, and Summary turns it into one line.
 */
#include "balance/battle_watch.h"

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_difficulty_data.h"
#include "battle/levels/level_manager.h"
#include "enemies/chicken_control.h"
#include "engine/core.h"
#include "engine/scene/faults.h"
#include "playtest/driver.h"

namespace ember {
namespace {

constexpr float kGlanceSeconds = 0.25F;
/// A wave that lasts longer has stalled.
constexpr float kStallSeconds = 300;

std::string WaveName(int index) {
  const auto& waves = LevelManager::instance->CurrentDifficultyData()->Waves();
  // An index past the end gives the last wave: with 5 waves, index 5 names the one at 4.
  return waves.at(std::min<size_t>(index, waves.size() - 1))->object().Name();
}

}  // namespace

std::string BattleReport::Summary() const {
  if (outcome != Outcome::Won) {
    return fmt::format("{} after {:3.0f} s in {}", outcome == Outcome::Lost ? "lost" : "stalled", seconds, wave);
  }
  return fmt::format("won in {:3.0f} s ({} {:.0f} s{})", seconds, longestWave, longestWaveSeconds,
                     bossSeconds > 0 ? fmt::format(", boss {:.0f} s", bossSeconds) : "");
}

BattleReport FlyBattle(Driver& game, bool invulnerable, const std::function<void()>& meanwhile) {
  BattleReport report;
  const Ref<GameManagerBehavior> manager = GameManagerBehavior::Instance;
  game.SetPilot(true, invulnerable);
  int wave = 0;
  float waveSeconds = 0;
  // The limit applies to one wave, since the count restarts when the wave number changes; a whole
  // battle may last longer.
  while (!manager->gameOver && !manager->playerWin && waveSeconds < kStallSeconds) {
    game.Run(kGlanceSeconds);
    if (meanwhile) meanwhile();
    report.seconds += kGlanceSeconds;
    waveSeconds += kGlanceSeconds;
    // Time counts in whole glances, so a boss seen at three of them adds 0.75 s.
    if (CountWithTag("boss") > 0) report.bossSeconds += kGlanceSeconds;
    if (manager->Wave() == wave) continue;
    // Once a boss has been seen, neither its wave nor a later one can become the longest.
    if (report.bossSeconds == 0 && waveSeconds > report.longestWaveSeconds) {
      report.longestWaveSeconds = waveSeconds;
      report.longestWave = WaveName(wave);
    }
    wave = manager->Wave();
    waveSeconds = 0;
  }
  report.wave = WaveName(wave);
  // With neither flag set the report stays Stalled, and a win overrides a loss if both are set.
  if (manager->gameOver) report.outcome = BattleReport::Outcome::Lost;
  if (manager->playerWin) report.outcome = BattleReport::Outcome::Won;
  game.SetPilot(false);
  return report;
}

void ThrowOnFault() {
  if (!Faults::All().empty()) throw std::runtime_error("fault: " + Faults::All().front());
}

}  // namespace ember
