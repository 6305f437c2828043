#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The screen that follows a lost battle.
class LevelFailedUIController : public Component {
 public:
  static inline Ref<LevelFailedUIController> instance;

  void OnClick_Back() {}
  void OnClick_Replay() {}
  void setPanels(bool /*value*/) {}
};

}  // namespace ember
