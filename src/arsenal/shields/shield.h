#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The base of the shield kinds. One shield is up at a time.
class Shield : public Component {
 public:
  static inline Ref<Shield> ActiveShield;

  /// Ends the shield that is up, if any.
  static void DisableActive() {
    if (ActiveShield) ActiveShield->Disable();
  }
  void Disable() {
    if (ActiveShield == this) ActiveShield = nullptr;
    Destroy(Ref(object()));
  }

  float LifeTime = 0;
  float LifeTimeLeft = 0;
};

}  // namespace ember
