#pragma once

#include "engine/scene/component.h"

namespace ember {

class BulletEnemy : public Component {
 public:
  float speed = 5;
  Vec3 startPosition{};
  Vec3 targetPosition{};
};

}  // namespace ember
