#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The screen that pays a won battle.
class Victory : public Component {
 public:
  static inline Ref<Victory> instance;

  void Wait_OnClick_Back() {}
  void setPanels(bool /*value*/) {}
  void wheelBackMenu() {}
  void victoryBackMenu() {}

  Ref<Object> loadingScreen;
  int starNumber = 0;
};

}  // namespace ember
