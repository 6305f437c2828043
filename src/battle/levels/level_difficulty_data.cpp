/*
 * Switches one tier's waves on and off, after OnStart has put a copy of the chosen boss in the
 * first slot in boss mode.
 */
#include "battle/levels/level_difficulty_data.h"

#include "battle/game_state.h"
#include "economy/modes/boss_selector.h"
#include "enemies/chicken_control.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(LevelDifficultyData);

void LevelDifficultyData::Describe(Schema<LevelDifficultyData>& schema) {
  schema.Required("waves", &LevelDifficultyData::waves);
}

void LevelDifficultyData::OnStart() {
  const Ref<bossSelector> selector = bossSelector::instance;
  if (TrackingSceneController::State() != GameState::BossGame || !selector || !selector->actualBossWave) return;
  ChickenControl& boss = Instantiate(*selector->actualBossWave, {.parent = &object()});
  // Stays off until its turn as a wave, so that the boss does not appear ahead of the first
  // banner.
  boss.object().SetActive(false);
  waves.at(0) = boss;
}

void LevelDifficultyData::ActivateWave(int waveIndex) {
  // An index outside the list switches every wave off and leaves LastActiveWave as it was.
  for (int i = 0; i < std::ssize(waves); ++i) {
    Object& wave = waves[i]->object();
    wave.SetActive(i == waveIndex);
    if (i == waveIndex) LastActiveWave->assign(wave.Name());
  }
}

}  // namespace ember
