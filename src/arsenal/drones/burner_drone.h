#pragma once

#include "arsenal/drones/drone.h"
#include "engine/physics/layer_set.h"

namespace ember {

class MoveEnemy;

/// Holds a beam on an enemy chosen at random, which takes the whole damage when the burn ends.
class Drone3 : public Drone {
 public:
  static void Describe(Schema<Drone3>& schema);

  Ref<MoveEnemy> target;

 private:
  void SetUpgrade(int min, int max, int level) override;
  void AfterEnabled() override;
  void AfterUpdate() override;

  /// Answers the length of the beam.
  float Aim();
  Routine Burn();
  void BurnTarget() const;
  /// Feeds the burns of the enemies near the tower that are burning already.
  void Sweep(float length) const;

  float burnTime = 1;
  Ref<Object> tower, beam;
  float beamWidth = 1;
  LayerSet affectedLayers;
  float powerDamageIncrease = 0;
  float powerFireRateDecrease = 0;
  float fireRate = 0;
  /// Of one second.
  float damage = 0;
  float reloadTimeLeft = 0;
  Vec3 targetPosition{};
  RoutineHandle shootRoutine, findTargetRoutine;
};

/// Collects a burn on an enemy and deals it in one blow. What arrives after the blow is lost.
class Drone3_addBurnDmg : public Component {
 public:
  static void Describe(Schema<Drone3_addBurnDmg>& schema);

  void BurnDamage(float damage, bool animate, float burningTimeValue);
  void SendDamage();
  void RemoveScriptInGameObject();

 private:
  bool isBurning = false;
  float damageSum = 0;
  float burningTime = 0;
  bool animateBoolState = false;
};

}  // namespace ember
