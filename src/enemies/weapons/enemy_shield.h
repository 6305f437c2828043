#pragma once

#include "enemies/weapons/timed_weapon.h"

namespace ember {

class Text;

/// Raises a shield round its carrier now and then.
class enemyShield : public TimedWeapon {
 public:
  static void Describe(Schema<enemyShield>& schema);
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  bool WaitsForSpawning() const override { return true; }
  void Begin() override;
  void startShield();
  void decShield();

  bool isShowUI = false;
  Ref<Object> shieldObject;
  /// Counts down the share of `shieldTimer` that is left.
  Ref<Text> shieldUItimer;
  float shieldStart = 0.5F;
  float shieldRepeat = 10;
  float shieldTimer = 1;
  /// The share of `shieldTimer` that is used up, in per cent.
  int shieldPower = 100;
};

}  // namespace ember
