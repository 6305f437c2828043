#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scenes.h"

namespace ember {

/// The menu controller. It is none in a battle that was started without the menus.
class setup : public Component {
 public:
  static inline Ref<setup> instance;
  static inline PerRun<bool> GM{false};
  static inline PerRun<int> adventure_lastIndex{0};
  static inline PerRun<std::string> asyncSceneName;

  /// Both routines are run by the caller, and work without a controller.
  static Routine loadAsync() {
    Scenes::LoadAsync(*asyncSceneName);
    co_return;
  }
  static Routine destroyDontDestroyObjects() { co_return; }

  void destroySetup() {}
  void delTextureRenders() {}
  void hideLoadingScreen() {}
  void refreshCoin() {}
  void soundClick() {}
};

}  // namespace ember
