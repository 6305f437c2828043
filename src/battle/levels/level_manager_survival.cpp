/*
 * Runs survival: waves without a practical end, paid for with seconds on a countdown.
 * CountSurvivalWave raises both counters and adds the time bonus, then NextSurvivalWave raises the
 * difficulty and activates a wave. waveCount keeps growing and times the bosses, while battleCnt
 * chooses the pools and falls back to 0 after a round through them.
 */
#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager.h"
#include "battle/levels/surv_timer.h"
#include "enemies/chicken_control.h"
#include "enemies/house/random_bullet_enemy.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr int kEndless = 1000000000;
constexpr int kWavesToABoss = 8;

struct Tier {
  LevelManager::WavePool LevelManager::*pool;
  std::vector<int> LevelManager::*seconds;
  const char* bonusName;
  const char* waveName;
};
constexpr Tier kTiers[] = {{&LevelManager::surv_lowLevels, &LevelManager::lowLevelTimer, "LOW", "Low"},
                           {&LevelManager::surv_medLevels, &LevelManager::medLevelTimer, "MED", "Med"},
                           {&LevelManager::surv_highLevels, &LevelManager::highLevelTimer, "HIGH", "High"}};

// A boss wave marked 0 is open from the start; one marked 12 needs a stored LevelCompleted of 12
// or more.
bool IsUnlocked(const Object& bossWave) {
  const int level = bossWave.Get<ChickenControl>().finishedLevel;
  return level == 0 || level <= Prefs::GetInt("LevelCompleted");
}

}  // namespace

void LevelManager::StartSurvival() {
  if (const Ref<survTimer> countdown = survTimer::instance) {
    countdown->SetEnabled(false);
    countdown->timerPrint->text.clear();
  }
  shieldUIDisable();
  gameManager->SetMaxWave(kEndless);
  // FirstSurvivalWave uses this index for both the wave and its seconds, so no other draw may come
  // between.
  Pick(surv_lowLevels);
}

void LevelManager::FirstSurvivalWave() {
  SwitchTo(surv_lowLevels.at(level_current));
  EMBER_LOG_DEBUG(" **** FIRST TURN surv_LOW: {}", battleCnt);
  // The first tick comes at once and takes the extra second.
  survTimer::actualTime = surv_DefaulTime + lowLevelTimer.at(level_current) + 1;
  if (const Ref<survTimer> countdown = survTimer::instance) {
    countdown->SetEnabled(true);
    countdown->Start();
  }
  initSurvivalMode();
}

// Reaches just the houses found at the moment of the call, which is why it is repeated after each
// switch to a new wave.
void LevelManager::initSurvivalMode() {
  for (const Ref<RandomBulletEnemy>& house : FindAllOfType<RandomBulletEnemy>()) house->onlyBuyedShip = false;
}

// waveCount holds the waves already cleared, so the one to come is waveCount + 1: after 7 cleared
// waves the eighth is a boss, after 15 the sixteenth.
bool LevelManager::IsSurvivalBossDue() const { return (waveCount + 1) % kWavesToABoss == 0; }

void LevelManager::CountSurvivalWave() {
  ++battleCnt;
  ++waveCount;
  // NextSurvivalWave takes an empty list to mean that no boss was drawn, and DrawBossBonus appends
  // to it, so old entries must go first.
  activeBoss.clear();
  survTimer::AddBonus(IsSurvivalBossDue() ? DrawBossBonus() : DrawOrdinaryBonus());
  gameManager->SetWave(waveCount);
}

int LevelManager::DrawOrdinaryBonus() {
  int tierEnd = 0;
  for (const Tier& tier : kTiers) {
    tierEnd += static_cast<int>((this->*tier.pool).size());
    // With pools of 5, 4 and 6 waves, counts up to 4 fall in the first, 5 to 8 in the second and 9
    // to 14 in the third; 15 passes them all and begins a new round.
    if (battleCnt >= tierEnd) continue;
    const int pick = Pick(this->*tier.pool);
    EMBER_LOG_DEBUG("Surv_{}: {} RND: {}", tier.bonusName, battleCnt, pick);
    if (&tier != kTiers) SetActive(gameManager->survivalTimer, true);
    // The bonus shrinks as the round goes on: 20 seconds at a count of 6 add 14. It may turn
    // negative, which AddBonus absorbs.
    return (this->*tier.seconds).at(pick) - battleCnt;
  }
  battleCnt = 0;
  return lowLevelTimer.at(Pick(surv_lowLevels));
}

int LevelManager::DrawBossBonus() {
  EMBER_LOG_DEBUG("Survival Boss sorsolás...");
  for (const Ref<Object>& wave : surv_bossLevels) {
    if (IsUnlocked(*wave)) activeBoss.push_back(wave);
  }
  const bool noBoss = activeBoss.empty();
  if (noBoss) {
    Log::Error("Nincs aktiv BOSS WAVE!");
    activeBoss = surv_highLevels;
  } else {
    EMBER_LOG_DEBUG("active BOSS WAVE:{}", activeBoss.size());
  }
  level_current = DrawIndex(activeBoss);
  EMBER_LOG_DEBUG("Boss: {} RND: {}", waveCount, level_current);
  // The list of seconds has to belong to the pool that filled activeBoss, since both are read with
  // the same index.
  return (noBoss ? highLevelTimer : bossLevelTimer).at(level_current) - battleCnt;
}

void LevelManager::NextSurvivalWave() {
  // Growth compounds with each wave: at a factor of 1.1, a multiplier of 1.1 becomes 1.21 and then
  // 1.331.
  surv_SpeedMultiply *= speedMultyply;
  surv_HealtMultiply *= healthMultyply;
  if (IsSurvivalBossDue() && !activeBoss.empty()) {
    SwitchTo(activeBoss.at(Pick(activeBoss)));
    EMBER_LOG_DEBUG("***BOSS Battle count= {}", waveCount);
  } else {
    const Tier& tier = kTiers[battleCnt < LowPoolWaveLimit ? 0 : battleCnt < MidPoolWaveLimit ? 1 : 2];
    const WavePool& pool = this->*tier.pool;
    SwitchTo(pool.at(Pick(pool)));
    EMBER_LOG_DEBUG("***{} Battle count= {}", tier.waveName, battleCnt);
  }
  initSurvivalMode();
}

}  // namespace ember
