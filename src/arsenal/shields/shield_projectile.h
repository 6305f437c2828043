#pragma once

#include "engine/physics/layer_set.h"
#include "engine/scene/component.h"

namespace ember {

class CircleCollider;
class Projectile;

/// Something that a shield launches to remove shots. Once initialised, it flies a set distance along its up axis.
class ShieldProjectile : public Component {
 public:
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;

 protected:
  void InitializeBase(float angle, float unitsPerSecond, float distance);
  /// Recycles the object, and leaves a copy of `remains`, if given, in its place.
  void EndFlight(const Ref<Object>& remains);

  virtual void AfterUpdate() {}
  virtual void OnLifeTimeEnd() {}
  virtual void OnHit(Projectile& /*bullet*/) {}

 private:
  float speed = 0;
  float maxTravel = 0;
  float totalTravel = 0;
  bool isInitialized = false;
};

/// Sweeps away any number of shots.
class ShieldShockWave : public ShieldProjectile {
 public:
  static void Describe(Schema<ShieldShockWave>& schema);
  void Initialize(float angle, float unitsPerSecond, float distance) {
    InitializeBase(angle, unitsPerSecond, distance);
  }

 private:
  void OnLifeTimeEnd() override { EndFlight(spawnOnLifeTimeEnd); }
  void OnHit(Projectile& bullet) override;

  Ref<Object> spawnOnLifeTimeEnd;
};

/// Stands still, and clears the shots within its scale every few frames.
class ShieldExplosion : public ShieldProjectile {
 public:
  static void Describe(Schema<ShieldExplosion>& schema);
  void OnLateFrame() override;
  void Initialize(float radius);

  float lifeTime = 3;

 private:
  LayerSet affectedLayers;
};

/// Feels for shots with a pulsing trigger, and explodes on the first.
class ShieldBomb : public ShieldProjectile {
 public:
  static void Describe(Schema<ShieldBomb>& schema);
  void OnEnable() override { animatedRadius = 0; }
  void OnLateFrame() override;
  void Initialize(float angle, float unitsPerSecond, float distance, float blastRadius, float size, float blastSeconds);

 private:
  void OnLifeTimeEnd() override { EndFlight(spawnOnLifeTimeEnd); }
  void OnHit(Projectile& bullet) override;

  float randomBombColliderRadius = 1;
  Ref<Object> spawnOnLifeTimeEnd;
  Ref<ShieldExplosion> explosionPrefab;
  Ref<CircleCollider> bombCollider;
  float explosionRadius = 0;
  float explosionColliderLifeTime = 0;
  float animatedRadius = 0;
};

}  // namespace ember
