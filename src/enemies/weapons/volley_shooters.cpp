/*
 * Fires enemy shots in volleys from a coroutine. VolleyShooter keeps the timing and stops when the
 * target is gone, while the classes derived from it supply the single shot through Shoot. One aims
 * straight shots at the ship's present place, the other launches homing shots whose speed and turn
 * rate are settled before the first volley.
 */
#include "arsenal/skins/skin.h"
#include "battle/game_manager_behavior.h"
#include "battle/game_skills.h"
#include "battle/player/player.h"
#include "enemies/shots/enemy_projectile.h"
#include "enemies/weapons/timed_weapon.h"
#include "engine/core.h"

namespace ember {
namespace {

// The aim point lies this far along the direction to the ship, however near the ship is.
constexpr float kAimedReach = 12.5F;

bool HasTarget() { return Player::instance && !GameManagerBehavior::IsGameOver(); }
float SpeedFactor() { return gameSkills::Factor(&gameSkills::actualEnemyBulletSpeedMultiplier); }

}  // namespace

/// Fires volleys at the ship until it is gone or the battle is over.
class VolleyShooter : public TimedWeapon {
 public:
  static void Describe(Schema<VolleyShooter>& schema) {
    schema.Extends<TimedWeapon>()
        .Required("bulletPrefab", &VolleyShooter::bulletPrefab)
        .Field("firstDelay", &VolleyShooter::firstDelay, NonNegative)
        .Field("fireRate", &VolleyShooter::fireRate, NonNegative)
        .Field("bulletsPerCycle", &VolleyShooter::bulletsPerCycle, Positive)
        .Field("cycleRepeatDelay", &VolleyShooter::cycleRepeatDelay, NonNegative);
  }

 protected:
  void Begin() override { Run(Volleys()); }
  virtual void Shoot() = 0;

  Ref<Object> bulletPrefab;

 private:
  Routine Volleys() {
    if (isGlobalTimer) {
      // The wave's clock sets just the first shot, and the later waits count from there. A weapon
      // that starts after `firstDelay` has passed on that clock has nothing left to wait for.
      co_await Until([this] { return WaveTime() >= firstDelay; });
    } else {
      co_await Seconds(firstDelay);
    }
    // When this fails the routine ends for good, and a ship that comes back is not fired at unless
    // Start runs again.
    while (HasTarget()) {
      // The target is tested right before each Shoot, with no wait between, which is why Shoot may
      // use Player::instance unchecked.
      for (int shot = 0; shot < bulletsPerCycle && HasTarget(); ++shot) {
        Shoot();
        co_await Seconds(fireRate);
      }
      // Adds to the `fireRate` wait after the last shot. With the defaults the shots come at 3,
      // 3.25, 3.5 and 3.75 seconds, and the next volley begins at 4 + 3 = 7.
      co_await Seconds(cycleRepeatDelay);
    }
  }

  float firstDelay = 3;
  float fireRate = 0.25F;
  int bulletsPerCycle = 4;
  float cycleRepeatDelay = 3;
};

/// Volleys of straight shots, each aimed at the ship.
class enemyBullet : public VolleyShooter {
 public:
  static void Describe(Schema<enemyBullet>& schema) {
    schema.Extends<VolleyShooter>().Field("bulletSpeed", &enemyBullet::bulletSpeed, Positive);
  }

 private:
  void Shoot() override {
    const Object& ship = Skin::ActiveSkin ? Skin::ActiveSkin->object() : Player::instance->object();
    const Vec3 muzzle = object().Position();
    const Vec2 direction = Normalized(Vec2(ship.Position() - muzzle));
    BulletEnemy::Fire(*bulletPrefab, muzzle, muzzle + WithZ(direction * kAimedReach), bulletSpeed * SpeedFactor());
  }

  float bulletSpeed = 2;
};

/// Volleys of homing shots, all of one speed and turn rate.
class enemyFollowBullet : public VolleyShooter {
 public:
  static void Describe(Schema<enemyFollowBullet>& schema) {
    schema.Extends<VolleyShooter>()
        .Field("isRandomRange", &enemyFollowBullet::isRandomRange)
        .Field("turnRate", &enemyFollowBullet::turnRate, NonNegative)
        .Field("turnRateMin", &enemyFollowBullet::turnRateMin, NonNegative)
        .Field("turnRateMax", &enemyFollowBullet::turnRateMax, NonNegative)
        .Field("speed", &enemyFollowBullet::speed, Positive)
        .Field("speedMin", &enemyFollowBullet::speedMin, Positive)
        .Field("speedMax", &enemyFollowBullet::speedMax, Positive)
        .Field("timeDieBullet", &enemyFollowBullet::timeDieBullet, Positive);
  }

 private:
  void Begin() override {
    // Both values must be set before VolleyShooter::Begin starts the routine that uses them. The
    // fixed speed takes the factor as it stands now, whereas enemyBullet reads it anew for each
    // shot.
    finalSpeed = isRandomRange ? Random::Float(speedMin, speedMax) : speed * SpeedFactor();
    finalTurnRate = isRandomRange ? Random::Float(turnRateMin, turnRateMax) : turnRate;
    VolleyShooter::Begin();
  }
  void Shoot() override {
    Object& shot = Spawn(*bulletPrefab, object().Position(), 0);
    shot.Get<BulletDuoiPlayer>().Initialize(finalSpeed, finalTurnRate, timeDieBullet);
  }

  bool isRandomRange = false;
  float turnRate = 20, turnRateMin = 20, turnRateMax = 40;
  float speed = 1, speedMin = 1, speedMax = 3;
  float timeDieBullet = 4;
  float finalSpeed = 0, finalTurnRate = 0;
};

REGISTER_COMPONENT(enemyBullet);
REGISTER_COMPONENT(enemyFollowBullet);

}  // namespace ember
