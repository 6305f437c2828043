#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The enemy house: parent of the formation, which fires and drops loot on its behalf.
class RandomBulletEnemy : public Component {
 public:
  static inline Ref<RandomBulletEnemy> instance;

  void reInit() {}
  void firstShotReset() {}

  bool onlyBuyedShip = false;
};

}  // namespace ember
