/*
 * Freezes enemies one by one. AfterUpdate searches while there is no target and otherwise lets
 * Attack aim and count down the reload; Attack shows the beam shortly before a shot and schedules
 * setFreezeEnemy shortly after it. That hit gives up the target, which sends AfterUpdate searching
 * again, and uses up a shot if the enemy is frozen.
 */
#include "arsenal/drones/freeze_drone.h"

#include "arsenal/drones/drone_targets.h"
#include "arsenal/records/level_rule.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/shots/targets.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kBeamShareOfDistance = 0.9F;
constexpr float kSecondsToFreeze = 0.2F;
constexpr Vec3 kHitOffset{0, -0.125F, 0};

}  // namespace

REGISTER_COMPONENT(Drone9);

void Drone9::Describe(Schema<Drone9>& schema) {
  schema.Extends<Drone>()
      .Field("defaultFreezeTime", &Drone9::defaultFreezeTime, NonNegative)
      .Field("powerFreezeTimeIncrease", &Drone9::powerFreezeTimeIncrease)
      .Field("defaultShots", &Drone9::defaultShots, NonNegative)
      .Field("powerShotsIncrease", &Drone9::powerShotsIncrease)
      .Field("beamDisplayOffset", &Drone9::beamDisplayOffset, NonNegative)
      .Field("beamDisplayTime", &Drone9::beamDisplayTime, Positive)
      .Required("tower", &Drone9::tower)
      .Required("beam", &Drone9::beam)
      .Field("freezePrefab", &Drone9::freezePrefab)
      .Field("hitParticle", &Drone9::hitParticle)
      .Field("fireRate", &Drone9::fireRate, NonNegative)
      .Action("setFreezeEnemy", &Drone9::setFreezeEnemy);
}

void Drone9::SetUpgrade(int /*min*/, int /*max*/, int level) {
  // floor rounds down on both sides of zero: with 3 default shots, an AtLevel result of 1.5 leaves
  // 2 shots, and -1.5 makes 5.
  shotsLeft = defaultShots - static_cast<int>(std::floor(AtLevel(level, 0, powerShotsIncrease)));
}

void Drone9::AfterEnabled() {
  reloadTimeLeft = fireRate;
  if (!hitParticle) return;
  clone = Instantiate(*hitParticle);
  clone->SetActive(false);
}

void Drone9::OnDestroy() {
  // This override replaces the base's, which must still run to free the slot.
  Drone::OnDestroy();
  Destroy(clone);
}

void Drone9::AfterUpdate() {
  if (shotsLeft <= 0) {
    // One that has ever fired stays for the rest of its life.
    if (!beamDisplayRoutine) Disable();
  } else if (CanBeHurt(target.get())) {
    Attack();
  } else if (target) {
    target = nullptr;
  } else if (!isFindingTarget) {
    // A stopped display never reaches its own switch-off, so the beam is hidden here and the hit
    // particle by FindTarget's callback.
    Stop(beamDisplayRoutine);
    beam->SetActive(false);
    Run(FindTarget());
  }
}

void Drone9::Attack() {
  const float distance = AimTower(*tower, target->Position());
  beam->SetLocalScale({beam->LocalScale().x, kBeamShareOfDistance * distance});
  // In a pause, displays would pile up without end.
  if (Time::delta == 0) return;
  if (reloadTimeLeft <= beamDisplayOffset) beamDisplayRoutine = Run(DisplayBeam());
  if (reloadTimeLeft <= 0) {
    // Adding keeps the overshoot: at -0.01 with a rate of 2 the next wait is 1.99.
    reloadTimeLeft += Data->bullet_Fire_Rate;
    CallLater("setFreezeEnemy", kSecondsToFreeze);
  }
  reloadTimeLeft -= Time::delta;
}

Routine Drone9::FindTarget() {
  isFindingTarget = true;
  co_await SearchForTarget(target, [this] { SetActive(clone, false); });
  isFindingTarget = false;
}

Routine Drone9::DisplayBeam() {
  beam->SetActive(true);
  if (hitParticle) {
    if (!clone) AfterEnabled();
    clone->SetPosition(target->Position() + kHitOffset);
    clone->SetActive(true);
  }
  co_await Seconds(beamDisplayTime);
  beam->SetActive(false);
  SetActive(clone, false);
}

void Drone9::setFreezeEnemy() {
  // Cleared before the checks, so the drone is free to turn to another enemy whether or not this
  // hit lands.
  const Ref<MoveEnemy> victim = std::exchange(target, nullptr);
  if (!CanBeHurt(victim.get())) return;
  victim->Damage(Data->sumDamage, true);
  // Asks again because the blow may have killed.
  if (!freezePrefab || !CanBeHurt(victim.get()) || !victim->IsLive()) return;
  // With the default settings, a droneLevel of 5 freezes for 4 + 0.4 * 5 = 6 seconds.
  victim->Freeze(defaultFreezeTime + powerFreezeTimeIncrease * static_cast<float>(Data->droneLevel), *freezePrefab);
  --shotsLeft;
}

}  // namespace ember
