/*
 * Runs the countdown of the continue offer and settles the defeat when it ends. OnEnable notes the
 * real time, OnFrame derives the seconds left from it, and both running out and declining go
 * through End. While the panel is up, the main camera's far clip is pulled in; OnDisable puts it
 * back.
 */
#include "economy/videos/save_life.h"

#include "ads/ad_manager.h"
#include "ads/analytics.h"
#include "battle/game_manager_behavior.h"
#include "battle/sound/fx_sound.h"
#include "battle/utilities.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

/// Near enough to hide the battle behind the offer.
constexpr float kOfferFarClip = 5;
constexpr float kUsualFarClip = 1000;

void SetFarClip(float distance) {
  if (const Ref<Camera> camera = Camera::Main()) camera->farClip = distance;
}

}  // namespace

REGISTER_COMPONENT(saveLife);

void saveLife::Describe(Schema<saveLife>& schema) {
  schema.Field("Timer", &saveLife::Timer, Positive)
      .Required("counterPrint", &saveLife::counterPrint)
      .Field("hideObjects", &saveLife::hideObjects)
      .Field("loseScreen", &saveLife::loseScreen)
      .Action("close", &saveLife::close)
      .Action("setHidedObjects", &saveLife::setHidedObjects)
      .Action("decCounter", &saveLife::decCounter);
}

void saveLife::OnEnable() {
  open = this;
  counterPrint->text = std::to_string(Timer);
  startTime = Time::realNow;
  SetFarClip(kOfferFarClip);
  EMBER_LOG_DEBUG("*** Enable Save Life ");
  Analytics::Log("save_life_panel", "Level", Scenes::Name());
}

void saveLife::OnFrame() {
  // Moves the start along with the clock, so the countdown stands still during an ad.
  if (AdManager::IsAdInProgress()) startTime += Time::realDelta;
  // The cast drops the fraction: with a Timer of 7 and 2.9 seconds gone, 5 is shown.
  actualTime = Timer - static_cast<int>(Time::realNow - startTime);
  if (actualTime <= 0) return End();
  counterPrint->text = std::to_string(actualTime);
}

void saveLife::OnDisable() {
  SetFarClip(kUsualFarClip);
  EMBER_LOG_DEBUG("*** Disable Save Life ");
}

void saveLife::End() {
  Utilities::SetPlayerPref("SaveLife", 1);
  Time::scale = 1;
  GameManagerBehavior::Instance->LevelFailedUIController();
  object().SetActive(false);
}

void saveLife::close() {
  FXSound::buttonClick01();
  // Ending the offer settles the defeat; the screen need not wait for the second that this takes.
  End();
  GameManagerBehavior::Instance->ShowDefeatScreen();
  SetActive(loseScreen, true);
}

void saveLife::setHidedObjects(bool value) {
  for (const Ref<Object>& hidden : hideObjects) SetActive(hidden, value);
}

// Lowering Timer also brings the end nearer, since OnFrame counts from it: with 2 seconds gone,
// going from 7 to 6 leaves 4.
void saveLife::decCounter() { counterPrint->text = std::to_string(Timer = std::max(Timer - 1, 0)); }

}  // namespace ember
