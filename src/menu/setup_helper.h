#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

class Animator;
class Text;

/// Ties the level map to the menu controller, and leads from the map to the garage and the lucky wheel, which are in
/// "Main". Every reference may be empty.
class setupHelper : public Component {
 public:
  static inline Single<setupHelper> instance;

  static void Describe(Schema<setupHelper>& schema);
  void OnEnable() override;
  void OnStart() override;

  void showGarage();
  void showSpinWheel();
  void setSpinWheelGameState();
  void clickedButtonMusic();
  void clickedButtonBgFX();
  void closeSpinWheel();
  void closeGarage();
  void downMenuAnimation();
  void setMenuAnimation(bool value);
  void showLoadingScreen() { SetActive(loadingScreen, true); }
  void setSlidePanel(bool on);

  Ref<Object> adventureBG, loadingScreen, spinnerButton, spinnerUI;
  Ref<Animator> mainCanvas, dowNDocMenu;
  Ref<Text> spinTimer_print, spinFree_print;
  std::vector<Ref<Object>> downButtons, hideMenuCanvas;

 private:
  void spinnerSetup();
  void LeaveWith(std::string_view command, std::string_view call, bool& returnsToMap);
};

}  // namespace ember
