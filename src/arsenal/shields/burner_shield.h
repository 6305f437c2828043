#pragma once

#include <vector>

#include "arsenal/shields/shield.h"

namespace ember {

/// The beam that the burner draws from the ship to where a shot was.
class ShieldBeam : public Component {
 public:
  static void Describe(Schema<ShieldBeam>& schema);
  void OnFrame() override;
  void Initialize(Ref<Object> source, Vec3 point, float lifeTime);

 private:
  /// One unit long before it is scaled.
  Ref<Object> scaledObject;
  Ref<Object> caster;
  Vec3 end{};
  float lifeTimeLeft = 0;
  bool isInitialized = false;
};

/// Burns every enemy shot in its range at once, each time it has reloaded.
class Shield9 : public Shield {
 public:
  static void Describe(Schema<Shield9>& schema);

  int projectilesInRangeCount = 0;

 private:
  /// A shot on one flight: the pool may send the same object out again, somewhere else.
  struct Sighting {
    Ref<EnemyProjectile> shot;
    uint32_t life = 0;
  };

  void SetUpgrade(int min, int max, int level) override;
  void AfterEnabled() override { reloadTimeLeft = 0; }
  void AfterUpdate() override;
  void OnEnemyBulletEnter(EnemyProjectile& bullet) override;
  void OnEnemyBulletExit(EnemyProjectile& bullet) override;

  void Burn();

  float defaultRadius = 1.2F;
  float powerRadiusIncrease = 0.2F;
  float powerFireRateDecrease = 0.1F;
  float burnTime = 0.2F;
  Ref<Object> scaledObject, BulletExplosion;
  Ref<ShieldBeam> beamPrefab;
  float radius = 0;
  float fireRate = 0;
  float reloadTimeLeft = 0;
  std::vector<Sighting> projectilesInRange;
};

}  // namespace ember
