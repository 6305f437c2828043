#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Opens menu items and upgrade steps as the adventure advances.
class globalLockSystem : public Component {
 public:
  static inline Ref<globalLockSystem> instance;

  /// After an adventure victory: true if it announces something newly opened, and so takes over the way out.
  bool chkAction() { return false; }

  bool isEnabledLockSystem = true;
};

}  // namespace ember
