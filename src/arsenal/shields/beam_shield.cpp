/*
 * Fires a beam from the caster on a reload timer, and runs the beam's own show: a warning, then
 * the art, with enemy shots broken on contact. An upgrade sets the width and interval that the
 * next Fire reads, and Fire books the removal of the beam as it makes it. On the beam, OnStart
 * books named calls, which swap the warning for the art and drive its scaling.
 */
#include "arsenal/shields/beam_shield.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/shields/shot_clearing.h"
#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kWarningSeconds = 0.21F;

}  // namespace

REGISTER_COMPONENT(Shield4);
REGISTER_COMPONENT(Shield4_Collider);

void Shield4::Describe(Schema<Shield4>& schema) {
  schema.Extends<Shield>()
      .Field("fireRateDecrease", &Shield4::fireRateDecrease)
      .Field("defaultWidth", &Shield4::defaultWidth, Positive)
      .Field("powerWidthIncrease", &Shield4::powerWidthIncrease)
      .Field("beamDisplayTime", &Shield4::beamDisplayTime, Positive)
      .Field("beamPrefab", &Shield4::beamPrefab)
      .Required("caster", &Shield4::caster);
}

void Shield4::SetUpgrade(int /*min*/, int /*max*/, int level) {
  width = AtLevel(level, defaultWidth, powerWidthIncrease);
  fireRate = IntervalAt(level, fireRateDecrease);
}

// Fire sets the timer afresh, so overshoot is dropped. With an interval of 0.5 and frames of 0.2,
// the timer goes 0.3, 0.1, -0.1, and shots come 0.6 apart.
void Shield4::AfterUpdate() {
  if (reloadTimeLeft <= 0) Fire();
  reloadTimeLeft -= Time::delta;
}

void Shield4::Fire() {
  // An interval in seconds, not shots per second. It is set before the prefab check, so a shield
  // without a beam still reloads and resets its pose.
  reloadTimeLeft = fireRate;
  if (auto* animator = TryGet<Animator>()) animator->ResetToDefaultPose();
  if (!beamPrefab) return;
  Object& beam = Instantiate(*beamPrefab, caster->Position(), 0);
  beam.SetLocalScale({width, 1});
  Destroy(beam, beamDisplayTime);
}

void Shield4_Collider::Describe(Schema<Shield4_Collider>& schema) {
  using Self = Shield4_Collider;
  schema.Required("forcast", &Self::forcast)
      .Required("scaledFX", &Self::scaledFX)
      .Field("scaleEnabled", &Self::scaleEnabled)
      .Field("startScale", &Self::startScale)
      .Field("endScale", &Self::endScale)
      .Field("scaleSpeed", &Self::scaleSpeed, Positive)
      .Field("duration", &Self::duration, Positive)
      .Field("startScaleTimer", &Self::startScaleTimer)
      .Field("StartScaleTimer", &Self::StartScaleTimer, NonNegative)
      .Field("endScaleTimer", &Self::endScaleTimer)
      .Field("EndScaleTimer", &Self::EndScaleTimer, NonNegative)
      .Field("ExplosionEffect", &Self::ExplosionEffect)
      .Action("BeamScaleStart", &Self::BeamScaleStart)
      .Action("StartScaleIEmulator", &Self::StartScale)
      .Action("EndScaleIEmulator", &Self::EndScale);
}

void Shield4_Collider::OnEnable() {
  scaledFX->SetActive(false);
  forcast->SetActive(false);
}

void Shield4_Collider::OnStart() {
  forcast->SetActive(true);
  // The name must match an action in Describe, where two actions are registered under names other
  // than their methods'.
  CallLater("BeamScaleStart", kWarningSeconds);
  if (!scaleEnabled) return;
  scaledFX->SetLocalScale(Vec2(startScale));
  // Two members differ only in the case of their first letter: the lower-case one is the switch,
  // the other the delay in seconds.
  if (startScaleTimer) {
    CallLater("StartScaleIEmulator", StartScaleTimer);
  } else {
    StartScale();
  }
  if (endScaleTimer) CallLater("EndScaleIEmulator", EndScaleTimer);
}

void Shield4_Collider::BeamScaleStart() {
  scaledFX->SetActive(true);
  scaleEnabled = true;
  forcast->SetActive(false);
}

Routine Shield4_Collider::Lerp(Vec3 a, Vec3 b, float time) {
  for (float share = 0; share < 1;) {
    // With time 2, scaleSpeed 2 and frames of 0.1, each frame adds 0.1. The share grows before it
    // is used, so `a` itself is not shown, and the clamp makes the last step land on `b`.
    share += Time::delta * scaleSpeed / time;
    // The namespace is spelled out because the member Lerp hides the free function.
    scaledFX->SetLocalScale(Vec2(ember::Lerp(a, b, Clamp01(share))));
    co_await NextFrame();
  }
}

void Shield4_Collider::OnContactEnter(Collider& other) {
  if (EnemyProjectile* shot = EnemyShotOf(other)) BreakShot(*shot, ExplosionEffect);
}

}  // namespace ember
