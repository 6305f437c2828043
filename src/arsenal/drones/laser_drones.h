#pragma once

#include "arsenal/drones/rhythm_drone.h"
#include "engine/physics/layer_set.h"

namespace ember {

/// A drone whose shot is a laser that burns for a while. Its damage is that of one second.
class LaserDrone : public RhythmDrone {
 public:
  static void Describe(Schema<LaserDrone>& schema);

 protected:
  void ApplyLevel(int level) override;
  /// Cuts a running burn short.
  void Shoot() override;

  virtual void ShowBeams(bool shown) = 0;
  /// One frame's worth.
  virtual void BurnWithBeams() = 0;
  void BurnAlong(Vec2 root, float heading) const;

  float beamWidth = 0;

 private:
  Routine Burn();

  float defaultBeamWidth = 0.1F;
  float burnTime = 1;
  LayerSet affectedLayers;
  float PowerBeamDamageIncrease = 0;
  float powerWidthIncrease = 0;
  float damage = 0;
  RoutineHandle shootRoutine;
};

/// One laser, straight up.
class Drone4 : public LaserDrone {
 public:
  static void Describe(Schema<Drone4>& schema);

 private:
  void ApplyLevel(int level) override;
  void ShowBeams(bool shown) override { beam->SetActive(shown); }
  void BurnWithBeams() override { BurnAlong(object().Position(), 0); }

  Ref<Object> beam;
};

/// Two lasers at random angles.
class Drone5 : public LaserDrone {
 public:
  static void Describe(Schema<Drone5>& schema);

 private:
  void AfterEnabled() override { ChooseAngles(); }
  void Shoot() override;
  void ShowBeams(bool shown) override;
  void BurnWithBeams() override;

  void ChooseAngles();

  bool ChangeAngleWhileActive = false;
  float angle = 30;
  bool unifiedDirections = true;
  Ref<Object> pivot1, pivot2, caster1, caster2, beam1, beam2;
};

}  // namespace ember
