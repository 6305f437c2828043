#pragma once

#include "arsenal/shots/projectile.h"
#include "arsenal/weapons/weapon.h"

namespace ember {

class HomingBullet;
class MoveEnemy;

/// What the headings of a burst are measured from: the bomb's own heading, or the world's up.
enum class CastingSpace { Local, World };
constexpr const char* EnumNames(CastingSpace) { return "local world"; }

/// What a launcher decides about a cluster bomb.
struct ClusterCharge {
  /// Of each bullet of the burst.
  float damage = 1;
  /// Of the bomb's own impact.
  float bombdamage = 1;
  float bulletbossdamage = 0;
  float bombbossdamage = 0;
  float bombSpeed = 1;
  float bulletSpeed = 1;
  float bombMaxDistance = 20;
  float bulletMaxDistance = 12.5F;
  int bulletCount = 5;
  float bulletAngularRange = 180;
  float bulletAngleOffset = 0;
  float bulletTurnRate = 90;
  /// The bomb reacts to the enemies that it touches.
  bool collide = true;
  CastingSpace bulletCastingSpace = CastingSpace::Local;
};

/// A bomb that flies straight and bursts into a fan of homing bullets.
class ClusterBomb : public PlayerProjectile, public ClusterCharge {
 public:
  static void Describe(Schema<ClusterBomb>& schema);
  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;

  float Speed() const override { return bombSpeed; }
  void Initialize(Vec2 direction, const ClusterCharge& charge);
  void Explode();
  /// Also removes the bomb.
  void ImpactDamage(MoveEnemy& enemy);

  Ref<HomingBullet> clusterBulletPrefab;
  Ref<Object> explosionEffect;
  bool DamageByImpact = false;
  bool CreateExplosion = true;
  /// With `None` the whole burst sets off straight up.
  Weapon::BulletAlignMethod bulletAlignment = Weapon::BulletAlignMethod::CasterForward;
  Vec3 startPosition{};
  /// Units a second.
  Vec2 moveDirection{0, 1};

 private:
  float BurstHeading(int index) const;

  float maxSqrDistance = 400;
};

}  // namespace ember
