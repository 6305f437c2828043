#pragma once

#include "arsenal/shields/shield.h"
#include "engine/physics/layer_set.h"

namespace ember {

/// Sends out blast pulses that clear the shots round the ship.
class Shield3 : public Shield {
 public:
  static void Describe(Schema<Shield3>& schema);

 private:
  void SetUpgrade(int min, int max, int level) override;
  void AfterEnabled() override { Run(SendPulses()); }

  Routine SendPulses();
  void MakePulse();

  float defaultRadius = 1.2F;
  float powerRadiusIncrease = 0.2F;
  float powerFireRateDecrease = 0.1F;
  LayerSet affectedLayers;
  Ref<Object> explosionPrefab, caster;
  float radius = 0;
  float fxGenerateTime = 0;
  Ref<Object> explosionInstance;
};

/// One pulse: swells to its radius, and breaks every enemy shot in reach.
class Shield3_Collider : public Component {
 public:
  static void Describe(Schema<Shield3_Collider>& schema);
  void OnEnable() override { animatedRadius = 0; }
  void OnStart() override { Run(Swell()); }
  void OnPhysicsStep() override;

  float animatedRadius = 0;
  float radius = 1;
  LayerSet affectedLayers;

 private:
  Routine Swell();

  /// One unit across before it is scaled.
  Ref<Object> IndicatorCircle;
  Ref<Object> ExplosionEffect;
};

}  // namespace ember
