#pragma once

#include "enemies/weapons/timed_weapon.h"

namespace ember {

/// Drops bombs straight down.
class enemyBomb : public TimedWeapon {
 public:
  static void Describe(Schema<enemyBomb>& schema);
  void OnFrame() override;

  void startBomb();

  /// The dropper's object goes `destroyTime` after its schedule begins.
  bool isDestroy = false;
  float destroyTime = 1.5F;
  Ref<Object> bombBullet;
  float bulletSpeed = 2;
  float bombStartTime = 0.5F;
  /// Without the global timer, 0 means a single bomb, and the pause begins `bombTimer` after a drop.
  float bombRepeat = 10;
  float bombTimer = 1;

 private:
  std::string CheckPeriod() const;
  /// The number of drops of the global schedule whose time has passed.
  int DropsPassed() const;
  void Begin() override;
  void decBomb();
};

}  // namespace ember
