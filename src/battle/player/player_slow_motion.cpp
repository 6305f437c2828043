// The slow-motion booster: time slows while the finger is lifted, for as long as the meter lasts.

#include "battle/game_manager_behavior.h"
#include "battle/game_state.h"
#include "battle/play_scenes.h"
#include "battle/player/move_player.h"
#include "battle/player/player.h"
#include "battle/player/press_button.h"
#include "battle/timer.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

constexpr float kResurrectionSeconds = 2;

bool IsPaused() { return PlayScenes::CheckPaused == 1; }

void ShowFirstChild(const Object& parent, bool shown) {
  if (parent.ChildCount() > 0) parent.Child(0).SetActive(shown);
}

void ShowMeter(const pressButton& button, float fill, const std::string& text) {
  if (button.retarderObject) button.retarderObject->fill = fill;
  if (button.retarderUItimer) button.retarderUItimer->text = text;
}

}  // namespace

// The meter and the wait are reset even if the scene has no such button; the booster's logic runs
// without one.
void Player::FindRetarderButton() {
  curRetarderTime = retarterTime;
  wait2 = waitDef2;
  retarderButton = FindOn<pressButton>("_retardTimer");
  if (!retarderButton) return;
  ShowFirstChild(retarderButton->object(), false);
  ShowMeter(*retarderButton, 1, "100%");
}

// haveRetardItem opens WatchFinger and RunRetarder to the booster. retarder marks the first phase,
// in which a press does not restore the speed at once but starts a countdown.
void Player::ArmRetarder() {
  haveRetardItem = retarder = true;
  if (!retarderButton) return;
  ShowFirstChild(retarderButton->object(), true);
  retarderButton->retarderTimer = curRetarderTime;
}

void Player::WatchFinger() {
  const Finger& finger = Input::GetFinger();
  // The movement flags are updated before the booster's checks, so steering works without the item
  // and after game over.
  if (movePlayer) {
    movePlayer->hold = finger.held;
    if (finger.released) movePlayer->firstTouch = false;
  }
  if (!haveRetardItem || retardOff || GameOver()) return;
  // Press comes before release: if both fall in one frame, the finger counts as lifted.
  if (finger.pressed) OnFingerDown();
  if (finger.released) OnFingerUp();
}

// Without retarder, touching restores normal speed directly. With it, and after the first release
// was handled, the speed stays and RunRetarder ends the slow motion once wait2 has run out. An
// empty meter needs no such countdown.
void Player::OnFingerDown() {
  if (!IsPaused() && !retarder) Time::scale = 1;
  if (retarder && activatedRetarder) waitStop2 = !stopRetard;
  timmerIsWorking = false;
}

void Player::OnFingerUp() {
  // A pause wins over the booster: scale stays 0, and the meter does not start to drain.
  if (IsPaused()) {
    Time::scale = 0;
  } else if (stopRetard) {
    EMBER_LOG_DEBUG("8");
    EMBER_LOG_DEBUG("<color=red> ELFOGYOTT AZ IDŐ </color>");
    Time::scale = 1;
  } else {
    EMBER_LOG_DEBUG("7");
    Time::scale = retardRate;
    timmerIsWorking = true;
    Timer::Invoke(
        *this, [this] { ReleasePlayer(); }, wait2);
    EMBER_LOG_DEBUG("9");
  }
  EMBER_LOG_DEBUG("10");
}

void Player::ReleasePlayer() {
  if (!hidePause && gameManager && gameManager->pauseBtnAvailable) SetActive(PauseObj, true);
  ShowBoosterIcons();
  // Happens once per arming, as activatedRetarder then blocks it. It keeps the meter running and
  // starts the countdown in RunRetarder.
  if (retarder && !activatedRetarder) activatedRetarder = timmerIsWorking = waitStop2 = true;
  EMBER_LOG_DEBUG("relase");
}

void Player::RunRetarder() {
  if (!haveRetardItem || IsPaused()) return;
  // Has to precede the next line: EndSlowMotion clears timmerIsWorking, so the meter no longer
  // drains after game over.
  if (GameOver()) EndSlowMotion();
  const bool draining = timmerIsWorking && !retardOff && !stopRetard;
  ShowRetarder(draining);
  if (draining) DrainMeter();

  if (!waitStop2) return;
  // Counts real seconds, so the slowed time does not stretch the wait.
  wait2 -= Time::realDelta;
  if (wait2 <= 0) EndSlowMotion();
}

// With retarterTime 4 and 1 second left the share is 0.25 and the text "25 %"; fractions of a
// percent are cut off. The time stops at 0, which sets stopRetard, and from then on lifting the
// finger leaves time at normal speed.
void Player::DrainMeter() {
  curRetarderTime = std::max(curRetarderTime - Time::realDelta, 0.0F);
  if (retarderButton) {
    const float share = curRetarderTime / retarterTime;
    retarderButton->retarderTimer = curRetarderTime;
    ShowMeter(*retarderButton, share, fmt::format("{} %", static_cast<int>(share * 100)));
  }
  if (curRetarderTime > 0) return;
  stopRetard = true;
  RemoveRetarderButton();
}

void Player::ShowRetarder(bool usable) {
  if (!retarderButton) return;
  if (const Ref<Image> face = retarderButton->retarderFace)
    face->picture = usable ? retarderBtnNormal : retarderBtnDiable;
  if (const Ref<Image> ring = retarderButton->retarderObject) {
    ring->picture = usable ? retarderCircleNormal : retarderCircleDiable;
  }
}

void Player::RemoveRetarderButton() {
  // Ends the slow motion first, so this happens even when there is no button to hide.
  EndSlowMotion();
  if (!retarderButton) return;
  ShowRetarder(false);
  if (const Ref<Image> ring = retarderButton->retarderObject) {
    ShowFirstChild(ring->object(), false);
    ring->fill = 1;
  }
  retarderButton->object().SetActive(false);
}

/// Leaves a pause, and any other time scale that is not the booster's, alone.
void Player::EndSlowMotion() {
  timmerIsWorking = waitStop2 = false;
  wait2 = waitDef2;
  // Matches only the value that OnFingerUp assigned; the 0 of a pause stays.
  if (Time::scale == retardRate) Time::scale = 1;
}

// Works in adventure scenes only. retardOff then shuts out further finger events in WatchFinger.
void Player::PlayerRetardOff() {
  if (TrackingSceneController::State() != GameState::AdventureScene) return;
  retardOff = true;
  RemoveRetarderButton();
}

// Refills the time now but clears retarder only two seconds later, in AfterResurrection. From then
// on a touch restores normal speed at once, as haveRetardItem is still set.
void Player::ResumeRetarder() {
  if (!retarder) return;
  EMBER_LOG_DEBUG("FELTAMADAS");
  activatedRetarder = false;
  curRetarderTime = retarterTime;
  CallLater("AfterResurrection", kResurrectionSeconds);
}

void Player::AfterResurrection() {
  EMBER_LOG_DEBUG("FELTAMADAS2");
  retarder = activatedRetarder = false;
}

}  // namespace ember
