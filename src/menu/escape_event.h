#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ember {

/// What the back key does in a scene when no button takes it, and the scene's road back to the menu.
class EscapeEvent : public Component {
 public:
  /// The one switched on last.
  static inline Ref<EscapeEvent> instance;

  static void Describe(Schema<EscapeEvent>& schema);
  void OnEnable() override { instance = this; }
  void OnFrame() override;

  void OnClick();
  void OnClickBackHome();

 private:
  std::string sceneName;
  bool leaveTheApplication = false;
  Ref<Object> dialog_load, loadingScreen, menuScreen;
};

/// The back key for a panel that takes the place of a map.
class EscapeEventBack : public Component {
 public:
  static void Describe(Schema<EscapeEventBack>& schema);
  void OnEnable() override { SetActive(map, false); }
  void OnFrame() override;

  void OnClick();

 private:
  std::string sceneName;
  bool leaveTheApplication = false;
  Ref<Object> map, Panel;
};

}  // namespace ember
