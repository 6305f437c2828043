/*
 * Sends out a blast from the caster again and again for as long as the shield lasts, and lets each
 * blast clear shots by itself. The shield works out radius and interval once per upgrade, then
 * copies radius and layers into each new pulse right after creating it. From there a pulse runs on
 * two clocks: physics steps widen its reach and break live enemy shots inside it, while a frame
 * routine makes the visible circle follow that reach and finally destroys the pulse.
 */
#include "arsenal/shields/pulse_shield.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/shields/shot_clearing.h"
#include "engine/core.h"
#include "engine/physics/physics.h"

namespace ember {
namespace {

constexpr float kLeastPeriod = 0.001F;
constexpr int kFramesToFirstPulse = 2;
constexpr float kPulseSeconds = 0.35F;
constexpr float kGrowthPerStep = 0.25F;

}  // namespace

REGISTER_COMPONENT(Shield3);
REGISTER_COMPONENT(Shield3_Collider);

void Shield3::Describe(Schema<Shield3>& schema) {
  schema.Extends<Shield>()
      .Field("defaultRadius", &Shield3::defaultRadius, Positive)
      .Field("powerRadiusIncrease", &Shield3::powerRadiusIncrease, NonNegative)
      .Field("powerFireRateDecrease", &Shield3::powerFireRateDecrease)
      .Field("affectedLayers", &Shield3::affectedLayers)
      .Field("explosionPrefab", &Shield3::explosionPrefab)
      .Required("caster", &Shield3::caster);
}

void Shield3::SetUpgrade(int /*min*/, int /*max*/, int level) {
  radius = AtLevel(level, defaultRadius, powerRadiusIncrease);
  // The interval shrinks with each level and can run out: 1 second less 0.1 per level gives 0 at
  // level 11. The floor keeps a real wait between two pulses in SendPulses.
  fxGenerateTime = std::max(kLeastPeriod, IntervalAt(level, powerFireRateDecrease));
  caster->SetLocalScale(radius);
}

Routine Shield3::SendPulses() {
  co_await Frames(kFramesToFirstPulse);
  while (true) {
    if (explosionPrefab) MakePulse();
    co_await Seconds(fxGenerateTime);
  }
}

void Shield3::MakePulse() {
  explosionInstance = Instantiate(*explosionPrefab, caster->Position(), 0);
  explosionInstance->SetLocalScale(radius);
  auto& pulse = explosionInstance->Get<Shield3_Collider>();
  pulse.radius = radius;
  pulse.affectedLayers = affectedLayers;
}

void Shield3_Collider::Describe(Schema<Shield3_Collider>& schema) {
  schema.Field("radius", &Shield3_Collider::radius, Positive)
      .Field("affectedLayers", &Shield3_Collider::affectedLayers)
      .Required("IndicatorCircle", &Shield3_Collider::IndicatorCircle)
      .Field("ExplosionEffect", &Shield3_Collider::ExplosionEffect);
}

void Shield3_Collider::OnPhysicsStep() {
  // Growth may pass the radius for one step and is then set back to it. With a StepShare of 1 and
  // a radius of 1.2, the reach goes 0.25, 0.5, 0.75, 1, 1.25, 1.2.
  animatedRadius = animatedRadius < radius ? animatedRadius + kGrowthPerStep * Time::StepShare() : radius;
  for (const Ref<Collider>& collider : Physics::OverlapCircle(object().Position(), animatedRadius, affectedLayers)) {
    if (EnemyProjectile* shot = collider ? EnemyShotOf(*collider) : nullptr) BreakShot(*shot, ExplosionEffect);
  }
}

Routine Shield3_Collider::Swell() {
  for (float passed = 0; passed <= kPulseSeconds; passed += Time::delta) {
    // Dividing by the pulse's own scale cancels it for the circle inside: a reach of 1.2 at scale
    // 1.2 gives 2, which shows as 2.4 across.
    const Vec2 diameterOfReach = 2 * animatedRadius / object().LocalScale();
    IndicatorCircle->SetLocalScale(Lerp(IndicatorCircle->LocalScale(), diameterOfReach, passed / kPulseSeconds));
    co_await NextFrame();
  }
  Destroy(Ref(object()));
}

}  // namespace ember
