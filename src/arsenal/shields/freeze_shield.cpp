/*
 * Freezes enemy shots that touch the shield, and sends out rings that freeze on its behalf.
 * SendRings loops with a wait between tries, and MakeRing sets up each ring's scale and life. A
 * ring passes its contacts back through the shared activeShield, so the freeze time and effect are
 * those of the shield enabled last. Its art grows by frame in Swell, its collider by physics step.
 */
#include "arsenal/shields/freeze_shield.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/shields/shot_clearing.h"
#include "engine/core.h"
#include "menu/effects/object_destory.h"

namespace ember {
namespace {

// Keeps the wait in SendRings above zero when upgrades bring the interval to 0 or less.
constexpr float kLeastPeriod = 0.001F;
constexpr float kLeastRealGap = 0.25F;
constexpr float kRingSeconds = 0.5F;
constexpr float kGrowthPerStep = 0.1F;

}  // namespace

REGISTER_COMPONENT(Shield2);
REGISTER_COMPONENT(Shield2_Collider);

void Shield2::Describe(Schema<Shield2>& schema) {
  schema.Extends<Shield>()
      .Field("defaultScale", &Shield2::defaultScale, Positive)
      .Field("powerScaleIncrease", &Shield2::powerScaleIncrease)
      .Field("defaultFreezeTime", &Shield2::defaultFreezeTime, Positive)
      .Field("powerFreezeTimeIncrease", &Shield2::powerFreezeTimeIncrease)
      .Field("powerFireRateDecrease", &Shield2::powerFireRateDecrease)
      .Required("freezeFX", &Shield2::freezeFX)
      .Required("scaledObject", &Shield2::scaledObject)
      .Required("FreezeEffect", &Shield2::FreezeEffect);
}

void Shield2::SetUpgrade(int /*min*/, int /*max*/, int level) {
  scaledObject->SetLocalScale(AtLevel(level, defaultScale, powerScaleIncrease));
  freezeTime = AtLevel(level, defaultFreezeTime, powerFreezeTimeIncrease);
  freezeFxGenerateTime = std::max(kLeastPeriod, IntervalAt(level, powerFireRateDecrease));
}

void Shield2::AfterEnabled() {
  Shield2_Collider::activeShield = this;
  Run(SendRings());
}

Routine Shield2::SendRings() {
  while (true) {
    // The time of the last ring is shared, so several shields together still keep this gap. With a
    // period of 0.1, tries at 0.1 and 0.2 after a ring are refused and the one at 0.3 succeeds.
    if (Time::realNow > *generatedTime + kLeastRealGap) MakeRing();
    co_await Seconds(freezeFxGenerateTime);
  }
}

void Shield2::MakeRing() {
  generatedTime = Time::realNow;
  pfx = Instantiate(*freezeFX, object().Position());
  pfx->SetLocalScale(scaledObject->LocalScale());
  // Swell reads this as it runs, so setting it after Instantiate is early enough.
  pfx->Get<Shield2_Collider>().radius = scaledObject->LocalScale().x;
  // Matches the length of Swell, so the object's own timer and the art end together.
  pfx->Get<ObjectDestory>().timer = kRingSeconds;
}

void Shield2::OnEnemyBulletEnter(EnemyProjectile& bullet) { bullet.Freeze(freezeTime, *FreezeEffect); }

void Shield2::OnBulletEnemyEnter(BulletEnemy& bullet) { OnEnemyBulletEnter(bullet); }

void Shield2_Collider::Describe(Schema<Shield2_Collider>& schema) {
  schema.Field("radius", &Shield2_Collider::radius, Positive)
      .Required("myCollider", &Shield2_Collider::myCollider)
      .Required("IndicatorCircle", &Shield2_Collider::IndicatorCircle);
}

// The ring starts without reach and touches shots only as the physics steps widen it.
void Shield2_Collider::OnEnable() { myCollider->radius = animatedRadius = 0; }

Routine Shield2_Collider::Swell() {
  const Vec2 first = IndicatorCircle->LocalScale();
  for (float passed = 0; passed <= kRingSeconds; passed += Time::delta) {
    IndicatorCircle->SetLocalScale(Lerp(first, Vec2{radius}, passed / kRingSeconds));
    co_await NextFrame();
  }
  Destroy(Ref(object()));
}

void Shield2_Collider::OnPhysicsStep() {
  // At a full step share the radius gains 0.1 and reaches its cap after ten steps. The cap is in
  // the collider's own units, apart from `radius`, which sizes the art.
  animatedRadius = std::min(animatedRadius + kGrowthPerStep * Time::StepShare(), 1.0F);
  myCollider->radius = animatedRadius;
}

void Shield2_Collider::OnContactEnter(Collider& other) {
  EnemyProjectile* shot = EnemyShotOf(other);
  if (!activeShield || !shot) return;
  activeShield->ExternalCollider_OnEnemyBulletEnter(*shot);
  if (auto* straight = other.TryGet<BulletEnemy>()) activeShield->ExternalCollider_OnBulletEnemyEnter(*straight);
}

}  // namespace ember
