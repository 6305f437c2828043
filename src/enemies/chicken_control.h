#pragma once

#include <array>
#include <string>

#include "enemies/waves/move_systems.h"
#include "engine/scene/component.h"

namespace ember {

class MoveEnemy;

/// The root of a wave. It links the wave to the enemy house and makes the formation attack: by the group hunt, or by
/// the move systems. The spawners below it bring the enemies, and the level director decides when it is over.
class ChickenControl : public Component {
 public:
  static constexpr int kRosterSlots = 35;

  static void Describe(Schema<ChickenControl>& schema);

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnEnemyHit(MoveEnemy& enemy);
  /// Takes the house's enemies into the roster and starts the wait for the group hunt.
  void MakeArrayWithChicken();

  /// The level's factor on the health of all the wave's enemies.
  float strength = 1;
  /// A survival boss wave is eligible once this level is completed.
  int finishedLevel = 0;
  bool isNewGameSystem = true;
  bool willSpawnBullet = false;
  float animationDelay = 0.5F;
  Ref<Object> ChickenHouse;
  Ref<Object> ChickenStartHunt;

  bool checkHunt = false;
  float timeHunt = 2;
  float timeBeginHunt = 2;
  float delayDeltaTime = 0.5F;
  float HeSovy = 0.1F;
  float HeSoElapse_time = 2;
  /// Slot i holds the house's child number i.
  std::array<Ref<MoveEnemy>, kRosterSlots> chicken{};

 private:
  std::string CheckSpawners() const;
  bool LinkHouse();
  /// Null where a system is not used.
  std::array<MoveSystem*, 4> UsedSystems();
  Routine WaitForHunt();
  void StepGroupHunt();
  void SendDiving(MoveEnemy& enemy);

  Ref<Object> saved_ChickenHouse;
  Ref<Object> player;
  bool beginHunt = false;
  int chickenCount = 0;
  float timeCount = 0;

  bool useChaseSystem = false;
  bool useCircleSystem = false;
  bool useLaunchSystem = false;
  bool useJumpSystem = false;
  ChaseSystem chaseSystemController;
  CircleSystem circleSystemController;
  LaunchSystem launchSystemController;
  JumpSystem jumpSystemController;
};

}  // namespace ember
