#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

/// Turns the player's skill levels and the remote balance percentages into the values that a battle uses.
class gameSkills : public Component {
 public:
  static constexpr int kLevels = 12;
  /// A percentage for each level of a skill.
  using Steps = std::array<int, kLevels>;

  static inline Single<gameSkills> Instance;

  static void Describe(Schema<gameSkills>& schema);
  void OnCreate() override;
  void OnStart() override { Start(); }

  /// Reads the stored levels and computes every actual value anew.
  void Start();
  /// An actual value that is a factor, or 1 in a scene without combat values.
  static float Factor(float gameSkills::*actual) { return Instance ? (*Instance).*actual : 1; }

  int Gameover_wheel_rate = 59;

  float actualBossShotDelay = 0, actualBossBulletSpeed = 0;
  float actual_Shield_ActiveTime = 0, actual_Shield_Delay_Time = 0;
  float actualStageActivationTime = 0, actualStageActiveTime = 0;
  float actualPlayerDamage = 0, actualSuperTime = 0, actualBombDamageMultiplier = 0, actualDroneLife = 0;
  float actualEnemyBulletRateMultiplier = 0, actualEnemyBulletSpeedMultiplier = 0, actualEnemySpeedMultiplier = 0;

  int bossShotDelay_Index = 0, bossBulletSpeed_Index = 0;
  int shield_ActiveTime_Index = 0, shield_Delay_Index = 0;
  int stageActivationTime_Index = 0, stageActiveTime_Index = 0;
  int playerDamage_Index = 0, superTime_Index = 0, bombDamageMultiplier_Index = 0, droneLife_Index = 0;
  int enemyBulletRateMultiplier_Index = 0, enemyBulletSpeedMultiplier_Index = 0, enemySpeedMultiplier_Index = 0;

  float defaultBossShotDelay = 1, defaultBossBulletSpeed = 1;
  float default_Shield_ActiveTime = 40, default_Shield_Delay_Time = 30;
  float defaultStageActivationTime = 40, defaultStageActiveTime = 30;
  float defaultPlayerDamage = 1, defaultSuperTime = 6, defaultBombDamageMultiplier = 10, defaultDroneLife = 6;
  float defaultEnemyBulletRateMultiplier = 1, defaultEnemyBulletSpeedMultiplier = 1, defaultEnemySpeedMultiplier = 1;

  Steps bossShotDelay{}, bossBulletSpeed{};
  Steps shield_ActiveTime{}, Shield_Delay_Time{};
  Steps stageActivationTime{}, stageActiveTime{};
  Steps playerDamage{}, superTime{}, bombDamageMultiplier{}, droneLife{};
  Steps enemyBulletRateMultiplier{}, enemyBulletSpeedMultiplier{}, enemySpeedMultiplier{};

 private:
  void Compute();
};

}  // namespace ember
