#pragma once

#include "arsenal/drones/drone.h"

namespace ember {

/// A drone that shoots at a steady rate from its first frame on, and never twice in a frame.
class RhythmDrone : public Drone {
 public:
  static void Describe(Schema<RhythmDrone>& schema);

 protected:
  void SetUpgrade(int min, int max, int level) final;
  void AfterEnabled() override { reloadTimeLeft = 0; }
  void AfterUpdate() override;

  /// Works out the kind's own values.
  virtual void ApplyLevel(int /*level*/) {}
  virtual void Shoot() = 0;

 private:
  Ref<Object> bulletSound;
  float powerFireRateDecrease = 0;
  float fireRate = 0;
  float reloadTimeLeft = 0;
};

}  // namespace ember
