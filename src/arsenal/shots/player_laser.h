#pragma once

#include <vector>

#include "arsenal/shots/projectile.h"
#include "engine/physics/physics.h"

namespace ember {

class MoveEnemy;

/// A continuous beam from `Start` to `End`. Its damages are per second.
class PlayerLaser : public PlayerProjectile {
 public:
  struct Hit {
    Ref<MoveEnemy> enemy;
    Vec3 hitPoint{};
  };

  static void Describe(Schema<PlayerLaser>& schema);
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

  float Speed() const override { return kSpeed; }
  float Damage() const { return damage; }
  float BossDamage() const { return bossdamage; }
  bool Penetrate() const { return penetrate; }
  float BeamWidth() const { return beamWidth; }
  void DieTimer() { dieTimer = false; }
  /// Moves the beam, and its picture with it.
  void Aim(Vec3 start, Vec3 end);

  float damage = 0;
  float bossdamage = 0;
  /// Hurts all that is in its box, which stays upright however the beam is turned.
  bool penetrate = false;
  /// A penetrating beam that reaches only `FlameThrowerMaxRange` up or down.
  bool flamethrower = false;
  float FlameThrowerMaxRange = 0;
  float beamWidth = 1;
  /// The share of the width that hits.
  float beamColliderRatio = 0.2F;
  LayerSet affectedLayers;
  /// A picture one unit square, with its foot on the origin, that is stretched over the beam.
  Ref<Object> beam;
  Ref<Object> hitParticle;
  Vec3 Start{};
  Vec3 End{};
  bool dieTimer = false;

 private:
  static constexpr float kSpeed = 1000;

  void BurnFirstEnemy();
  void BurnAllEnemies();
  Hit FindFirstEnemy();
  void Burn(MoveEnemy& enemy) const;
  void DrawBeam(Vec3 end);

  Ref<Object> hitParticleClone;
  // Kept from step to step for the sake of their memory.
  std::vector<CastHit> inTheWay;
  std::vector<Ref<Collider>> inTheBox;
  std::vector<const MoveEnemy*> burntThisStep;
};

}  // namespace ember
