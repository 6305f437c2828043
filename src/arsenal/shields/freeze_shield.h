#pragma once

#include "arsenal/shields/shield.h"
#include "engine/scene/per_run.h"

namespace ember {

class CircleCollider;

/// Freezes the shots that touch it, and sends out rings that do the same.
class Shield2 : public Shield {
 public:
  static void Describe(Schema<Shield2>& schema);

  void ExternalCollider_OnEnemyBulletEnter(EnemyProjectile& bullet) { OnEnemyBulletEnter(bullet); }
  void ExternalCollider_OnBulletEnemyEnter(BulletEnemy& bullet) { OnBulletEnemyEnter(bullet); }

 private:
  /// The real time of the last ring of any freeze shield.
  static inline PerRun<double> generatedTime;

  void SetUpgrade(int min, int max, int level) override;
  void AfterEnabled() override;
  void OnEnemyBulletEnter(EnemyProjectile& bullet) override;
  void OnBulletEnemyEnter(BulletEnemy& bullet) override;

  Routine SendRings();
  void MakeRing();

  float defaultScale = 1;
  float powerScaleIncrease = 0;
  float defaultFreezeTime = 1;
  float powerFreezeTimeIncrease = 0.1F;
  float powerFireRateDecrease = 0.1F;
  Ref<Object> freezeFX, scaledObject, FreezeEffect;
  float freezeTime = 0;
  float freezeFxGenerateTime = 0;
  Ref<Object> pfx;
};

/// A ring of the freeze shield. It freezes nothing once that shield has ended.
class Shield2_Collider : public Component {
 public:
  static inline Ref<Shield2> activeShield;

  static void Describe(Schema<Shield2_Collider>& schema);
  void OnEnable() override;
  void OnStart() override { Run(Swell()); }
  void OnPhysicsStep() override;
  void OnContactEnter(Collider& other) override;

  /// The final scale of the art.
  float radius = 1;

 private:
  Routine Swell();

  Ref<CircleCollider> myCollider;
  float animatedRadius = 0;
  Ref<Object> IndicatorCircle;
};

}  // namespace ember
