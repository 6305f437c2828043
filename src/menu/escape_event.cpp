#include "menu/escape_event.h"

#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/ui/controls/back_key.h"
#include "engine/ui/pointer.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"

namespace ember {
namespace {

/// For the loading screen to be drawn.
constexpr float kLoadingDelay = 0.05F;

Routine LoadSceneAsync(std::string scene) {
  const SceneLoad load = Scenes::LoadAsync(scene);
  while (!load.IsDone()) {
    co_await NextFrame();
    Time::scale = 1;
  }
}

}  // namespace

REGISTER_COMPONENT(EscapeEvent);
REGISTER_COMPONENT(EscapeEventBack);

void EscapeEvent::Describe(Schema<EscapeEvent>& schema) {
  schema.Field("sceneName", &EscapeEvent::sceneName)
      .Field("leaveTheApplication", &EscapeEvent::leaveTheApplication)
      .Field("dialog_load", &EscapeEvent::dialog_load)
      .Field("loadingScreen", &EscapeEvent::loadingScreen)
      .Field("menuScreen", &EscapeEvent::menuScreen)
      .Action("OnClick", &EscapeEvent::OnClick)
      .Action("OnClickBackHome", &EscapeEvent::OnClickBackHome);
}

void EscapeEvent::OnFrame() {
  if (!BackKey::Unclaimed()) return;
  // Only the home screen asks. On another screen of the menu, the key came before that screen's own way back: a popup
  // that is still sliding in, or a header that is on its way.
  if (leaveTheApplication && Navigation::Current() != GameState::HomeScene) return;
  OnClick();
}

void EscapeEvent::OnClick() {
  if (leaveTheApplication) SetActive(dialog_load, true);
  if (sceneName.empty()) return;
  SetActive(loadingScreen, true);
  EMBER_LOG_DEBUG("Load");
  Run(LoadSceneAsync(sceneName));
}

void EscapeEvent::OnClickBackHome() {
  if (Navigation::Previous() != GameState::AdventureScene) FXSound::buttonClick01();
  SetActive(menuScreen, false);
  SetActive(loadingScreen, true);
  // Until the load is under way, when the engine holds the controls itself.
  SuspendControls(kLoadingDelay);
  CallLater("waitLoading", kLoadingDelay, [] { Scenes::Load(setup::kMainScene); });
}

void EscapeEventBack::Describe(Schema<EscapeEventBack>& schema) {
  schema.Field("sceneName", &EscapeEventBack::sceneName)
      .Field("leaveTheApplication", &EscapeEventBack::leaveTheApplication)
      .Field("map", &EscapeEventBack::map)
      .Field("Panel", &EscapeEventBack::Panel)
      .Action("OnClick", &EscapeEventBack::OnClick);
}

void EscapeEventBack::OnFrame() {
  if (BackKey::Unclaimed()) OnClick();
}

void EscapeEventBack::OnClick() {
  Time::scale = 1;
  if (!sceneName.empty()) {
    // First, because the panel may be this component's own object.
    EMBER_LOG_DEBUG("Loading");
    Run(LoadSceneAsync(sceneName));
  }
  if (!leaveTheApplication) return;
  SetActive(Panel, false);
  SetActive(map, true);
}

}  // namespace ember
