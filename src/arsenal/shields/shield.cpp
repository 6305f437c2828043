/*
 * Runs the life of a shield, from claiming the single active slot to destroying its object.
 * Enabling ends the previous shield, loads level and duration from the ship's record, claims the
 * slot, and only then wakes the object and starts the countdown. Each frame the shield follows the
 * player, and it ends early if the game state or the fitted ship no longer allows it. Time running
 * out, replacement and early ending all go through Disable.
 */
#include "arsenal/shields/shield.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/shields/shot_clearing.h"
#include "battle/game_manager_behavior.h"
#include "battle/game_skills.h"
#include "battle/levels/level_manager_base.h"
#include "battle/player/player.h"
#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr int kUpgradeMin = 0;
constexpr int kUpgradeMax = 10;
constexpr float kWarningSeconds = 2;
constexpr Vec3 kBehindShip{0, 0, 1};

bool IsValidGameState() { return Player::instance && !GameManagerBehavior::IsGameOver(); }

}  // namespace

void Shield::Describe(Schema<Shield>& schema) {
  schema.Field("autoEnable", &Shield::autoEnable)
      .Field("warning", &Shield::warning)
      .Field("endEffect", &Shield::endEffect);
}

shipData& Shield::Data() {
  // Looked up on first use, so callers need not wait for a set-up step.
  if (!data) data = Get<shipData>();
  return *data;
}

float Shield::IntervalAt(int level, float decrease) { return AtLevel(level, Data().bullet_Fire_Rate, -decrease); }

void Shield::OnCreate() {
  if (autoEnable) Enable();
}

void Shield::Enable() {
  if (!IsValidGameState()) {
    EMBER_LOG_DEBUG("Destroying shield because game state is invalid!");
    Destroy(Ref(object()));
    return;
  }
  if (IsEnabled()) return;
  // Must come before the slot is claimed below, or this shield would end itself instead of the old
  // one.
  DisableActive();

  Data().Enable();
  LifeTimeLeft = gameSkills::Factor(&gameSkills::actual_Shield_ActiveTime);
  SetUpgrade(kUpgradeMin, kUpgradeMax, std::clamp(Data().Level(), minLevel, maxLevel));
  // Copied after SetUpgrade, so a kind that changes LifeTimeLeft there also changes the recorded
  // total.
  LifeTime = LifeTimeLeft;

  // First, so that a shield which wakes only now does not enable itself again.
  ActiveShield = this;
  object().SetActive(true);
  AfterEnabled();
  OnShieldEnabled.Raise(*this);
  timedDisableRoutine = Run(CountDown());
  EMBER_LOG_DEBUG("Shield enabled");
}

void Shield::Disable() {
  // A shield that does not hold the slot leaves it alone and shows no end effect, but is still
  // announced as disabled and destroyed.
  if (IsEnabled()) {
    ActiveShield = nullptr;
    if (endEffect) Spawn(*endEffect, object().Position());
  }
  AfterDisabled();
  OnShieldDisabled.Raise(*this);
  Destroy(Ref(object()));
  EMBER_LOG_DEBUG("Shield disabled");
}

Routine Shield::CountDown() {
  while (LifeTimeLeft > 0) {
    co_await NextFrame();
    LifeTimeLeft -= Time::delta;
  }
  Disable();
}

bool Shield::IsFitted() {
  if (LevelManagerBase::Is(&LevelManagerBase::IsSurvival)) return true;
  // Without a current ship the answer is kNoShield, so the shield stays only if its record carries
  // that same ID.
  const int fitted = Player::CurrentShip ? Player::CurrentShip->actualShield : shipData::kNoShield;
  if (fitted == Data().shipID) return true;
  EMBER_LOG_DEBUG("Shieldpara! actual ship value:{} Data.ShipID:{} Shield name:{}", fitted, Data().shipID,
                  object().Name());
  return false;
}

void Shield::OnFrame() {
  if (!IsValidGameState() || !IsFitted()) return Disable();
  object().SetPosition(Player::instance->object().Position() + kBehindShip);
  if (warning) warning->SetFlag("ending", LifeTimeLeft < kWarningSeconds);
  AfterUpdate();
}

void Shield::OnContactEnter(Collider& other) {
  if (EnemyProjectile* shot = EnemyShotOf(other)) OnEnemyBulletEnter(*shot);
}

void Shield::OnContactExit(Collider& other) {
  // Unlike on entry, shots that are no longer live count too, so a kind also hears of the exit of
  // a shot that was switched off or reflected while inside.
  if (auto* shot = other.object().InParents<EnemyProjectile>()) OnEnemyBulletExit(*shot);
}

}  // namespace ember
