/*
 * Burns one enemy at a time with a beam. AfterUpdate aims each frame and either looks for a
 * target, drops one that can't be hurt or, once reloaded, starts Burn. Burn feeds the damage of
 * each frame to a collector component on the target, and Sweep feeds collectors that enemies
 * already carry. The first feed sets a timer, after which the collector deals its sum in one blow
 * and then removes itself.
 */
#include "arsenal/drones/burner_drone.h"

#include "arsenal/drones/drone_targets.h"
#include "arsenal/records/level_rule.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/shots/targets.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kSweepWidth = 0.1F;
// Feeds can still arrive in the frames around the blow. While the spent collector stays,
// BurnTarget finds it; were it gone at once, such a feed would add a new one and start a second
// burn.
constexpr float kCollectorLingerSeconds = 0.5F;

}  // namespace

REGISTER_COMPONENT(Drone3);
REGISTER_COMPONENT(Drone3_addBurnDmg);

void Drone3::Describe(Schema<Drone3>& schema) {
  schema.Extends<Drone>()
      .Field("burnTime", &Drone3::burnTime, Positive)
      .Required("tower", &Drone3::tower)
      .Required("beam", &Drone3::beam)
      .Field("beamWidth", &Drone3::beamWidth, Positive)
      .Field("affectedLayers", &Drone3::affectedLayers)
      .Field("powerDamageIncrease", &Drone3::powerDamageIncrease)
      .Field("powerFireRateDecrease", &Drone3::powerFireRateDecrease);
}

void Drone3::SetUpgrade(int /*min*/, int /*max*/, int level) {
  // The rate is a wait in seconds, so the decrease goes in negated to shorten it.
  fireRate = AtLevel(level, Data->bullet_Fire_Rate, -powerFireRateDecrease);
  damage = AtLevel(level, Data->sumDamage, powerDamageIncrease);
}

void Drone3::AfterEnabled() {
  beam->SetActive(false);
  reloadTimeLeft = Data->bullet_Fire_Rate;
}

void Drone3::AfterUpdate() {
  if (reloadTimeLeft > 0) reloadTimeLeft -= Time::delta;
  Aim();
  if (shootRoutine.IsRunning()) return;
  if (!target) {
    if (!findTargetRoutine.IsRunning()) findTargetRoutine = Run(SearchForTarget(target));
  } else if (!CanBeHurt(target.get())) {
    target = nullptr;
  } else if (reloadTimeLeft <= 0) {
    // Counts from the start of the burn: with a rate of 3 and a burn of 1 second, the beam rests
    // for about 2.
    reloadTimeLeft = fireRate;
    shootRoutine = Run(Burn());
  }
}

float Drone3::Aim() {
  if (target) targetPosition = target->Position();
  targetPosition.z = tower->Position().z;
  const float length = AimTower(*tower, targetPosition);
  // The beam is stretched around its middle, so it sits halfway: a target 4 units away puts it at
  // 2 with a length of 4.
  beam->SetPosition(Lerp(tower->Position(), targetPosition, 0.5F));
  beam->SetLocalScale({beam->LocalScale().x, length});
  return length;
}

Routine Drone3::Burn() {
  const float length = Aim();
  beam->SetActive(true);
  for (float left = burnTime; left > 0; left -= Time::delta) {
    BurnTarget();
    Sweep(length);
    co_await NextFrame();
  }
  beam->SetActive(false);
  co_await NextFrame();
}

void Drone3::BurnTarget() const {
  if (!CanBeHurt(target.get())) return;
  auto* collector = target->TryGet<Drone3_addBurnDmg>();
  if (!collector) collector = &target->object().Add<Drone3_addBurnDmg>();
  collector->BurnDamage(damage * Time::delta, true, burnTime);
}

void Drone3::Sweep(float length) const {
  const auto touched = Physics::OverlapBox(tower->Position(), {kSweepWidth, length}, tower->Angle(), affectedLayers);
  for (const Ref<Collider>& collider : touched) EMBER_LOG_DEBUG("{}", collider->object().Name());
  for (const Ref<MoveEnemy>& enemy : EnemiesAmong(touched)) {
    if (auto* collector = enemy->TryGet<Drone3_addBurnDmg>()) {
      // The 0 goes unused, since BurnTarget gave the collector its timer when it added it.
      collector->BurnDamage(damage * Time::delta, true, 0);
    } else {
      EMBER_LOG_DEBUG("{} has no Drone3_addBurnDmg to take BurnDamage", enemy->object().Name());
    }
  }
}

void Drone3_addBurnDmg::Describe(Schema<Drone3_addBurnDmg>& schema) {
  schema.Action("SendDamage", &Drone3_addBurnDmg::SendDamage)
      .Action("RemoveScriptInGameObject", &Drone3_addBurnDmg::RemoveScriptInGameObject);
}

void Drone3_addBurnDmg::BurnDamage(float damage, bool animate, float burningTimeValue) {
  if (!std::exchange(isBurning, true)) {
    burningTime = burningTimeValue;
    CallLater("SendDamage", burningTime);
  }
  animateBoolState = animateBoolState || animate;
  damageSum += damage;
  EMBER_LOG_DEBUG("<B>DMG sum: </B>{}", damageSum);
}

void Drone3_addBurnDmg::SendDamage() {
  CallLater("RemoveScriptInGameObject", kCollectorLingerSeconds);
  if (auto* enemy = TryGet<MoveEnemy>(); CanBeHurt(enemy)) enemy->Damage(damageSum, animateBoolState);
}

void Drone3_addBurnDmg::RemoveScriptInGameObject() {
  EMBER_LOG_DEBUG("<B>script lekerül az objektumról</B>");
  // Names the component and not its object, so the enemy stays.
  Destroy(Ref<Component>(this));
}

}  // namespace ember
