#pragma once

#include "arsenal/shields/shield.h"

namespace ember {

class ShieldBomb;
class ShieldShockWave;

/// A shield that launches something at a steady rate, the first time after one whole wait.
class LauncherShield : public Shield {
 public:
  static void Describe(Schema<LauncherShield>& schema);

 protected:
  void SetUpgrade(int min, int max, int level) override;
  void AfterEnabled() override { reloadTimeLeft = fireRate; }
  void AfterUpdate() override;
  virtual void Shoot() = 0;

  float powerFireRateDecrease = 0.1F;
  float powerBulletSpeedIncrease = -0.1F;
  Ref<Object> bulletSound, caster;
  float fireRate = 0;
  float bulletSpeed = 0;
  float reloadTimeLeft = 0;
};

/// Charges a glow, and launches it as a shock wave.
class Shield5 : public LauncherShield {
 public:
  static void Describe(Schema<Shield5>& schema);
  void OnEnable() override;

 private:
  void SetUpgrade(int min, int max, int level) override;
  void AfterUpdate() override;
  void Shoot() override;

  Ref<ShieldShockWave> bulletPrefab;
  float pfxDefaultScale = 1;
  float increaseScale = 0.1F;
  Ref<Object> shieldFx;
  float actualScale = 1;
};

/// Lobs bombs at a random angle.
class Shield6 : public LauncherShield {
 public:
  static void Describe(Schema<Shield6>& schema);

 private:
  void SetUpgrade(int min, int max, int level) override;
  void Shoot() override;

  float bombColliderRadius = 1;
  float bombColliderRadiusIncrease = 0.1F;
  float bombColliderLifeTime = 1;
  float bombColliderLifeTimeIncrease = 0.1F;
  float defaultExplosionRadius = 1;
  float powerExplosionRadiusIncrease = 0.1F;
  float powerTimeIncrease = 0.1F;
  float angle = 30;
  Ref<ShieldBomb> bulletPrefab;
  float explosionRadius = 0;
  float actualBombColliderRadius = 0;
  float actualBombColliderLifeTime = 0;
};

}  // namespace ember
