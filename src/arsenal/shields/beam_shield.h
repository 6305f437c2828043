#pragma once

#include "arsenal/shields/shield.h"

namespace ember {

/// Fires a short, wide beam upwards.
class Shield4 : public Shield {
 public:
  static void Describe(Schema<Shield4>& schema);

 private:
  void SetUpgrade(int min, int max, int level) override;
  void AfterEnabled() override { reloadTimeLeft = 0; }
  void AfterUpdate() override;

  void Fire();

  float fireRateDecrease = 0;
  float defaultWidth = 1;
  float powerWidthIncrease = 0.1F;
  float beamDisplayTime = 0.3F;
  Ref<Object> beamPrefab, caster;
  float width = 0;
  float fireRate = 0;
  float reloadTimeLeft = 0;
};

/// One beam: shows a warning, then its art, and breaks the enemy shots that it touches.
class Shield4_Collider : public Component {
 public:
  static void Describe(Schema<Shield4_Collider>& schema);
  void OnEnable() override;
  void OnStart() override;
  void OnContactEnter(Collider& other) override;

  void BeamScaleStart();
  void StartScale() { Run(Lerp(startScale, endScale, duration)); }
  void EndScale() { Run(Lerp(endScale, startScale, duration)); }
  /// Scales the art from `a` to `b` in `time` / `scaleSpeed` seconds.
  Routine Lerp(Vec3 a, Vec3 b, float time);

 private:
  Ref<Object> forcast, scaledFX;
  bool scaleEnabled = false;
  Vec3 startScale{1};
  Vec3 endScale{1};
  float scaleSpeed = 2;
  float duration = 2;
  bool startScaleTimer = false;
  float StartScaleTimer = 0;
  bool endScaleTimer = false;
  float EndScaleTimer = 0;
  Ref<Object> ExplosionEffect;
};

}  // namespace ember
