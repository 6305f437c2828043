#pragma once

#include "arsenal/drones/drone.h"

namespace ember {

class MoveEnemy;

/// Hurts and freezes one enemy after another, chosen at random, until its shots are used up.
class Drone9 : public Drone {
 public:
  static void Describe(Schema<Drone9>& schema);
  void OnDestroy() override;

  /// A hit that kills costs no shot.
  void setFreezeEnemy();

  int shotsLeft = 0;

 private:
  void SetUpgrade(int min, int max, int level) override;
  void AfterEnabled() override;
  void AfterUpdate() override;

  void Attack();
  Routine FindTarget();
  Routine DisplayBeam();

  float defaultFreezeTime = 4;
  float powerFreezeTimeIncrease = 0.4F;
  int defaultShots = 3;
  /// Despite its name it takes shots away with each level; a negative value adds them.
  float powerShotsIncrease = 0.5F;
  float beamDisplayOffset = 0.1F;
  float beamDisplayTime = 0.2F;
  Ref<Object> tower, beam, freezePrefab, hitParticle;
  /// The copy of `hitParticle`.
  Ref<Object> clone;
  /// The wait for the first shot only.
  float fireRate = 0;
  float reloadTimeLeft = 0;
  Ref<MoveEnemy> target;
  bool isFindingTarget = false;
  RoutineHandle beamDisplayRoutine;
};

}  // namespace ember
