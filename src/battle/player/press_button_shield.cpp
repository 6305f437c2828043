// The shield button: the booster shield, and the recharge of the shield fitted to the ship.

#include "arsenal/records/ship_data.h"
#include "arsenal/shields/shield.h"
#include "arsenal/skins/skin.h"
#include "battle/game_manager_behavior.h"
#include "battle/game_skills.h"
#include "battle/game_state.h"
#include "battle/levels/level_manager_base.h"
#include "battle/player/boosters.h"
#include "battle/player/player.h"
#include "battle/player/press_button.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

// Kinds are indices into shields and start at 0, so a negative number can stand for none.
constexpr int kNoShield = -1;
constexpr int kBoosterShield = 0;

bool IsSurvival() { return LevelManagerBase::Is(&LevelManagerBase::IsSurvival); }

/// Does the fitted shield come up by itself?
bool Recharges() { return !IsSurvival() || (Player::instance && Player::instance->isSurvivalShieldSystem); }

int FittedKind() { return Player::CurrentShip ? Player::CurrentShip->actualShield : kNoShield; }

float RechargeSeconds() { return gameSkills::Factor(&gameSkills::actual_Shield_Delay_Time); }

float LifeShare(const Shield& shield) { return InverseLerp(0, shield.LifeTime, shield.LifeTimeLeft); }

// Leaves the picture as it is when the image is missing or the list is too short.
void ShowPicture(const Ref<Image>& image, const std::vector<Picture>& pictures, size_t index) {
  if (image && index < pictures.size()) image->picture = pictures[index];
}

}  // namespace

void pressButton::StartShield() {
  if (const Ref<GameManagerBehavior> manager = GameManagerBehavior::Instance) {
    shieldUItimer = manager->shieldUI_text;
    shieldUIAmount = manager->shieldAmount;
    shieldUImage = manager->shieldUI_icon;
  }
  ClearShieldTexts();
  // A waiting booster holds back the fitted shield: the face is shown, and no shield comes up
  // until it is pressed.
  const bool waiting = booster::IsCarried(booster::kShield) && TrackingSceneController::State() != GameState::tryShield;
  SetActive(face, waiting);
  // In survival without recharge, a record that has no shield does not overwrite the kind the
  // button already holds.
  if (Recharges() || FittedKind() != kNoShield) actualShipShield = FittedKind();
  if (!waiting && Recharges()) activatedShield();
}

void pressButton::activatedShield() {
  if (isShield && actualShipShield >= 0) CreateShield(actualShipShield);
}

// Removes the active shield before making another and restarts the recharge time even if no shield
// can be made. A kind past the end of the templates falls back to the first; a negative one must
// not be passed, and both callers see to that.
void pressButton::CreateShield(int kind) {
  Shield::DisableActive();
  timeUntilShieldActivation = RechargeSeconds();
  ellapsedTime = static_cast<float>(Time::realNow);
  if (shields.empty() || !Player::instance) return;
  const Object& ship = Skin::ActiveSkin ? Skin::ActiveSkin->object() : Player::instance->object();
  Instantiate(*shields[std::cmp_less(kind, shields.size()) ? kind : 0], ship.Position(), 0);
}

void pressButton::FireShield() {
  SetActive(face, false);
  booster::SetCarried(booster::kShield, false);
  if (IsSurvival()) {
    // Survival uses the ship's own kind if it has one: kind 3 stays 3, and -1 becomes 0. The
    // record is not touched, and no end is queued.
    CreateShield(std::max(actualShipShield, kBoosterShield));
    EMBER_LOG_DEBUG("Survival activated SHIELD");
    return;
  }
  EMBER_LOG_DEBUG("Sima aktiválás");
  actualShipShield = kBoosterShield;
  // Written to the record because RunShield reads the kind from there on each frame.
  if (Player::CurrentShip) Player::CurrentShip->actualShield = kBoosterShield;
  CreateShield(kBoosterShield);
  // Remembers the ship that got the booster, so disableShield clears the right record even after a
  // change of ship.
  activeBosterShield = Player::instance->actualShip;
  // A second booster restarts the full time; the first one's pending end would otherwise cut it
  // short.
  CancelCall("disableShield");
  CallLater("disableShield", gameSkills::Factor(&gameSkills::actual_Shield_ActiveTime));
}

// Leaves the ship with no fitted shield, so RunShield has nothing to recharge, and ends the life
// protection as well.
void pressButton::disableShield() {
  if (!Player::instance) return;
  if (shipData* record = Player::instance->RecordOf(activeBosterShield)) record->actualShield = kNoShield;
  Player::instance->DisableLifeProtection();
}

// An active shield shows its remaining life and holds the recharge; without a fitted kind the icon
// is hidden. Otherwise the time counts down, and at zero StartShield takes over, though not during
// game over or just after a press.
void pressButton::RunShield() {
  if (!Recharges()) return RunSurvivalShield();
  actualShipShield = FittedKind();
  if (Shield::ActiveShield) return ShowShieldMeter(true, LifeShare(*Shield::ActiveShield));
  if (actualShipShield < 0) return SetActive(shieldUIicon, false);

  timeUntilShieldActivation -= Time::delta;
  // The fill shrinks as the shield comes closer: with 5 of 20 seconds left it is 0.25.
  ShowShieldMeter(false, InverseLerp(0, RechargeSeconds(), timeUntilShieldActivation));
  if (timeUntilShieldActivation <= 0 && !isDrag && !GameManagerBehavior::IsGameOver()) StartShield();
}

void pressButton::RunSurvivalShield() {
  if (!Shield::ActiveShield) return SetActive(shieldUIicon, false);
  const float share = LifeShare(*Shield::ActiveShield);
  ShowShieldMeter(true, share);
  // Less than one percent counts as used up: a share of 0.009 becomes 0 and ends the shield.
  if (static_cast<int>(share * 100) == 0) Shield::DisableActive();
}

// Shared by both states: index 0 of the manager's picture lists is for a shield that is up, index
// 1 for one that is recharging.
void pressButton::ShowShieldMeter(bool up, float fill) {
  SetActive(shieldUIicon, true);
  if (shieldUIAmount) shieldUIAmount->fill = fill;
  if (shieldUImage) shieldUImage->picture = up ? activeShieldIcon : inActiveShieldIcon;
  if (const Ref<GameManagerBehavior> manager = GameManagerBehavior::Instance) {
    ShowPicture(shieldUIAmount, manager->activeFill, up ? 0 : 1);
    ShowPicture(shieldUIBackground, manager->activeBG, up ? 0 : 1);
  }
}

void pressButton::ClearShieldTexts() {
  for (const Ref<Text>& text : {shieldUItimer, surv_ShieldUItimer}) {
    if (text) text->text.clear();
  }
}

}  // namespace ember
