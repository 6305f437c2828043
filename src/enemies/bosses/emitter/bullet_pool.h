#pragma once

#include "engine/scene/component.h"

namespace ember {

class VolxBullet;

/// Hands out pattern bullets, which live in the engine's pool between flights.
struct VolxBulletPool {
  /// With `forceInstantiate` the bullet is a new one, and is not kept afterwards.
  static VolxBullet& Get(const VolxBullet& bulletTemplate, Vec3 position, bool forceInstantiate = false);
  static void Release(VolxBullet& bullet);
  static void ReleaseAll();
};

}  // namespace ember
