/*
 * Decides whether the game-over wheel is offered, hands its sectors their weights and starts its
 * spin after a video. `OnEnable` has to come before `OnStart`, because it refreshes `adsExist`, on
 * which the draw depends. The spin itself belongs to the `PrizeWheel` in `startSpinObject`.
 */
#include "economy/wheels/win_wheel_control.h"

#include "ads/ad_manager.h"
#include "battle/game_skills.h"
#include "economy/wheels/prize_wheel.h"
#include "engine/core.h"
#include "menu/setup.h"

namespace ember {

REGISTER_COMPONENT(winWheelControl);

void gameOverPrizeReward::Describe(Schema<gameOverPrizeReward>& schema) {
  schema.Field("name", &gameOverPrizeReward::name)
      .Field("Probability", &gameOverPrizeReward::Probability)
      .Field("contentObject", &gameOverPrizeReward::contentObject);
}

void winWheelControl::Describe(Schema<winWheelControl>& schema) {
  schema.Required("winWheel", &winWheelControl::winWheel)
      .Required("startSpinObject", &winWheelControl::startSpinObject)
      .Field("prizeWheelreward", &winWheelControl::prizeWheelreward)
      .Field("downPanel", &winWheelControl::downPanel)
      .Field("debug", &winWheelControl::debug)
      .Field("isActiveRandomShow", &winWheelControl::isActiveRandomShow)
      .Field("adsChk", &winWheelControl::adsChk)
      .Field("spinnerButton", &winWheelControl::spinnerButton)
      .Field("rewardButton", &winWheelControl::rewardButton)
      .Field("winObject", &winWheelControl::winObject)
      .Field("loseObject", &winWheelControl::loseObject);
  schema.Action("playADVideo", &winWheelControl::playADVideo)
      .Action("getWatchedAD", &winWheelControl::getWatchedAD)
      .Action("onClickExit", &winWheelControl::onClickExit)
      .Action("getAdsReady", &winWheelControl::getAdsReady);
}

void winWheelControl::OnEnable() {
  instance = this;
  if (adsChk) getAdsReady();
  SetActive(downPanel, true);
  for (const gameOverPrizeReward& sector : prizeWheelreward) {
    // Replaces the sector's own weight. The wheel reads the weights at each draw, so this counts
    // from the next round on.
    if (sector.contentObject) sector.contentObject->Probability = sector.Probability;
  }
}

void winWheelControl::OnStart() {
  if (!debug) return;
  const int draw = Random::Int(0, 100);
  // The rate works as a percentage: at 30, the draws 0 to 29 are lucky. Without a `gameSkills`
  // instance no draw is.
  const bool lucky = gameSkills::Instance && draw < gameSkills::Instance->Gameover_wheel_rate;
  // Ads are needed in either case. With `isActiveRandomShow` off, luck no longer matters and the
  // wheel appears whenever there are ads.
  isWheelActive = adsExist && (lucky || !isActiveRandomShow);
  winWheel->SetActive(isWheelActive);
  if (isWheelActive && setup::instance) setup::instance->hideHeader();
}

void winWheelControl::playADVideo() {
  if (setup::instance) setup::instance->showADVideo();
  // Game time stands still during the video.
  CallLater("getWatchedAD", 0.5F);
}

void winWheelControl::getWatchedAD() {
  // `StartSpinning` returns without a spin while this is false, so it has to be set first.
  PrizeWheel::enableSpin = true;
  startSpinObject->StartSpinning();
}

void winWheelControl::onClickExit() {
  winWheel->SetActive(false);
  if (!setup::instance) return;
  setup::instance->soundClick();
  // Brings back the header that `OnStart` hid when it showed the wheel.
  setup::instance->showHeader();
}

void winWheelControl::getAdsReady() { adsExist = AdManager::AdsReady(); }

}  // namespace ember
