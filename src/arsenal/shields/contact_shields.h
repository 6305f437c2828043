#pragma once

#include <string>

#include "arsenal/shields/shield.h"
#include "engine/render/picture.h"

namespace ember {

/// The plain shield: breaks shots, and nothing can touch the ship while it lasts.
class Shield1 : public Shield {
 public:
  static void Describe(Schema<Shield1>& schema);

 private:
  void SetUpgrade(int min, int max, int level) override;
  void AfterEnabled() override;
  void OnEnemyBulletEnter(EnemyProjectile& bullet) override;

  float powerTimeIncrease = 0.1F;
  Ref<Object> BulletExplosion;
};

/// The barrier: breaks shots, and grows with its level.
class Shield7 : public Shield {
 public:
  static void Describe(Schema<Shield7>& schema);

 private:
  void SetUpgrade(int min, int max, int level) override;
  void OnEnemyBulletEnter(EnemyProjectile& bullet) override;

  float defaultWidth = 0.6F;
  float powerWidthIncrease = 0.1F;
  float powerTimeIncrease = 0.1F;
  Ref<Object> scaledObject, ExplosionEffect;
};

/// The mirror: sends enemy shots back as the player's.
class Shield10 : public Shield {
 public:
  static void Describe(Schema<Shield10>& schema);

 private:
  void SetUpgrade(int min, int max, int level) override;
  void OnEnemyBulletEnter(EnemyProjectile& bullet) override;
  std::string CheckLayer() const;

  float defaultWidth = 0.6F;
  float defaultReflectSpeed = 1;
  float powerWidthIncrease = 0.1F;
  float powerTimeIncrease = 0.1F;
  float powerReflectSpeedIncrease = 0.1F;
  Ref<Object> scaledObject, hitEffect;
  std::string convertLayer;
  /// Tells a reflected shot from those that still hurt.
  Picture reflectedPicture;
  float reflectSpeedMultiplier = 1;
};

}  // namespace ember
