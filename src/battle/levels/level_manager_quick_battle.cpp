/*
 * Runs a quick battle of ten waves, nine ordinary ones from three pools in turn and then a boss.
 * Counting a cleared wave draws the index of the next one and reports the new count to the game
 * manager; activating the drawn wave is a separate, later step that relies on that index.
 */
#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr int kWaves = 10;
constexpr int kBossWave = kWaves - 1;
constexpr int kWavesFromEachPool = 3;

struct Stretch {
  LevelManager::WavePool LevelManager::*pool;
  const char* name;
  const char* closingLine;
};
constexpr Stretch kStretches[] = {{&LevelManager::lowLevels, "LOW", "***LOW02"},
                                  {&LevelManager::medLevels, "MED", "***LOW02"},
                                  {&LevelManager::highLevels, "HIGH", "***HIGH02"}};

// Counts 0 to 2 give the low pool, 3 to 5 the medium and 6 to 8 the high one: 7 / 3 is 2, the last
// entry.
const Stretch& StretchOf(int battleCnt) { return kStretches[std::clamp(battleCnt / kWavesFromEachPool, 0, 2)]; }

}  // namespace

void LevelManager::StartQuickBattle() {
  shieldUIDisable();
  gameManager->SetMaxWave(kWaves);
  Pick(lowLevels);
}

void LevelManager::CountQuickBattleWave() {
  // Ten equals the maximum set in StartQuickBattle, so SetWave claims the victory there and
  // NextQuickBattleWave starts nothing more.
  battleCnt = std::min(battleCnt + 1, kWaves);
  if (battleCnt < kBossWave) {
    const Stretch& stretch = StretchOf(battleCnt);
    Pick(this->*stretch.pool);
    EMBER_LOG_DEBUG("{}: {} RND: {}", stretch.name, battleCnt, level_current);
  } else {
    EMBER_LOG_DEBUG("Quick Boss sorsolás...");
    activeBoss = bossLevels;
    if (activeBoss.empty()) {
      Log::Error("Nincs aktiv BOSS WAVE!");
      activeBoss = highLevels;
    } else {
      EMBER_LOG_DEBUG("active BOSS WAVE:{} Level Comletted: {}", activeBoss.size(), Prefs::GetInt("LevelCompleted"));
    }
    // From here on the index refers to activeBoss, whichever pool filled it.
    level_current = DrawIndex(activeBoss);
    EMBER_LOG_DEBUG("*** Boss: {} RND: {}", battleCnt, level_current);
    EMBER_LOG_DEBUG("Boss: {} RND: {}", battleCnt, level_current);
  }
  gameManager->SetWave(battleCnt);
}

void LevelManager::NextQuickBattleWave() {
  if (battleCnt < kBossWave) {
    const Stretch& stretch = StretchOf(battleCnt);
    EMBER_LOG_DEBUG("***{}01", stretch.name);
    SwitchTo((this->*stretch.pool).at(level_current));
    EMBER_LOG_DEBUG("{}", stretch.closingLine);
  } else if (battleCnt == kBossWave) {
    EMBER_LOG_DEBUG("***BOSS01");
    // The last ordinary wave stays on, and may be the very one that stands in for a missing boss.
    Object& boss = *activeBoss.at(level_current);
    boss.SetActive(false);
    boss.SetActive(true);
    EMBER_LOG_DEBUG("BOSSS3");
    spawnedAll = false;
    EMBER_LOG_DEBUG("***BOSS02");
  }
}

}  // namespace ember
