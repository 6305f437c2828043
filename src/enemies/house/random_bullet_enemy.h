#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

/// The enemy house: parent of the formation, which fires and drops loot on its behalf.
class RandomBulletEnemy : public Component {
 public:
  static inline Ref<RandomBulletEnemy> instance;
  static inline PerRun<float> actualEnemySpeedMultyply{1};
  static inline PerRun<float> actualEnemyHealthMultyply{1};

  void reInit() {}
  void firstShotReset() {}
  void RandonItem_Die(Vec3 /*position*/) {}

  Ref<Object> diedEnemy, chickenDieEF;
  bool begin = false;
  bool onlyBuyedShip = false;
};

}  // namespace ember
