#pragma once

#include "engine/scene/component.h"

namespace ember {

struct GunAimAdvanceSettings {
  static void Describe(Schema<GunAimAdvanceSettings>& schema);

  /// Degrees added to the direction of the ship: -90 for a gun that is drawn pointing up, 90 for one pointing down.
  float offset = -90;
};

/// Keeps a gun or turret pointing at the ship.
class GunAimScript : public Component {
 public:
  static void Describe(Schema<GunAimScript>& schema);

  void OnStart() override;
  void OnFrame() override;

  /// The share of the remaining turn that is done in each frame.
  float followSpeed = 0;
  float startTime = 0;
  GunAimAdvanceSettings AdvanceSettings;
  Ref<Object> center;
  Ref<Object> player;
  bool havetarget = false;
  bool Aiming = false;

 private:
  Routine BeginAiming();
};

}  // namespace ember
