/*
 * Draws a match's wave list from the rules' sections and then plays it wave by wave. InternalStart
 * builds Waves once and starts PlayWaves, which calls SelectWave to close the old wave and prepare
 * the next, and ActivateWave to switch it on after a pause. A wave ends when spawnFinished is set
 * and no enemy is left. ActiveWaveIndex drives the loop and is written in SelectWave, while
 * OnFrame runs the clocks beside it.
 */
#include "online/pvp/level_manager_multiplayer.h"

#include <array>

#include "battle/game_manager_behavior.h"
#include "battle/player/player.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "online/pvp/pvp_wave_data.h"

namespace ember {
namespace {

// Also precedes the first wave, since PlayWaves waits before each activation.
constexpr float kBetweenWavesSeconds = 3;

}  // namespace

REGISTER_COMPONENT(LevelManagerMultiplayer);

void LevelManagerMultiplayer::Describe(Schema<LevelManagerMultiplayer>& schema) {
  using Self = LevelManagerMultiplayer;
  schema.Field("globalShieldSystem", &Self::globalShieldSystem)
      .Field("globalStageSystem", &Self::globalStageSystem)
      .Required("rules", &Self::rules)
      .Field("normalPool1", &Self::normalPool1)
      .Field("normalPool2", &Self::normalPool2)
      .Field("normalPool3", &Self::normalPool3)
      .Field("normalPool4", &Self::normalPool4)
      .Field("normalPool5", &Self::normalPool5)
      .Field("bossPool1", &Self::bossPool1)
      .Field("bossPool2", &Self::bossPool2)
      .Field("bossPool3", &Self::bossPool3)
      .Field("bossPool4", &Self::bossPool4)
      .Field("bossPool5", &Self::bossPool5)
      .Check(&Self::CheckPools);
}

// Looks just at the pools that the rules refer to. An unknown pool number or an empty pool passes
// here, and AddWave logs it and leaves the slot out.
std::string LevelManagerMultiplayer::CheckPools() const {
  for (const PvpRules::Section& section : rules.sections) {
    for (const PvpRules::Wave& slot : section.waves) {
      const Pool* pool = PoolOf(slot);
      const auto isFit = [](const Ref<Object>& wave) { return wave && wave->TryGet<PvpWaveData>(); };
      if (pool && !std::ranges::all_of(*pool, isFit)) return "every wave of a pool needs a PvpWaveData";
    }
  }
  return {};
}

void LevelManagerMultiplayer::InternalStart() {
  // The list must exist before the next line, because WaveCount is the size of Waves.
  GenerateWaves();
  GameManagerBehavior::Instance->SetMaxWave(WaveCount());
  Run(PlayWaves());
}

void LevelManagerMultiplayer::OnFrame() {
  const Ref<GameManagerBehavior> manager = GameManagerBehavior::Instance;
  // Both clocks stand still until the manager is ready and stop at game over, but they run on
  // through the pause between waves.
  if (!manager || !manager->IsReady || manager->gameOver) return;
  waveTimePassed += Time::delta;
  GameTime += Time::delta;
  // For the defeat screen. The manager counts seconds by itself only in the campaign.
  manager->time = static_cast<int>(GameTime);
}

void LevelManagerMultiplayer::GenerateWaves() {
  Waves.clear();
  for (const PvpRules::Section& section : rules.sections) {
    // Health grows within a section and starts again at 1 in the next. With a healthMultiplier of
    // 1.5, three slots get 1, 1.5 and 2.25. A slot that AddWave leaves out still raises the factor
    // for those after it.
    float multiplier = 1;
    for (const PvpRules::Wave& slot : section.waves) {
      AddWave(slot, multiplier);
      multiplier *= section.healthMultiplier;
    }
  }
}

const LevelManagerMultiplayer::Pool* LevelManagerMultiplayer::PoolOf(const PvpRules::Wave& slot) const {
  if (slot.pool < PvpRules::Wave::PoolMin || slot.pool > PvpRules::Wave::PoolMax) return nullptr;
  // Arrays of pointers, so no pool is copied. The pool number counts from PoolMin, which gives
  // normalPool1 or bossPool1.
  const std::array normal = {&normalPool1, &normalPool2, &normalPool3, &normalPool4, &normalPool5};
  const std::array boss = {&bossPool1, &bossPool2, &bossPool3, &bossPool4, &bossPool5};
  return (slot.isBoss ? boss : normal)[slot.pool - PvpRules::Wave::PoolMin];
}

void LevelManagerMultiplayer::AddWave(const PvpRules::Wave& slot, float multiplier) {
  const Pool* pool = PoolOf(slot);
  const char* kind = slot.isBoss ? "Boss" : "Normal";
  if (!pool) return Log::Error("{} section {} is not handled!", kind, slot.pool);
  if (pool->empty()) return Log::Error("{} section {} has no waves!", kind, slot.pool);

  // Draws again while the index equals the last one, even if that came from another pool: after a
  // 2, a pool of three gives 0 or 1. A pool of one is accepted at once, or the loop would not end.
  int index = Random::Index(pool->size());
  while (index == preRnd && pool->size() > 1) index = Random::Index(pool->size());
  preRnd = index;
  Waves.push_back({(*pool)[index], multiplier});
}

Routine LevelManagerMultiplayer::PlayWaves() {
  co_await Until([] { return GameManagerBehavior::Instance->IsReady; });
  // The step after the last wave calls SelectWave with WaveCount(), which closes that wave and
  // ends the loop.
  for (SelectWave(0); ActiveWaveIndex < WaveCount(); SelectWave(ActiveWaveIndex + 1)) {
    co_await Seconds(kBetweenWavesSeconds);
    ActivateWave();
    // An empty enemy list is not enough, as it is also empty before the first enemy appears.
    co_await Until([this] { return spawnFinished && MoveEnemy::AllEnemies->empty(); });
    waveTimePassed = 0;
  }
}

void LevelManagerMultiplayer::SelectWave(int index) {
  // Must be cleared before the next wait, or the flag of the wave just played would end the new
  // one before it spawns.
  spawnFinished = false;
  RandomBulletEnemy::instance->reInit();
  RandomBulletEnemy::instance->firstShotReset();
  const Ref<Player> ship = Player::instance;
  // Empty on the first call, when there is no wave to close.
  if (ActiveWave.waveObject) {
    if (ship) ship->OnWaveEnded(ActiveWaveIndex, ActiveWave.waveObject->Name());
    ActiveWave.waveObject->SetActive(false);
  }

  // Set before the return below, so that the index reaches WaveCount() when the match's waves are
  // over.
  ActiveWaveIndex = index;
  GameManagerBehavior::Instance->SetWave(index);
  if (index >= WaveCount() || !ship) return;
  ActiveWave = Waves[index];
  // Health is set here, ahead of the pause, so it is in place when ActivateWave switches the wave
  // on.
  ActiveWave.waveObject->Get<PvpWaveData>().SetHealth(ActiveWave.healthMultiplier);
  ship->OnWaveChanged(index, ActiveWave.waveObject->Name());
}

void LevelManagerMultiplayer::ActivateWave() {
  if (auto* animator = RandomBulletEnemy::instance->TryGet<Animator>()) {
    animator->SetFlag("move", false);
    // The sway has no way out of its own.
    GameManagerBehavior::ResetAnimator(*animator);
  }
  ActiveWave.waveObject->SetActive(true);
  ShowWaveName(ActiveWave.waveObject->Name());
}

}  // namespace ember
