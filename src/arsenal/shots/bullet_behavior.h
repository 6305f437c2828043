#pragma once

#include "engine/scene/component.h"

namespace ember {

/// A shot of the player's side that flies straight and hurts the enemy it touches.
class BulletBehavior : public Component {
 public:
  float damage = 0;
};

}  // namespace ember
