/*
 * Takes a battle from its loss to a continue offer, the defeat screen or the end of a test flight.
 * The shared outcome steers this: a loss moves it from Open to Lost, an offer moves it on to
 * ContinueOffered, and either way of continuing returns it to Open. The SaveLife preference bars a
 * second offer until the defeat screen resets it. Some steps run after a delay, so they are
 * cancelled or test the state again when they come due.
 */
#include "ads/ad_manager.h"
#include "ads/analytics.h"
#include "battle/game_manager_behavior.h"
#include "battle/game_state.h"
#include "battle/levels/level_manager_base.h"
#include "battle/levels/surv_timer.h"
#include "battle/manager/pickup_display_rule.h"
#include "battle/play_scenes.h"
#include "battle/player/player.h"
#include "battle/sound/music.h"
#include "economy/results/level_failed_ui_controller.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {
namespace {

/// Anything but 0 means that the continue is used up.
constexpr const char* kSaveLifeKey = "SaveLife";
constexpr int kLeastSecondsForContinue = 6;
constexpr float kOfferDelay = 1;
constexpr float kTestFlightDelay = 2;
constexpr float kAdOpeningSeconds = 0.5F;

void StoreSaveLife(int value) {
  Prefs::SetInt(kSaveLifeKey, value);
  Prefs::Save();
}

// In the endless scene a quick battle qualifies at once, while other battles depend on the
// countdown: 6 seconds pass, 5 do not, and neither does the -1 of a countdown that is off.
bool ModeAllowsContinue(GameState state) {
  if (state != GameState::EndlessScene) return state == GameState::AdventureScene || state == GameState::BossGame;
  return LevelManagerBase::Is(&LevelManagerBase::IsQuickBattle) || *survTimer::actualTime >= kLeastSecondsForContinue;
}

const char* LostTestFlightLine(GameState state) {
  if (state == GameState::tryShield) return "<color=red> LOSE : GAMESTATE TRYSHIELD</color>";
  if (state == GameState::tryDrone) return "<color=red> LOSE : GAMESTATE TRYDRONE</color>";
  return "<color=red> LOSE:  GAMESTATE TRYSHIP</color>";
}

}  // namespace

void GameManagerBehavior::LevelFailedUIController() {
  // An open offer normally blocks a further loss. If the continue has been used up in the
  // meantime, the call goes through, and TryOfferContinue then refuses and leaves the defeat
  // screen as the way out.
  const bool offerRanOut = outcome == Outcome::ContinueOffered && Prefs::GetInt(kSaveLifeKey) != 0;
  if (pvpManager || (outcome != Outcome::Open && !offerRanOut)) return;

  ShowPickupDisplay(false);
  stopMusic();
  EMBER_LOG_DEBUG("***old Stop Music");
  checkLevelFailedUIController = 1;
  gameOver = true;
  outcome = Outcome::Lost;
  // A pending offer would otherwise open later and stop time over the defeat.
  CancelCall("showSaveLifeUI");

  const GameState state = TrackingSceneController::TestFlight().value_or(TrackingSceneController::State());
  if (IsTestFlight(state)) {
    EMBER_LOG_DEBUG("{}", LostTestFlightLine(state));
    Run(FailTestFlight());
  } else if (!ModeAllowsContinue(state) || !TryOfferContinue()) {
    stopEnemy();
    WaitDefeat();
  }
}

bool GameManagerBehavior::TryOfferContinue() {
  EMBER_LOG_DEBUG("Vizsgálat : SAVE LIFE");
  if (Prefs::GetInt(kSaveLifeKey) != 0) return false;
  EMBER_LOG_DEBUG("NINCS SAVE LIFE");
  if (!saveYourLifeUI || !AdManager::Instance || !AdManager::Instance->CanShowRewarded()) {
    SetActive(saveYourLifeUI, false);
    return false;
  }
  outcome = Outcome::ContinueOffered;
  CallLater("showSaveLifeUI", kOfferDelay);
  return true;
}

void GameManagerBehavior::showSaveLifeUI() {
  SetActive(saveYourLifeUI, true);
  Time::scale = 0;
}

void GameManagerBehavior::watchADSaveYourLife() {
  // Makes a repeated call harmless: the first one sets the outcome to Open, so a second cannot
  // resume again.
  if (outcome != Outcome::ContinueOffered) return;
  outcome = Outcome::Open;
  CancelCall("showSaveLifeUI");
  SetActive(saveYourLifeUI, false);
  // Uses up the continue, so the next loss skips the offer and goes on to the defeat screen.
  StoreSaveLife(1);
  Music::Play();
  Player::instance->ShowPlayer();
  gameOver = false;
  PlayScenes::instance->PauseGame();
  Analytics::Log("save_life_video");
  if (TrackingSceneController::State() == GameState::BossGame) {
    Player::instance->SetShipPower(Player::instance->FireLevelLimit());
  }
}

// Undoes a defeat, and only from Lost; an offer still open is left to watchADSaveYourLife.
// ResumeField reverses what stopEnemy halted.
void GameManagerBehavior::ResumeAfterDefeat() {
  if (outcome != Outcome::Lost) return;
  outcome = Outcome::Open;
  gameOver = false;
  checkLevelFailedUIController = 0;
  pauseBtnAvailable = true;
  SetActive(PauseBtn, true);
  ShowPickupDisplay(true);
  ResumeField();
  Music::PlayRandom(kFirstBattleTrack, kBattleTracksEnd);
  Player::instance->ShowPlayer();
}

void GameManagerBehavior::WaitDefeat(float waitTime) { Run(WaitDefeatRoutine(waitTime)); }

Routine GameManagerBehavior::WaitDefeatRoutine(float waitTime) {
  EMBER_LOG_DEBUG("### Wait Failed Screen");
  co_await Seconds(waitTime);
  // Declining the continue offer shows the screen early, and its own continue may have been taken since.
  if (gameOver) ShowDefeatScreen();
}

Routine GameManagerBehavior::FailTestFlight() {
  co_await Seconds(kTestFlightDelay);
  const Ref<AdManager> ads = AdManager::Instance;
  if (ads && AdManager::AdsReady() && ads->CanShowExtraAdmobInterstitial(TryModeAdUnitIndex)) {
    ads->ShowExtraAdmobInterstitial(TryModeAdUnitIndex);
    // Gives the ad time to open, since the loop below would end at once if no ad were showing yet.
    co_await Seconds(kAdOpeningSeconds);
    while (ads && ads->IsShowingAd()) co_await NextFrame();
    co_await NextFrame();
  }
  EMBER_LOG_DEBUG("### Wait Failed Screen");
  FailedWithoutUI();
}

void GameManagerBehavior::FailedWithoutUI() {
  // The screen is opened first and its back action is then triggered from code, so a lost test
  // flight ends without a press by the player.
  ShowDefeatScreen();
  if (LevelFailedUIController::instance) LevelFailedUIController::instance->OnClick_Back();
}

void GameManagerBehavior::ShowDefeatScreen() {
  pauseBtnAvailable = false;
  SetActive(panel_LevelFailedUIController, true);
  SetActive(panel_Victory, false);
  SetActive(PauseBtn, false);
  // Makes the continue available again for the next loss.
  StoreSaveLife(0);
}

}  // namespace ember
