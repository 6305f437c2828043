#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/single.h"

namespace ember {

class Button;

/// Pauses the battle. It sits on the holder of the pause button, so it may be off while the ship is being dragged.
class PlayScenes : public Component {
 public:
  static inline Single<PlayScenes> instance;
  /// 1 while the pause panel is open.
  static inline PerRun<int> CheckPaused{0};

  static void Describe(Schema<PlayScenes>& schema);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void PauseGame();
  /// Puts the ship at its starting point and switches it on.
  void UpLevel();
  /// Steps through the first three ships.
  void ChangeStype();

  Ref<Button> btn_Pause;
  Ref<Object> panel_Pause;
  Ref<Object> Player_Ingame;
};

}  // namespace ember
