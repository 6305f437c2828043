// The ship's fire level and its timed super power.

#include "arsenal/records/ship_data.h"
#include "battle/game_skills.h"
#include "battle/levels/level_manager_base.h"
#include "battle/player/player.h"
#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr int kFullSetFireLevel = 16;
constexpr int kSmallSetFireLevel = 12;
constexpr int kUnimprovedFireLevel = 8;
constexpr float kPowerWarningSeconds = 1.5F;

void ShowPowerWarning(const Ref<Object>& wings, bool warn) {
  if (Animator* animator = wings ? wings->TryGet<Animator>() : nullptr) animator->SetFlag("play", warn);
}

}  // namespace

// The number of entries in StypeGun tells the two sets apart: exactly defaultShipCount gives 16,
// any other number gives 12.
int Player::FireLevelMax() const {
  return StypeGun.size() == defaultShipCount ? kFullSetFireLevel : kSmallSetFireLevel;
}

// Survival, or no level at all, allows 16 whatever the set. Otherwise a full set without super
// power gets 8 plus its record's fireLevel, held between 0 and 8: a fireLevel of 3 gives 11, one
// of 20 gives 16, and no record gives 8.
int Player::FireLevelLimit() const {
  if (!LevelManagerBase::BaseInstance || LevelManagerBase::BaseInstance->IsSurvival()) return kFullSetFireLevel;
  if (StypeGun.size() != defaultShipCount || IsPowerActive) return FireLevelMax();
  const shipData* record = RecordOf(actualShip);
  return kUnimprovedFireLevel + std::clamp(record ? record->fireLevel : 0, 0, kFullSetFireLevel - kUnimprovedFireLevel);
}

void Player::SetShipPower(int power) { valuegun = std::clamp(power, 1, FireLevelLimit()); }

void Player::ValidateValueGunEditor() { valuegun = std::max(minPowerUpLevel, std::min(valuegun, maxPowerUpLevel)); }

void Player::ActivatePower() {
  IsPowerActive = true;
  SetActive(FlyPower, true);
}

void Player::DeactivatePower() {
  // Cleared before the validation below, since FireLevelLimit can be higher while the power is
  // active.
  IsPowerActive = false;
  if (FlyPower) {
    ShowPowerWarning(FlyPower, false);
    // Switches the children back on, so the next activation shows the effect whole.
    for (Object* child : FlyPower->Children()) child->SetActive(true);
    FlyPower->SetActive(false);
  }
  ValidateValueGun();
}

void Player::ResetPowerTime() {
  if (!gameSkills::Instance) return;
  timePower = gameSkills::Instance->actualSuperTime;
  EMBER_LOG_DEBUG("### Super Power Time: {}", timePower);
}

void Player::RunPower() {
  if (!IsPowerActive) return;
  ValidateValueGun();
  timePower -= Time::delta;
  if (timePower < kPowerWarningSeconds) ShowPowerWarning(FlyPower, true);
  if (timePower >= 0) return;
  // Refills the time for the next activation, because ActivatePower does not set timePower itself.
  ResetPowerTime();
  DeactivatePower();
}

}  // namespace ember
