#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ember {

class Button;

/// The pause panel, from which the player resumes or leaves for the menus.
class PauseInGame : public Component {
 public:
  static void Describe(Schema<PauseInGame>& schema);
  void OnStart() override;

  void OnClick_Resume();
  /// Leaves for the menu that the battle was started from.
  void OnClick_Home();
  void OnClick_Quit();
  /// Leaves for the home screen.
  void OnClick_BackHome();
  /// Gives the level the stars back that it had when it was chosen on the map.
  void StarNumberLoadBack();

 private:
  void BeginLeaving();
  void LeaveForMain(std::string_view menuMessage);

  Ref<Button> btn_Resume, btn_Home, btn_Quit, btn_BackHome;
  Ref<Object> panel_Pause, loadingScreen;
};

}  // namespace ember
