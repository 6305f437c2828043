#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The popup with the switches for music and sound.
class OptionsPanel : public Component {
 public:
  static void Describe(Schema<OptionsPanel>& schema);
  void OnEnable() override { ShowSwitches(); }
  void OnStart() override;

  void ToggleMusic();
  void ToggleSound();
  void Close();
  void ShowCredits();

 private:
  void ShowSwitches();

  Ref<Object> iosPanel, androidPanel;
  Ref<Object> musicOn, musicOff, soundOn, soundOff;
};

}  // namespace ember
