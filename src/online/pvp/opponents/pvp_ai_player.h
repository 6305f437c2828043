#pragma once

#include "online/pvp/opponents/pvp_difficulty_data.h"
#include "online/pvp/opponents/pvp_opponent.h"

namespace ember {

/// The computer opponent. It takes about as long for a wave as the player usually does, loses lives at random and
/// changes ship now and then; the statistics make it stronger while the player wins.
class PvpAiPlayer : public PvpOpponent {
 public:
  static constexpr float DefaultMinWaveTime = 5;
  static constexpr float DefaultMaxWaveTime = 60;
  static constexpr float MinLifeDropWaitTime = 3;
  static constexpr float MaxLifeDropWaitTime = 4;
  static constexpr float MinLifeDropTickTime = 0.8F;
  static constexpr float MaxLifeDropTickTime = 1.2F;
  static constexpr float MinChangeShipInitialTickTime = 5;
  static constexpr float MaxChangeShipInitialTickTime = 6;
  static constexpr float MinChangeShipTickTime = 0.8F;
  static constexpr float MaxChangeShipTickTime = 1.2F;

  static void Describe(Schema<PvpAiPlayer>& schema);
  void OnStart() override;

  static int GetBestShip(int difficulty, int maxDifficulty);
  /// A draw from a window of `rangeMultiplier` of the range, which `speed` slides from its slow end to its fast one.
  static float GenerateWaveTime(float min, float max, float speed, float rangeMultiplier);

  int SpeedDifficultyLevel() const { return speedDifficultyLevel; }
  int LifeDropDifficultyLevel() const { return lifeDropDifficultyLevel; }
  float Speed() const { return speed; }
  int LifeDropChance() const { return lifeDropChance; }
  float CurrentWaveTimeTotal() const { return waveTime; }
  /// The highest ship that it may change to.
  int BestAvailableShip() const { return bestAvailableShip; }
  /// The statistics' levels before the random offset.
  int SpeedDifficultyWithoutOffset() const { return speedDifficultyWithoutOffset; }
  int LifeDropDifficultyWithoutOffset() const { return lifeDropDifficultyWithoutOffset; }
  /// The player's average time for the current wave; 0 for one never cleared.
  float LevelAverageTime() const { return levelAverageTime; }

  PvpDifficultyData difficultyData;

 private:
  const char* Kind() const override { return "AI"; }
  void SetDifficulty();
  void BeforeWave();
  Routine Progress();
  void ProgressWave();
  Routine DropLives();
  void TryDropLife();
  Routine ChangeShips(int bestShipIndex, int changeChance);
  void ChangeRandomShip(int minIndex, int maxIndex);

  int bestAvailableShip = 0;
  float levelAverageTime = 0;
  int lifeDropDifficultyWithoutOffset = 0;
  int speedDifficultyWithoutOffset = 0;
  int speedDifficultyLevel = 0;
  int lifeDropDifficultyLevel = 0;
  float speed = 0;
  int lifeDropChance = 0;
  float waveTime = 0;
  bool isProtected = false;
};

}  // namespace ember
