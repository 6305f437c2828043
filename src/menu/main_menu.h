#pragma once

#include <string_view>

#include "battle/game_state.h"
#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

/// The main menu's launchers, and the keeper of the options and credits popups, which are its children.
class Main : public Component {
 public:
  static inline Single<Main> instance;

  static void Describe(Schema<Main>& schema);
  void OnEnable() override;
  void OnStart() override;

  void OnClick_Exit();
  void OnClick_Setting();
  void OnClick_Credits();
  void OnClick_CloseSetting();
  void OnClick_CloseCredits() { OnClick_CloseSetting(); }
  /// Puts away whichever popup is open, for a screen that takes its place.
  void ClosePopups();
  void reinitMainMenu();

  void OnClick_Start();
  void OnClick_ExtraNehezites();
  void OnClick_StartEndless() { Launch("Endless"); }
  void OnClick_StartShipTest();
  void OnClick_quickBattle();
  void OnClick_multiPlayer() { Launch("MultiPlayer"); }
  void OnClick_droneShild() { Launch("drone_shield_stb"); }
  void OnClick_LeaderBoard();
  void OnClick_FreeCoins() { soundClick(); }
  void soundClick();

 private:
  void OpenPopup(const Component* popup, GameState state);
  void Launch(std::string_view scene, GameState state = GameState::EndlessScene);
};

}  // namespace ember
