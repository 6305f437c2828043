#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class Button;
class Text;

/// The main menu's trimmings: its music, the vibration switch, and whichever of the optional parts a scene gives it.
class DecoInMain : public Component {
 public:
  /// 1 while hits make the device vibrate. It is not saved.
  static inline PerRun<int> CheckVibrate{0};

  static void Describe(Schema<DecoInMain>& schema);
  void OnStart() override;
  void OnFrame() override;

  void OpenSpinWheel() { ShowSpinWheel(true); }
  void CloseSpinWheel() { ShowSpinWheel(false); }
  void ShowLB();
  void QuitGame();
  void VibrateOn() { SetVibration(true); }
  void VibrateOff() { SetVibration(false); }
  /// Reveals the decorations one by one, from this one on.
  Routine corotineindex(int index);

 private:
  void ShowSpinWheel(bool shown);
  void SetVibration(bool on);
  void ShowVibration();

  Ref<Button> EndlessBtn;
  int checklevelUnlock = 0;
  Ref<Object> UnlockGameObj, SpinWheelObj, VibrateOnObj, VibrateOffObj;
  Ref<Text> GoldText;
  std::vector<Ref<Object>> enemy_deco;
};

}  // namespace ember
