/*
 * Runs the waiting times of the loot boxes, the free spin and the shop video, and switches their
 * timers and buttons to match. Each start method saves an end date counted from gameTime, and
 * CheckCooldowns compares those dates with gameTime again and again, so a wait carries on after a
 * restart. OnFrame starts a pass only when the server time is known and the last pass is over. The
 * spin and video flags carry state from one pass to the next, which makes the order of their
 * updates matter.
 */
#include "ads/analytics.h"
#include "battle/utilities.h"
#include "economy/shop/shop.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "menu/developer/cheat_manager.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/split_date.h"
#include "menu/switching.h"

namespace ember {
namespace {

constexpr SplitDate kFreeSpinEnd{"spinWheel"};
constexpr SplitDate kShopVideoEnd{"video"};
constexpr double kLootBoxMinutes = 30;
constexpr double kFreeSpinMinutes = 30;
// 0.05 minutes is 3 seconds.
constexpr double kDeveloperFreeSpinMinutes = 0.05;

// Ties a saved end date to the shop fields it drives. The fields are member pointers, so the table
// can be constant and needs no shop to exist.
struct LootBox {
  SplitDate end;
  bool shop::*coolingDown;
  Ref<Text> shop::*timer;
};
constexpr LootBox kLootBoxes[] = {{{"blueLootBox"}, &shop::isLootBlueBoxTimer, &shop::blueLootBoxTimer},
                                  {{"silverLootBox"}, &shop::isLootSilverBoxTimer, &shop::silverLootBoxTimer},
                                  {{"goldLootBox"}, &shop::isLootGoldBoxTimer, &shop::goldLootBoxTimer}};

/// None once the cooldown is over. Only minutes and seconds count, so a clock that was set back locks nothing for
/// longer than an hour at a time.
std::optional<TimeSpan> TimeLeft(const SplitDate& end, DateTime now) {
  // A missing date counts as the zero date, which lies long past and so means no wait. An end 90
  // seconds ahead gives 1 minute and 30 seconds; one 0.4 seconds ahead gives 0 and 0 and already
  // counts as over.
  const TimeSpan left = end.Read().value_or(DateTime{}) - now;
  return left.Minutes() > 0 || left.Seconds() > 0 ? std::optional(left) : std::nullopt;
}

void ShowMinutesLeft(const Ref<Text>& timer, std::optional<TimeSpan> left) {
  if (timer && left) timer->text = fmt::format("{:02}:{:02}", left->Minutes(), left->Seconds());
  SwitchObjectOf(timer, left.has_value());
}

}  // namespace

Routine setup::CheckCooldowns() {
  // The frame breaks spread the checks out, so that the loot boxes do not share a frame with the
  // spin and the video.
  co_await NextFrame();
  CheckLootBoxes();
  co_await NextFrame();
  CheckFreeSpin();
  CheckShopVideo();
  co_await NextFrame();
}

void setup::CheckLootBoxes() {
  if (!shop::instance) return;
  shop& store = *shop::instance;
  for (const LootBox& box : kLootBoxes) {
    if (!box.end.Exists()) continue;
    const std::optional<TimeSpan> left = TimeLeft(box.end, gameTime);
    store.*box.coolingDown = left.has_value();
    ShowMinutesLeft(store.*box.timer, left);
    if (!left) {
      if (store.*box.timer) store.showOpenButton();
      Prefs::SetInt(box.end.Key("_year"), 1);
      Prefs::SetInt(box.end.Key("_Value"), 0);
      Prefs::Save();
    } else if (box.timer == &shop::goldLootBoxTimer && Navigation::Current() == GameState::Shop) {
      store.refreshBox();
    }
  }
}

void setup::CheckFreeSpin() {
  if (!kFreeSpinEnd.Exists()) return;
  const std::optional<TimeSpan> left = TimeLeft(kFreeSpinEnd, gameTime);
  // Must come before isTimer is updated, since it compares with the last pass. When a running
  // timer has just ended, the old press is forgotten and the button can return below.
  if (!left && isTimer) isPressed = false;
  isTimer = left.has_value();
  if (timerPrint) {
    if (left) timerPrint->text = Utilities::FormatTime(*left);
    SwitchObjectOf(timerPrint, isTimer);
    SwitchObjectOf(freePrint, !isTimer);
    if (!isTimer && !isPressed) EnableSpinButton(true);
  }
  if (isTimer || isPressed) SetActive(spinnerButon, false);
}

void setup::CheckShopVideo() {
  if (!kShopVideoEnd.Exists()) return;
  const std::optional<TimeSpan> left = TimeLeft(kShopVideoEnd, gameTime);
  ShowMinutesLeft(videoTimerPrint, left);
  if (left || isVideoTimer) {
    SetActive(shopVideoButton, false);
  } else if (videoTimerPrint && !isVideoButton) {
    SetActive(shopVideoButton, true);
  }
  // Updated last, which delays the button by one pass: the pass that finds the wait over still
  // sees true and only clears it, and the next one switches the button on.
  isVideoButton = left.has_value();
}

// The name must be one of the keys in kLootBoxes, such as blueLootBox, or CheckLootBoxes will not
// find the date. Started at 12:00, a box ends at 12:30.
void setup::StartLootBox(std::string_view box) { SplitDate{box}.Write(gameTime.AddMinutes(kLootBoxMinutes)); }

void setup::startSpinnerTimer() {
  const double minutes = CheatManager::CheatsEnabled() ? kDeveloperFreeSpinMinutes : kFreeSpinMinutes;
  EMBER_LOG_DEBUG("Start Spinner Timer:{}", minutes);
  // A spin paid for with a video saves no new wait, yet the button is still hidden and the press
  // noted below.
  if (!ADSpin) kFreeSpinEnd.Write(gameTime.AddMinutes(minutes));
  SetActive(spinnerButon, false);
  isPressed = true;
}

void setup::startADVideo() {
  kShopVideoEnd.Write(gameTime.AddSeconds(globaTimer));
  SetActive(shopVideoButton, false);
  isVideoButton = true;
}

void setup::EnableSpinButton(bool enabled) {
  if (!spinnerButon) return;
  spinnerButon->SetActive(enabled);
  spinnerButon->Get<Button>().SetEnabled(enabled);
}

void setup::pressedButton() {
  isPressed = true;
  EnableSpinButton(false);
  EMBER_LOG_DEBUG("Pressed Button! Free-hez nem kell reklám");
}

void setup::checkSpinButton() {
  if (!Navigation::Is(GameState::SpinWheel, GameState::HomeScene)) return;
  // CheckFreeSpin shows this text for as long as the wait lasts, so a visible timer means the
  // button must stay off.
  if (timerPrint && timerPrint->object().IsActiveSelf()) return;
  isPressed = false;
  EnableSpinButton(true);
  EMBER_LOG_DEBUG("*** Enable free button");
}

void setup::setADSpin(bool value) {
  ADSpin = value;
  Analytics::Log(value ? "lucky_wheel_video" : "lucky_wheel_freespin");
}

}  // namespace ember
