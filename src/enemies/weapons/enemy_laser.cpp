/*
 * Shows a warning for two seconds, then holds a damaging beam, and repeats. Without the global
 * timer the steps form a chain of delayed calls by name: startFakeLaser, startlaser, declaser on
 * each tick, destroylaser, and round again. With it, OnFrame starts the warning and ends the beam
 * by the wave's clock, and just the step from warning to beam is a delayed call. In every late
 * frame Aim turns whichever copy is out.
 */
#include <limits>

#include "battle/player/player.h"
#include "enemies/shots/enemy_projectile.h"
#include "enemies/weapons/timed_weapon.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kWarningSeconds = 2;
/// What a period of the global timer lasts beyond `laserRepeat`.
constexpr float kPeriodExtra = 2.1F;
constexpr float kReach = 8;

}  // namespace

/// Shows a warning line, then holds a beam along it. Both templates point down.
class enemyLaser : public TimedWeapon {
 public:
  static void Describe(Schema<enemyLaser>& schema);
  void OnFrame() override;
  void OnLateFrame() override { Aim(); }

 private:
  void Begin() override;
  void startFakeLaser();
  void startlaser();
  void declaser();
  void destroylaser();
  void Aim();

  /// Points at where the ship was at the warning.
  bool isTargetPlayer = false;
  Ref<Object> laserBullet, fakeLaserBullet;
  float laserStartTime = 0.5F;
  float laserRepeat = 10;
  float laserActiveTimer = 1;
  int laserDamage = 0;

  // When the beam ends on the wave's clock. IsDue disregards it without the global timer.
  float destroyTimerEvent = 0;
  Vec3 playerPos{};
  Ref<Object> cloneBullet, cloneBullet_fake;
};

REGISTER_COMPONENT(enemyLaser);

void enemyLaser::Describe(Schema<enemyLaser>& schema) {
  schema.Extends<TimedWeapon>()
      .Field("isTargetPlayer", &enemyLaser::isTargetPlayer)
      .Required("laserBullet", &enemyLaser::laserBullet)
      .Required("fakeLaserBullet", &enemyLaser::fakeLaserBullet)
      .Field("laserStartTime", &enemyLaser::laserStartTime, NonNegative)
      .Field("laserRepeat", &enemyLaser::laserRepeat, NonNegative)
      .Field("laserActiveTimer", &enemyLaser::laserActiveTimer, Positive)
      .Field("laserDamage", &enemyLaser::laserDamage)
      .Action("startFakeLaser", &enemyLaser::startFakeLaser)
      .Action("startlaser", &enemyLaser::startlaser)
      .Action("declaser", &enemyLaser::declaser)
      .Action("destroylaser", &enemyLaser::destroylaser);
}

void enemyLaser::Begin() {
  if (!isGlobalTimer) CallLater("startFakeLaser", laserStartTime);
  timerEvent = laserStartTime;
  destroyTimerEvent = timerEvent + kWarningSeconds + laserActiveTimer;
}

void enemyLaser::OnFrame() {
  if (IsDue(destroyTimerEvent)) {
    destroylaser();
    destroyTimerEvent = std::numeric_limits<float>::max();
  }
  if (IsDue(timerEvent)) {
    // This must come before startFakeLaser: it derives the end of the coming beam from
    // `timerEvent`, which startFakeLaser then moves on by a period. With the defaults it sets 0.5
    // + 2 + 1 = 3.5, and the next warning falls due at 0.5 + 12.1 = 12.6.
    destroylaser();
    startFakeLaser();
  }
}

void enemyLaser::startFakeLaser() {
  if (Player::instance) playerPos = Player::instance->object().Position();
  Destroy(cloneBullet_fake);
  cloneBullet_fake = Instantiate(*fakeLaserBullet, object());
  Aim();
  CallLater("startlaser", kWarningSeconds);
  // Counted from the start of the schedule and not from the last warning, so that late frames do
  // not add up.
  timerEvent = laserStartTime + (laserRepeat + kPeriodExtra) * static_cast<float>(++cnt);
}

void enemyLaser::startlaser() {
  Destroy(cloneBullet_fake);
  StartStopwatch();
  if (!isGlobalTimer) CallRepeating("declaser", 0, kTickSeconds);
  Recycle(cloneBullet);
  cloneBullet = Instantiate(*laserBullet, object());
  auto& beam = cloneBullet->Get<BulletEnemy>();
  beam.speed = 0;
  beam.damage = laserDamage;
  Aim();
}

void enemyLaser::declaser() {
  if (Stopwatch() >= laserActiveTimer) destroylaser();
}

void enemyLaser::destroylaser() {
  // Left running, the tick would come back here and queue one more warning each time.
  CancelCall("declaser");
  Destroy(cloneBullet);
  if (isGlobalTimer) {
    Destroy(cloneBullet_fake);
    CancelCall("startlaser");
  } else {
    // The pause counts from the end of the beam, so with the defaults a round takes 2 + 1 + 10 =
    // 13 seconds.
    CallLater("startFakeLaser", laserRepeat);
  }
  destroyTimerEvent = timerEvent + kWarningSeconds + laserActiveTimer;
}

/// The warning is steered like the beam, so that it shows the truth however the carrier moves and turns.
void enemyLaser::Aim() {
  if (!cloneBullet && !cloneBullet_fake) return;
  const Vec3 muzzle = object().Position();
  const Vec3 target = isTargetPlayer ? playerPos : muzzle - Vec3{0, kReach, 0};
  // Straight down is -90 degrees, so adding 90 leaves a template that points down unturned.
  const float angle = AngleOf(target - muzzle) + 90;
  if (cloneBullet_fake) cloneBullet_fake->SetAngle(angle);
  if (auto* beam = cloneBullet ? cloneBullet->TryGet<BulletEnemy>() : nullptr) {
    cloneBullet->SetAngle(angle);
    beam->startPosition = muzzle;
    beam->targetPosition = target;
  }
}

}  // namespace ember
