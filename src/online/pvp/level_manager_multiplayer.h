#pragma once

#include <vector>

#include "battle/levels/level_manager_base.h"
#include "online/pvp/pvp_rules.h"

namespace ember {

/// The director of a one-to-one match: draws a new wave list from the rules, and plays it for the local ship.
class LevelManagerMultiplayer : public LevelManagerBase {
 public:
  struct Wave {
    Ref<Object> waveObject;
    float healthMultiplier = 1;
  };

  static constexpr float CombatPower = 50;

  static inline Ref<LevelManagerMultiplayer> Instance;

  static void Describe(Schema<LevelManagerMultiplayer>& schema);
  void OnFrame() override;

  int WaveCount() const override { return static_cast<int>(Waves.size()); }
  int CurrentWaveIndex() const override { return ActiveWaveIndex; }
  bool IsGlobalShieldSystem() const override { return globalShieldSystem; }
  bool IsGlobalStageSystem() const override { return globalStageSystem; }
  bool IsBossMode() const override { return false; }
  bool IsSurvival() const override { return false; }
  bool IsQuickBattle() const override { return false; }
  bool IsMultiplayer() const override { return true; }
  bool SpawnFinished() const override { return spawnFinished; }
  void OnSpawnFinished() override { spawnFinished = true; }

  /// A slot whose pool is empty or unknown is left out.
  void GenerateWaves();

  PvpRules rules;
  std::vector<Wave> Waves;
  /// The number of waves once the last is over.
  int ActiveWaveIndex = -1;
  Wave ActiveWave;
  /// The match clock.
  float GameTime = 0;

 protected:
  void InternalAwake() override { Instance = this; }
  void InternalOnEnable() override { Instance = this; }
  void InternalStart() override;

 private:
  using Pool = std::vector<Ref<Object>>;

  std::string CheckPools() const;
  /// Null for an unknown pool number.
  const Pool* PoolOf(const PvpRules::Wave& slot) const;
  void AddWave(const PvpRules::Wave& slot, float multiplier);
  Routine PlayWaves();
  void SelectWave(int index);
  void ActivateWave();

  bool globalShieldSystem = false;
  bool globalStageSystem = false;
  Pool normalPool1, normalPool2, normalPool3, normalPool4, normalPool5;
  Pool bossPool1, bossPool2, bossPool3, bossPool4, bossPool5;
  bool spawnFinished = false;
  /// The index drawn last, from whichever pool.
  int preRnd = 0;
};

}  // namespace ember
