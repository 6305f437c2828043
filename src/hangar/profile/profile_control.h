#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The panel that shows the player's progress.
class profileControl : public Component {
 public:
  static inline Ref<profileControl> instance;

  void OnEnable() override { instance = this; }

  bool isOpenScreen = false;
};

}  // namespace ember
