#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Plays the sound of choosing a ship whenever it is switched on.
class shipReloadSoundFx : public Component {
 public:
  void OnEnable() override;
};

/// Plays the sound of unlocking whenever it is switched on.
class unlockedSoundFx : public Component {
 public:
  void OnEnable() override;
};

}  // namespace ember
