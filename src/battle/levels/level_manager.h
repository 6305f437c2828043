#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/levels/level_manager_base.h"
#include "engine/scene/per_run.h"
#include "engine/scene/single.h"

namespace ember {

class GameManagerBehavior;
class LevelDifficultyData;

/// Directs every single-player battle. Adventure and boss mode play the wave list of a tier; quick battle and survival
/// draw their waves from pools.
class LevelManager : public LevelManagerBase {
 public:
  using WavePool = std::vector<Ref<Object>>;

  static inline Single<LevelManager> instance;
  /// Shared by the pre-battle panel and the defeat screen.
  static inline PerRun<int> CheckBuyHeath{0};
  static inline PerRun<std::string> AI_Name00{"ENEMY"};
  static inline PerRun<std::string> AI_Name01{"ENEMY"};
  static inline PerRun<std::string> AI_Name02{"ENEMY"};

  static void Describe(Schema<LevelManager>& schema);
  void OnFrame() override;

  static int AdventureLevelIndex();
  /// The stars already earned on the level being played, kept within 0 to 3.
  static int AdventureDifficultyIndex();
  static int bossDifficultyIndex();
  /// The coins that a win of that level pays.
  static int GetAdventureReward(int levelIndex);
  /// The preference that holds a level's stars.
  static std::string StarsKey(int levelIndex) { return "adventure_Level" + std::to_string(levelIndex); }
  Ref<LevelDifficultyData> CurrentDifficultyData() const;

  int WaveCount() const override { return waveCount; }
  int CurrentWaveIndex() const override;
  bool IsGlobalShieldSystem() const override { return GlobalShieldSystem; }
  bool IsGlobalStageSystem() const override { return GlobalStageSystem; }
  bool IsBossMode() const override { return isBossMode; }
  bool IsSurvival() const override { return isSurvivalBattle; }
  bool IsQuickBattle() const override { return isQuickBattle; }
  bool IsMultiplayer() const override { return false; }
  bool SpawnFinished() const override { return spawnedAll; }
  void OnSpawnFinished() override { spawnedAll = true; }
  void OnSubSpawnFinished() override { spawnedAll = true; }

  void NextLevel();
  void initSurvivalMode();

  bool GlobalShieldSystem = false;
  bool GlobalStageSystem = false;
  bool isBossMode = false;
  bool isQuickBattle = false;
  bool isSurvivalBattle = false;
  Ref<LevelDifficultyData> normalDifficultyData, hardDifficultyData, insaneDifficultyData;

  // The last entry of a pool is never drawn, unless it is the only one.
  WavePool lowLevels, medLevels, highLevels, bossLevels;
  WavePool surv_lowLevels, surv_medLevels, surv_highLevels, surv_bossLevels;
  /// The seconds that each wave of the matching survival pool adds.
  std::vector<int> lowLevelTimer, medLevelTimer, highLevelTimer, bossLevelTimer;
  int surv_DefaulTime = 0;
  int LowPoolWaveLimit = 0;
  int MidPoolWaveLimit = 0;
  /// In content the growth for each wave; from the first frame on, the present multipliers.
  float surv_SpeedMultiply = 1.1F;
  float surv_HealtMultiply = 1.1F;

  std::vector<Ref<Object>> upgradePowerUpSlot1, upgradePowerUpSlot2, upgradePowerUpSlot3, Rare_itemsPool;
  int Rare_item_rate = 10;
  int Rare_items_max = 2;

 protected:
  void InternalAwake() override;
  void InternalOnEnable() override { instance.Claim(*this); }
  void InternalStart() override;

 private:
  std::string CheckPools() const;
  bool DrawsFromPools() const { return isQuickBattle || isSurvivalBattle; }
  Routine FirstTurn();
  void RunDeveloperKeys();
  bool IsWaveCleared() const;
  void EndWave();
  Routine WaitForNextWave();

  void CountListWave();
  void NextListWave();
  void ShowActualWaveName();

  static int DrawIndex(const WavePool& pool);
  /// Draws an index other than the previous one, if the pool allows, and makes it the present one.
  int Pick(const WavePool& pool);
  void SwitchTo(const Ref<Object>& wave);

  void StartQuickBattle();
  void CountQuickBattleWave();
  void NextQuickBattleWave();

  void StartSurvival();
  void FirstSurvivalWave();
  bool IsSurvivalBossDue() const;
  void CountSurvivalWave();
  int DrawOrdinaryBonus();
  int DrawBossBonus();
  void NextSurvivalWave();

  Ref<GameManagerBehavior> gameManager;
  bool spawnedAll = false;
  /// 1 between a cleared wave and the next.
  int count = 0;
  int level_current = 0;
  /// Waves cleared; survival begins it anew after each round through its pools.
  int battleCnt = 0;
  int waveCount = 0;
  int preRnd = 0;
  float speedMultyply = 1;
  float healthMultyply = 1;
  WavePool activeBoss;
  Ref<Object> actualWave;
};

}  // namespace ember
