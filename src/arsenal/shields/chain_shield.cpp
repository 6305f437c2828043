/*
 * Unfolds arms around a pivot, turns them for a while and folds them back, again and again,
 * breaking shots that enter. SetUpgrade works out the speeds and times, rebuilds the arms and
 * leaves the pivot folded at scale 0. AfterUpdate then starts Spin on a timer, and Spin runs
 * UnfoldAndFold beside it, one turning the pivot and the other scaling it. A filled spinRoutine
 * marks a spin under way.
 */
#include "arsenal/shields/chain_shield.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/shields/shot_clearing.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kFoldSeconds = 0.25F;
constexpr float kBackgroundSpeedFactor = 2;
constexpr float kQuarterTurn = 90;

void TurnClockwise(Object& object, float degreesPerSecond) {
  // Repeat wraps the angle into one turn: from 10, a step of 18 gives -8, stored as 352.
  object.SetLocalAngle(Repeat(object.LocalAngle() - degreesPerSecond * Time::delta, 360));
}

}  // namespace

REGISTER_COMPONENT(Shield8);

void Shield8::Describe(Schema<Shield8>& schema) {
  schema.Extends<Shield>()
      .Field("powerTimeIncrease", &Shield8::powerTimeIncrease)
      .Field("armOffset", &Shield8::armOffset)
      .Field("defaultArmLength", &Shield8::defaultArmLength, Positive)
      .Field("powerArmLengthIncrease", &Shield8::powerArmLengthIncrease)
      .Field("defaultSpinSpeed", &Shield8::defaultSpinSpeed)
      .Field("powerSpinSpeedIncrease", &Shield8::powerSpinSpeedIncrease)
      .Field("defaultSpinTime", &Shield8::defaultSpinTime, Positive)
      .Field("powerSpinTimeIncrease", &Shield8::powerSpinTimeIncrease)
      .Required("pivot", &Shield8::pivot)
      .Field("arms", &Shield8::arms)
      .Required("graphicArms", &Shield8::graphicArms)
      .Required("linkPrefab", &Shield8::linkPrefab)
      .Field("firstLinkPosition", &Shield8::firstLinkPosition)
      .Field("linkSize", &Shield8::linkSize)
      .Field("linkDistance", &Shield8::linkDistance, Positive)
      .Required("graphicBackground", &Shield8::graphicBackground)
      .Field("BulletExplosion", &Shield8::BulletExplosion);
}

void Shield8::SetUpgrade(int /*min*/, int /*max*/, int level) {
  // LifeTimeLeft is both the base and the result, so it must hold the plain time when this is
  // called.
  LifeTimeLeft = AtLevel(level, LifeTimeLeft, powerTimeIncrease);
  spinSpeed = AtLevel(level, defaultSpinSpeed, powerSpinSpeedIncrease);
  spinTime = AtLevel(level, defaultSpinTime, powerSpinTimeIncrease);
  spinStartRate = Data().bullet_Fire_Rate;
  RebuildArms(AtLevel(level, defaultArmLength, powerArmLengthIncrease));
  pivot->SetLocalScale(0);
}

void Shield8::RebuildArms(float length) {
  for (const Ref<Object>& arm : arms) {
    if (!arm) continue;
    arm->SetLocalScale({1, length});
    // Puts the middle of the arm half its length beyond the offset. With length 1 and offset 0.5
    // the middle is at 1 and the outer end at 1.5, where the graphic tip goes too.
    arm->SetLocalPosition(arm->Up() * (length / 2 + armOffset));
  }
  for (const Ref<Object>& link : std::exchange(links, {})) Destroy(link);

  // Headings run 90, 0, -90, -180, which gives the order up, right, down, left that graphicArms
  // must follow.
  float heading = kQuarterTurn;
  for (const Ref<Object>& tip : graphicArms) {
    tip->SetLocalPosition(Direction(heading) * (armOffset + length));
    heading -= kQuarterTurn;
    // From y 0 with length 1 and distance 0.4, links hang at 0, -0.4 and -0.8. A distance of 0
    // would never end the loop.
    for (Vec3 place = firstLinkPosition; place.y > -length; place.y -= linkDistance) {
      Object& link = Instantiate(*linkPrefab, *tip);
      link.SetLocalPosition(place);
      link.SetLocalScale(Vec2(linkSize));
      links.emplace_back(link);
    }
  }
}

void Shield8::AfterDisabled() { Stop(std::exchange(spinRoutine, {})); }

void Shield8::AfterUpdate() {
  TurnClockwise(*graphicBackground, kBackgroundSpeedFactor * spinSpeed);
  spinStartTimeLeft -= Time::delta;
  if (spinStartTimeLeft > 0) return;
  // The timer also runs during a spin, so it measures from start to start. If it runs out while a
  // spin is still going, that start is skipped and a full interval begins again.
  spinStartTimeLeft = spinStartRate;
  if (!spinRoutine) spinRoutine = Run(Spin());
}

Routine Shield8::Spin() {
  Run(UnfoldAndFold());
  for (float left = spinTime; left > 0; left -= Time::delta) {
    TurnClockwise(*pivot, spinSpeed);
    co_await NextFrame();
  }
  // Guarantees one wait even when spinTime is 0. Otherwise the handle could be cleared below
  // before AfterUpdate has stored it, and no later spin would start.
  co_await NextFrame();
  spinRoutine = {};
}

Routine Shield8::UnfoldAndFold() {
  co_await ScaleArms(0, 1);
  // Folding and unfolding come out of the spin time: 1 second leaves 0.5 fully open.
  co_await Seconds(spinTime - 2 * kFoldSeconds);
  co_await ScaleArms(1, 0);
}

Routine Shield8::ScaleArms(float from, float to) {
  for (float passed = 0; passed < kFoldSeconds; passed += Time::delta) {
    pivot->SetLocalScale(Lerp(from, to, passed / kFoldSeconds));
    co_await NextFrame();
  }
  // The loop stops short of a full share, so the exact end scale is set here.
  pivot->SetLocalScale(to);
}

void Shield8::OnEnemyBulletEnter(EnemyProjectile& bullet) { BreakShot(bullet, BulletExplosion); }

}  // namespace ember
