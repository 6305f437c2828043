/*
 * Draws a sector by weight, turns the disc until that sector is under the pointer, then pays it.
 * The sector is fixed before the disc moves, so the animation only plays out a result that is
 * already known. `StartSpinning`, the video callback and `OnStart` all go through `StartRound`,
 * which runs `PlayRound` as a routine. `owedSector` holds the unpaid sector from the draw to
 * `HandOutReward`, which the routine, `OnDisable` and `OnQuit` share, so whichever comes first
 * pays.
 */
#include "economy/wheels/prize_wheel.h"

#include <cmath>

#include "ads/analytics.h"
#include "battle/game_manager_behavior.h"
#include "battle/sound/fx_sound.h"
#include "battle/utilities.h"
#include "economy/wheels/game_skills_controller.h"
#include "economy/wheels/spin_wheel_controller.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {
namespace {

constexpr float kFullTurn = 360;
/// How far from a sector's middle the wheel may rest, in sectors. Well short of a half, so that nobody doubts it.
constexpr float kRestingPlay = 0.3F;

void LogInMenu(std::string_view event) {
  if (GameManagerBehavior::IsMenu()) Analytics::Log(event);
}

}  // namespace

REGISTER_COMPONENT(PrizeWheel_Reward);
REGISTER_COMPONENT(PrizeWheel);

void PrizeWheel_Reward::Describe(Schema<PrizeWheel_Reward>& schema) {
  schema.Field("Probability", &PrizeWheel_Reward::Probability)
      .Required("onReward", &PrizeWheel_Reward::onReward)
      .Field("onPass", &PrizeWheel_Reward::onPass);
}

void PrizeWheel::Describe(Schema<PrizeWheel>& schema) {
  schema.Required("disc", &PrizeWheel::disc)
      .Required("sectors", &PrizeWheel::sectors)
      .Required("spritePos", &PrizeWheel::spritePos)
      .Required("winnerObject", &PrizeWheel::winnerObject)
      .Field("lutriObject", &PrizeWheel::lutriObject)
      .Field("roundGuard", &PrizeWheel::roundGuard)
      .Field("SpinNormalBtn", &PrizeWheel::SpinNormalBtn)
      .Field("spinSeconds", &PrizeWheel::spinSeconds, Positive)
      .Field("fullTurns", &PrizeWheel::fullTurns, Positive)
      .Field("collectWait", &PrizeWheel::collectWait)
      .Field("newRoundWait", &PrizeWheel::newRoundWait)
      .Field("owedKey", &PrizeWheel::owedKey)
      .Field("onKnot", &PrizeWheel::onKnot)
      .Field("onFinish", &PrizeWheel::onFinish);
  schema.Action("StartSpinning", &PrizeWheel::StartSpinning)
      .Action("StartSpinningFreeAds", &PrizeWheel::StartSpinningFreeAds)
      .Action("SpinningCallBackAfterWatchVideoAds", &PrizeWheel::SpinningCallBackAfterWatchVideoAds)
      .Action("playKnotSound", &PrizeWheel::playKnotSound)
      .Action("playSpinningEnd", &PrizeWheel::playSpinningEnd)
      .Action("disButtonSoundClick", &PrizeWheel::disButtonSoundClick);
}

// Sets the sectors at falling angles, so that turning the disc counter-clockwise by i sectors
// brings sector i to the top. Twelve sectors stand at 0, -30, -60 and so on. `SectorUnderPointer`
// and `TurnTo` both count on this layout.
void PrizeWheel::OnCreate() {
  float angle = 0;
  for (const Ref<PrizeWheel_Reward>& sector : sectors) {
    sector->object().SetLocalAngle(angle);
    angle -= SectorDegrees();
  }
}

void PrizeWheel::OnEnable() {
  playing = false;
  enableSpin = true;
  SwitchOff({lutriObject, winnerObject, roundGuard});
  if (setup::instance && setup::instance->isPressed) setup::instance->isTimer = true;
  LogInMenu("Lucky_wheel_open");
}

void PrizeWheel::OnStart() {
  if (owedKey.empty() || !Prefs::HasKey(owedKey)) return;
  // The stored index needs no check here: `StartRound` draws afresh if it does not fit the
  // sectors.
  forcedReward = Prefs::GetInt(owedKey);
  StartRound();
}

void PrizeWheel::OnDisable() {
  // The routine goes first, so that it cannot carry on with a round that is being settled here.
  round = {};
  HandOutReward();
}

void PrizeWheel::StartSpinning() {
  // `enableSpin` blocks only this way in; the video callback and the replay of an owed round do
  // not look at it.
  if (!enableSpin || IsRoundUnderWay()) return;
  FXSound::Play(&FXSound::SpinningSound);
  SwitchOff({lutriObject, winnerObject});
  forcedReward = -1;
  StartRound();
  SpinWheelController::spinEnd = false;
  LogInMenu("Lucky_wheel_spinned");
  EMBER_LOG_DEBUG("*** Start Spin!");
}

void PrizeWheel::StartSpinningFreeAds() { FXSound::Play(&FXSound::ButtonClick); }

void PrizeWheel::SpinningCallBackAfterWatchVideoAds() {
  FXSound::Play(&FXSound::SpinningSound);
  forcedReward = -1;
  if (StartRound()) LogInMenu("Lucky_wheel_video");
}

bool PrizeWheel::StartRound() {
  if (IsRoundUnderWay()) return false;
  round = Run(PlayRound(forcedReward >= 0 && forcedReward < std::ssize(sectors) ? forcedReward : DrawSector()));
  return IsRoundUnderWay();
}

float PrizeWheel::SectorDegrees() const { return kFullTurn / static_cast<float>(sectors.size()); }

// Rounds to the nearest sector middle. The added turn keeps small negative angles from giving a
// negative index, and the remainder wraps the last half sector back to 0. With twelve sectors, -30
// becomes 330 and gives 11, while 350 becomes 710, rounds to 24 and gives 0.
int PrizeWheel::SectorUnderPointer() const {
  const float angle = disc->LocalAngle() + kFullTurn;
  return static_cast<int>(std::lround(angle / SectorDegrees()) % std::ssize(sectors));
}

int PrizeWheel::DrawSector() const {
  std::vector<float> weights;
  weights.reserve(sectors.size());
  for (const Ref<PrizeWheel_Reward>& sector : sectors) weights.push_back(static_cast<float>(sector->Probability));
  return std::max(Utilities::Random(weights), 0);
}

// Records the debt in memory and, with an `owedKey`, in the preferences before the first wait, so
// an interruption at any later point still finds it. `playing` ends when the disc stops, but the
// round runs on through both waits and refuses a new start until then.
Routine PrizeWheel::PlayRound(int sector) {
  owedSector = sector;
  if (!owedKey.empty()) Utilities::SetPlayerPref(owedKey, sector);
  playing = true;
  SetActive(roundGuard, true);
  co_await TurnTo(sector);
  playing = false;
  if (SpinNormalBtn) SpinNormalBtn->interactable = true;
  onFinish.Call(*this, sector);

  co_await RealSeconds(collectWait);
  HandOutReward();
  co_await RealSeconds(newRoundWait);
  SetActive(roundGuard, false);
  if (GameManagerBehavior::IsLevel()) Analytics::Log("Gameover_wheel", "Wheel_spinned", "Spin");
}

// Counter-clockwise, which brings the sectors under the pointer in their order.
Routine PrizeWheel::TurnTo(int sector) {
  const float from = std::fmod(disc->LocalAngle(), kFullTurn);
  const float place = static_cast<float>(sector) + Random::Float(-kRestingPlay, kRestingPlay);
  // Whole turns plus the sector's place. With twelve sectors, five turns, sector 3 and no play
  // this is 1800 + 90 = 1890, which is 90 past a full turn and so sector 3 again.
  const float to = static_cast<float>(fullTurns) * kFullTurn + place * SectorDegrees();
  for (float seconds = 0; seconds < spinSeconds;) {
    co_await NextFrame();
    seconds += Time::realDelta;
    const int before = SectorUnderPointer();
    // Cubed below, the time left makes the disc start fast and slow down: at half time an eighth
    // of the way remains. The clamp makes the last frame land exactly on `to`, however long that
    // frame was.
    const float left = std::max(1 - seconds / spinSeconds, 0.0F);
    disc->SetLocalAngle(std::lerp(to, from, left * left * left));
    // Compares whole frames, so a frame that turns the disc by more than one sector reports only
    // the sector it ends on.
    if (SectorUnderPointer() == before) continue;
    PrizeWheel_Reward& passing = *sectors[SectorUnderPointer()];
    passing.onPass.Call(passing);
    onKnot.Call(*this);
  }
}

void PrizeWheel::HandOutReward() {
  if (!owedSector) return;
  Prefs::DeleteKey(owedKey);
  Prefs::Save();
  // The debt is cleared, here and in the preferences, before the bindings run. If they switch the
  // wheel off, `OnDisable` comes back here and finds nothing left to pay.
  PrizeWheel_Reward& sector = *sectors[*std::exchange(owedSector, std::nullopt)];
  sector.onReward.Call(sector);
}

void PrizeWheel::showWinnerSprite(int index) {
  if (!IsLive() || !object().IsActive()) return;
  // On the skill screen the index counts from 1, so it is brought back to the box's own index
  // before use.
  if (Find("gameSkillsUI")) {
    --index;
    if (gameSkillsController::instance) gameSkillsController::instance->setActualBox(index);
  }
  SwitchOff({lutriObject, winnerObject});
  if (index == kLotteryPicture) return SetActive(lutriObject, true);

  Object& winner = spritePos->Child(index);
  EMBER_LOG_DEBUG("<color=green>Win cnt: </color>{} Name:{}", index, winner.Name());
  for (Object* picture : spritePos->Children()) picture->SetActive(picture == &winner);
  winnerObject->SetActive(true);
}

void PrizeWheel::playKnotSound() { FXSound::knotSound(); }

void PrizeWheel::playSpinningEnd() {
  FXSound::spinningEndSoundFX();
  EMBER_LOG_DEBUG("*** Spining End");
}

void PrizeWheel::disButtonSoundClick() { FXSound::disButtonSoundClick(); }

}  // namespace ember
