#pragma once

#include <vector>

#include "arsenal/drones/rhythm_drone.h"

namespace ember {

class BulletBehavior;

/// A drone whose shots are bullets. What one does to a boss is a setting of the bullet.
class GunDrone : public RhythmDrone {
 public:
  static void Describe(Schema<GunDrone>& schema);

 protected:
  void FireBullet(Vec3 from, float heading, float bulletDamage) const;

  Ref<BulletBehavior> bulletPrefab;
};

/// The single gun. Only its rate grows with the level.
class Drone1 : public GunDrone {
 public:
  static void Describe(Schema<Drone1>& schema);

 private:
  void Shoot() override;

  float PowerBulletDamageIncrease = 0;
  Ref<Object> caster;
};

/// The twin gun, whose barrels take turns.
class Drone2 : public GunDrone {
 public:
  static void Describe(Schema<Drone2>& schema);

 private:
  void ApplyLevel(int level) override;
  void AfterEnabled() override;
  void Shoot() override;

  float angle = 10;
  Ref<Object> caster0, caster1;
  float BulletDamageIncrease = 0;
  float damage = 0;
  /// The muzzle that fires next.
  Ref<Object> caster;
};

/// The fan gun: each level adds a barrel and widens the fan.
class Drone6 : public GunDrone {
 public:
  static void Describe(Schema<Drone6>& schema);

 private:
  void ApplyLevel(int level) override;
  void Shoot() override;

  int defaultCasters = 3;
  float defaultAngle = 5;
  std::vector<Ref<Object>> casters;
  float powerAngleIncrease = 5;
  float powerDamageIncrease = 0;
  int activeCasters = 0;
  float Damage = 0;
};

/// Throws shuriken that come back. Its bullet also carries a `Boomerang`.
class Drone8 : public GunDrone {
 public:
  static void Describe(Schema<Drone8>& schema);

 private:
  void ApplyLevel(int level) override;
  void Shoot() override;

  float ShurikenSpeed = 5;
  float ShurikenTurnRate = 120;
  /// Degrees to the right.
  float minAngle = 20;
  float maxAngle = 40;
  float pivotDistance = 3;
  Ref<Object> caster;
  float powerDamageIncrease = 0;
  float Damage = 0;
};

}  // namespace ember
