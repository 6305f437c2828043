/*
 * Ends the match and shows the error panel on the first frame without a network. GotoMenu then
 * clears the pause state and returns to the menu, through the setup object if there is one and the
 * loader if not.
 */
#include "online/connectivity/connection_monitor_pvp.h"

#include "battle/game_manager_behavior.h"
#include "battle/play_scenes.h"
#include "engine/core.h"
#include "menu/menu_message.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "platform/device.h"

namespace ember {

REGISTER_COMPONENT(ConnectionMonitorPvp);

void ConnectionMonitorPvp::Describe(Schema<ConnectionMonitorPvp>& schema) {
  schema.Required("errorObject", &ConnectionMonitorPvp::errorObject)
      .Action("GotoMenu", &ConnectionMonitorPvp::GotoMenu);
}

// OnFrame takes an active panel as a loss already handled, so one left active would keep it from
// noticing any.
void ConnectionMonitorPvp::OnCreate() { errorObject->SetActive(false); }

void ConnectionMonitorPvp::OnFrame() {
  if (errorObject->IsActiveSelf() || Device::Current().NetworkReachable()) return;
  GameManagerBehavior::Instance->ForcePvpGameOver();
  errorObject->SetActive(true);
}

void ConnectionMonitorPvp::GotoMenu() {
  // The network may have gone during a pause.
  Time::scale = 1;
  PlayScenes::CheckPaused = 0;
  MenuMessage::Write("");
  if (setup::instance) {
    setup::instance->backNewMenu();
  } else {
    setup::StartLoader(*this, setup::kMainScene);
  }
  Navigation::SetCurrent(GameState::HomeScene);
}

}  // namespace ember
