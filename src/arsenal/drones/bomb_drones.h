#pragma once

#include "arsenal/drones/rhythm_drone.h"
#include "arsenal/shots/cluster_bomb.h"

namespace ember {

/// A drone whose shots are cluster bombs. The bullets of their bursts fly straight, as far as the explosion radius.
class BombDrone : public RhythmDrone {
 public:
  static void Describe(Schema<BombDrone>& schema);

 protected:
  explicit BombDrone(CastingSpace space) : bulletCastingSpace(space) {}

  void ApplyLevel(int level) override;
  /// Of a bomb that reacts to contact.
  ClusterCharge Charge(float travel) const;
  void Launch(Vec2 direction, const ClusterCharge& charge) const;

  Ref<Object> caster;
  float maxBombDistance = 5;
  float ExplosionDamage = 0;
  float BossDamageMultiplier = 1;
  float ExplosionBossDamage = 1;

 private:
  Ref<ClusterBomb> bulletPrefab;
  CastingSpace bulletCastingSpace;
  float ExplosionBulletSpeed = 1;
  float defaultExplosionRadius = 0.5F;
  int ExplosionBulletCount = 0;
  float BulletAngle = 0;
  float ExplosionDamageIncreaseByLevel = 0;
  float powerExplosionRadiusIncrease = 0.1F;
  float explosionRadius = 0;
};

/// The bomber, which fires straight up.
class Drone7 : public BombDrone {
 public:
  Drone7() : BombDrone(CastingSpace::World) {}

 private:
  void ApplyLevel(int level) override;
  void Shoot() override { Launch({0, 1}, Charge(maxBombDistance)); }
};

/// The launcher, whose bombs burst at a random distance. As a setting, `ExplosionBossDamage` is a factor.
class Drone10 : public BombDrone {
 public:
  Drone10() : BombDrone(CastingSpace::Local) {}
  static void Describe(Schema<Drone10>& schema);

 private:
  void ApplyLevel(int level) override;
  void Shoot() override;

  /// Aims at random, with bombs that pass through enemies and treat a boss like any other.
  bool RandomAngleSwitch = false;
  float angle = 0;
  float minBombDistance = 2;
};

}  // namespace ember
