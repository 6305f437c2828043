/*
 * Leads a battle from wave to wave: quick battle and survival draw from pools, and other battles
 * go through the wave list of the current tier. InternalStart sets up the mode and runs FirstTurn,
 * which brings on the first wave. From then on OnFrame waits for IsWaveCleared, counts the wave
 * and calls EndWave, which runs WaitForNextWave if waves remain. The fields count and spawnedAll
 * keep this loop in step, so that one clearing is not counted twice.
 */
#include "battle/levels/level_manager.h"

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_difficulty_data.h"
#include "economy/modes/boss_selector.h"
#include "enemies/chicken_control.h"
#include "enemies/house/random_bullet_enemy.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "menu/setup.h"
#include "online/database.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr int kMostStars = 3;
constexpr float kFirstBannerSeconds = 1;
// Also the whole wait before the first wave, banner second included: 1 + (3 - 1) = 3. It must not
// be less than kFirstBannerSeconds.
constexpr float kBetweenWavesSeconds = 3;

std::string_view FirstTagged(std::string_view tag) {
  const Object* found = FindWithTag(tag);
  return found ? std::string_view(found->Name()) : std::string_view();
}

}  // namespace

REGISTER_COMPONENT(LevelManager);

void LevelManager::Describe(Schema<LevelManager>& schema) {
  using Self = LevelManager;
  schema.Field("GlobalShieldSystem", &Self::GlobalShieldSystem)
      .Field("GlobalStageSystem", &Self::GlobalStageSystem)
      .Field("isBossMode", &Self::isBossMode)
      .Field("isQuickBattle", &Self::isQuickBattle)
      .Field("isSurvivalBattle", &Self::isSurvivalBattle)
      .Field("normalDifficultyData", &Self::normalDifficultyData)
      .Field("hardDifficultyData", &Self::hardDifficultyData)
      .Field("insaneDifficultyData", &Self::insaneDifficultyData)
      .Field("lowLevels", &Self::lowLevels)
      .Field("medLevels", &Self::medLevels)
      .Field("highLevels", &Self::highLevels)
      .Field("bossLevels", &Self::bossLevels)
      .Field("surv_lowLevels", &Self::surv_lowLevels)
      .Field("surv_medLevels", &Self::surv_medLevels)
      .Field("surv_highLevels", &Self::surv_highLevels)
      .Field("surv_bossLevels", &Self::surv_bossLevels)
      .Field("lowLevelTimer", &Self::lowLevelTimer)
      .Field("medLevelTimer", &Self::medLevelTimer)
      .Field("highLevelTimer", &Self::highLevelTimer)
      .Field("bossLevelTimer", &Self::bossLevelTimer)
      .Field("surv_DefaulTime", &Self::surv_DefaulTime)
      .Field("LowPoolWaveLimit", &Self::LowPoolWaveLimit)
      .Field("MidPoolWaveLimit", &Self::MidPoolWaveLimit)
      .Field("surv_SpeedMultiply", &Self::surv_SpeedMultiply, Positive)
      .Field("surv_HealtMultiply", &Self::surv_HealtMultiply, Positive)
      .Field("upgradePowerUpSlot1", &Self::upgradePowerUpSlot1)
      .Field("upgradePowerUpSlot2", &Self::upgradePowerUpSlot2)
      .Field("upgradePowerUpSlot3", &Self::upgradePowerUpSlot3)
      .Field("Rare_itemsPool", &Self::Rare_itemsPool)
      .Field("Rare_item_rate", &Self::Rare_item_rate)
      .Field("Rare_items_max", &Self::Rare_items_max)
      .Check(&Self::CheckPools);
}

// Returns the complaint, or an empty string when the fields fit the mode. Quick battle is tested
// first and so wins if both flags are set. The survival boss pool may be empty, as long as its
// list of times is empty too.
std::string LevelManager::CheckPools() const {
  if (isQuickBattle) {
    return lowLevels.empty() || medLevels.empty() || highLevels.empty() ? "a quick battle needs all three pools" : "";
  }
  if (!isSurvivalBattle) {
    return normalDifficultyData && hardDifficultyData && insaneDifficultyData ? "" : "all three tiers need a wave list";
  }
  if (surv_lowLevels.empty() || surv_medLevels.empty() || surv_highLevels.empty()) {
    return "survival needs all three pools";
  }
  const bool timed = lowLevelTimer.size() == surv_lowLevels.size() && medLevelTimer.size() == surv_medLevels.size() &&
                     highLevelTimer.size() == surv_highLevels.size() && bossLevelTimer.size() == surv_bossLevels.size();
  return timed ? "" : "each survival pool needs a time for each of its waves";
}

int LevelManager::AdventureLevelIndex() { return setup::adventure_lastIndex; }

int LevelManager::AdventureDifficultyIndex() {
  return std::clamp(Prefs::GetInt(StarsKey(AdventureLevelIndex())), 0, kMostStars);
}

int LevelManager::bossDifficultyIndex() { return bossSelector::actualBossDificulty; }

// Grows by a fixed amount a level: with a base of 100 and an increase of 20, index 3 pays 160. The
// sum is made in 64 bits so that large remote values reach the clamp instead of overflowing an
// int.
int LevelManager::GetAdventureReward(int levelIndex) {
  if (!Database::Initialized) {
    Log::Error("Can not get adventure reward: Database not initialized!");
    return 0;
  }
  const int64_t reward =
      Database::GetInt("Adv_base_reward") + int64_t{levelIndex} * Database::GetInt("Adv_increase_reward");
  // Remote values that would make it negative pay nothing, rather than take coins for a win.
  return static_cast<int>(std::clamp<int64_t>(reward, 0, INT32_MAX));
}

Ref<LevelDifficultyData> LevelManager::CurrentDifficultyData() const {
  EMBER_LOG_DEBUG("Level DIFFICULTY INDEX: {}  BossDiff: {}", AdventureDifficultyIndex(), bossDifficultyIndex());
  // Stars run from 0 to 3 but there are three tiers, so 2 and 3 stars both give insane. A boss
  // index other than 1 or 2 gives normal.
  const int tier = isBossMode ? bossDifficultyIndex() : std::min(AdventureDifficultyIndex(), 2);
  if (tier == 2) return insaneDifficultyData;
  return tier == 1 ? hardDifficultyData : normalDifficultyData;
}

int LevelManager::CurrentWaveIndex() const { return gameManager ? gameManager->Wave() : 0; }

void LevelManager::InternalAwake() { gameManager = FindOn<GameManagerBehavior>("GameManager"); }

void LevelManager::InternalStart() {
  if (setup::instance) setup::instance->delTextureRenders();
  // Moves the configured multiplier into speedMultyply and leaves surv_SpeedMultiply at 1; the
  // health pair is treated alike.
  speedMultyply = std::exchange(surv_SpeedMultiply, 1);
  healthMultyply = std::exchange(surv_HealtMultiply, 1);
  if (isQuickBattle) {
    StartQuickBattle();
  } else if (isSurvivalBattle) {
    StartSurvival();
  } else if (gameManager) {
    // The maximum is set first because SetWave takes the number past the last wave as a victory.
    gameManager->SetMaxWave(static_cast<int>(CurrentDifficultyData()->Waves().size()));
    gameManager->SetWave(waveCount);
  }
  Run(FirstTurn());
  Run(memClean());
}

Routine LevelManager::FirstTurn() {
  EMBER_LOG_DEBUG("MULTI: wait first turn");
  co_await Seconds(kFirstBannerSeconds);
  if (DrawsFromPools()) gameManager->SetWave(waveCount);
  co_await Seconds(kBetweenWavesSeconds - kFirstBannerSeconds);

  if (isQuickBattle) {
    SwitchTo(lowLevels.at(level_current));
    EMBER_LOG_DEBUG("**** FIRST TURN LOW: {}", battleCnt);
  } else if (isSurvivalBattle) {
    FirstSurvivalWave();
  } else {
    CurrentDifficultyData()->Waves().at(level_current)->object().SetActive(true);
  }
  ShowActualWaveName();
}

void LevelManager::OnFrame() {
  waveTimePassed += Time::delta;
  if (Device::Current().settings.cheats) RunDeveloperKeys();
  if (!IsWaveCleared()) return;

  if (isQuickBattle) {
    CountQuickBattleWave();
  } else if (isSurvivalBattle) {
    CountSurvivalWave();
  } else {
    CountListWave();
  }
  // Comes after the count, since EndWave compares the wave number with the maximum.
  EndWave();
}

void LevelManager::RunDeveloperKeys() {
  if (Input::KeyPressed("space")) {
    EMBER_LOG_DEBUG("count: {} spawnedAll:{} Enemy:{}  Boss:{}", count, spawnedAll, FirstTagged("enemy"),
                    FirstTagged("boss"));
  }
  const int step = int{Input::KeyPressed("u")} - int{Input::KeyPressed("d")};
  waveCount += step;
  battleCnt += step;
}

bool LevelManager::IsWaveCleared() const {
  // The cheap tests come first, so the scene is searched only once spawning is over. Without a
  // Player in the scene no wave counts as cleared.
  return count == 0 && spawnedAll && !gameManager->gameOver && !FindWithTag("enemy") && !FindWithTag("boss") &&
         Find("Player");
}

void LevelManager::EndWave() {
  // Makes IsWaveCleared false on the following frames. After the last wave no WaitForNextWave sets
  // it back to 0, so the loop ends there.
  count = 1;
  EMBER_LOG_DEBUG("End wave!");
  if (gameManager->Wave() < gameManager->MaxWave()) Run(WaitForNextWave());

  const Ref<RandomBulletEnemy> house = RandomBulletEnemy::instance;
  if (!house) return;
  if (Animator* animator = house->TryGet<Animator>()) {
    animator->SetFlag("move", false);
    GameManagerBehavior::ResetAnimator(*animator);
  }
  house->reInit();
  if (!DrawsFromPools()) house->firstShotReset();
}

Routine LevelManager::WaitForNextWave() {
  co_await Seconds(kBetweenWavesSeconds);
  NextLevel();
  count = 0;
}

void LevelManager::NextLevel() {
  if (isQuickBattle) {
    NextQuickBattleWave();
  } else if (isSurvivalBattle) {
    NextSurvivalWave();
  } else {
    NextListWave();
  }
  ShowActualWaveName();
}

// Indices start at 0: of 5 waves, clearing index 0 reports 1 and clearing index 4 reports 5, which
// leaves EndWave none to wait for.
void LevelManager::CountListWave() { gameManager->SetWave(level_current + 1); }

void LevelManager::NextListWave() {
  CurrentDifficultyData()->ActivateWave(++level_current);
  spawnedAll = false;
  EMBER_LOG_DEBUG("OLD gamePlay");
}

void LevelManager::ShowActualWaveName() {
  if (!waveName) return;
  if (DrawsFromPools()) return ShowWaveName(actualWave->Name());
  const auto& waves = CurrentDifficultyData()->Waves();
  if (level_current < std::ssize(waves)) ShowWaveName(waves[level_current]->object().Name());
}

int LevelManager::DrawIndex(const WavePool& pool) { return Random::Int(0, static_cast<int>(pool.size()) - 1); }

// Draws again while the index equals the last one. Pools under three are exempt: one wave would
// loop for ever, and two would simply alternate. preRnd holds an index, not a wave, so it is
// compared even after a change of pool.
int LevelManager::Pick(const WavePool& pool) {
  constexpr size_t kLeastForVariety = 3;
  int pick = DrawIndex(pool);
  while (pick == preRnd && pool.size() >= kLeastForVariety) pick = DrawIndex(pool);
  return level_current = preRnd = pick;
}

void LevelManager::SwitchTo(const Ref<Object>& wave) {
  // Off before on: if the draw repeats the present wave, it still ends up active.
  SetActive(actualWave, false);
  actualWave = wave;
  wave->SetActive(true);
  spawnedAll = false;
}

}  // namespace ember
