/*
 * Turns a set of rates, templates and speed ranges into bullets, bursts, homing shots and bombs.
 * Describe lists the settings with their limits and hooks in CheckTemplates, on which the spawning
 * methods rely, since they use their templates without testing them. Those methods do not look at
 * the rates: the caller rolls the kind first and then calls the matching one. Scaled makes an
 * adjusted copy, so one set can serve several difficulties.
 */
#include <array>
#include <cmath>

#include "enemies/house/house_settings.h"
#include "enemies/shots/enemy_projectile.h"
#include "enemies/weapons/enemy_bomb.h"
#include "engine/core.h"

namespace ember {
namespace {

// Bullets start at this z whatever the depth of the shooter; bombs keep the position they are
// given.
constexpr float kShotDepth = 1;
// This is an offset from the start to the target point, not a velocity: the speed is passed
// separately.
const Vec3 kStraightLine{0, -10.5F, 0};

// The angle turns the picture only; the flight follows the line.
struct BurstShot {
  Vec3 line;
  float angle;
};
// The angles fit a picture that points up at 0 and turns counter-clockwise, so up and to the left
// is 45. They are round figures: the line (-10, 12.5) really leans about 39 degrees from the
// vertical.
const std::array<BurstShot, 4> kBurst{
    {{{-10, -10.5F, 0}, 135}, {{10, -10.5F, 0}, -135}, {{10, 12.5F, 0}, -45}, {{-10, 12.5F, 0}, 45}}};

}  // namespace

void ShotSet::Describe(Schema<ShotSet>& schema) {
  schema.Field("rateSpawn", &ShotSet::rateSpawn, NonNegative)
      .Field("bulletPrefab", &ShotSet::bulletPrefab)
      .Field("minSpeedBullet", &ShotSet::minSpeedBullet, Positive)
      .Field("maxSpeedBullet", &ShotSet::maxSpeedBullet, Positive)
      .Field("rateSquare", &ShotSet::rateSquare, NonNegative)
      .Field("squareBulletPrefab", &ShotSet::squareBulletPrefab)
      .Field("min_SquareSpeed", &ShotSet::min_SquareSpeed, Positive)
      .Field("max_SquareSpeed", &ShotSet::max_SquareSpeed, Positive)
      .Field("rateFolowing", &ShotSet::rateFolowing, NonNegative)
      .Field("folowingBullet", &ShotSet::folowingBullet)
      .Field("isRandomRangeFBullet", &ShotSet::isRandomRangeFBullet)
      .Field("fBulletSpeedMin", &ShotSet::fBulletSpeedMin, Positive)
      .Field("fBulletSpeedMax", &ShotSet::fBulletSpeedMax, Positive)
      .Field("fBulletTurnMin", &ShotSet::fBulletTurnMin, NonNegative)
      .Field("fBulletTurnMax", &ShotSet::fBulletTurnMax, NonNegative)
      .Field("folowingBulletSpeed", &ShotSet::folowingBulletSpeed, Positive)
      .Field("folowingBulletTurn", &ShotSet::folowingBulletTurn, NonNegative)
      .Field("timeDieBullet", &ShotSet::timeDieBullet, Positive)
      .Field("rate_bomb", &ShotSet::rate_bomb, NonNegative)
      .Field("bombPrefab", &ShotSet::bombPrefab)
      .Field("bomb_Speed_min", &ShotSet::bomb_Speed_min, Positive)
      .Field("bomb_Speed_max", &ShotSet::bomb_Speed_max, Positive)
      .Check(&ShotSet::CheckTemplates);
}

// A kind with rate 0 needs no template. A rateSquare of 30 with an empty squareBulletPrefab list
// gives the message.
std::string ShotSet::CheckTemplates() const {
  const bool isLacking = (rateSpawn > 0 && bulletPrefab.empty()) || (rateSquare > 0 && squareBulletPrefab.empty()) ||
                         (rateFolowing > 0 && !folowingBullet) || (rate_bomb > 0 && !bombPrefab);
  return isLacking ? "every kind of shot with a rate needs its template" : "";
}

// The set itself stays as it is. Turn rates and timeDieBullet are not scaled. Rates are rounded to
// the nearest whole number, in the default rounding mode with halves going to the even one: 25 at
// a factor of 0.5 becomes 12, and 15 becomes 8.
ShotSet ShotSet::Scaled(float rateFactor, float speedFactor) const {
  ShotSet set = *this;
  for (int* rate : {&set.rateSpawn, &set.rateSquare, &set.rateFolowing, &set.rate_bomb}) {
    *rate = static_cast<int>(std::lrint(rateFactor * static_cast<float>(*rate)));
  }
  // Both ends of a range get the same factor, so with a positive factor a minimum below its
  // maximum stays below it.
  for (float* speed :
       {&set.minSpeedBullet, &set.maxSpeedBullet, &set.min_SquareSpeed, &set.max_SquareSpeed, &set.fBulletSpeedMin,
        &set.fBulletSpeedMax, &set.folowingBulletSpeed, &set.bomb_Speed_min, &set.bomb_Speed_max}) {
    *speed *= speedFactor;
  }
  return set;
}

void ShotSet::InstantiateBullet(Vec2 from) const {
  const Object& shot = *Random::Pick(bulletPrefab);
  const Vec3 start = WithZ(from, kShotDepth);
  BulletEnemy::Fire(shot, start, start + kStraightLine, Random::Float(minSpeedBullet, maxSpeedBullet));
}

void ShotSet::InstantiateBullet_Box(Vec2 from) const {
  const Object& shot = *Random::Pick(squareBulletPrefab);
  // Template and speed are drawn once, before the loop, so the four bullets of a burst match.
  const float speed = Random::Float(min_SquareSpeed, max_SquareSpeed);
  const Vec3 start = WithZ(from, kShotDepth);
  for (const auto& [line, angle] : kBurst) BulletEnemy::Fire(shot, start, start + line, speed).object().SetAngle(angle);
}

// Not const, because a random roll overwrites folowingBulletSpeed and folowingBulletTurn. The set
// keeps the last roll, and with isRandomRangeFBullet off the stored values are used unchanged.
void ShotSet::InstantiateBullet_Folowing(Vec2 from) {
  if (isRandomRangeFBullet) {
    folowingBulletSpeed = Random::Float(fBulletSpeedMin, fBulletSpeedMax);
    folowingBulletTurn = Random::Float(fBulletTurnMin, fBulletTurnMax);
  }
  Object& shot = Spawn(*folowingBullet, WithZ(from, kShotDepth), 0);
  shot.Get<BulletDuoiPlayer>().Initialize(folowingBulletSpeed, folowingBulletTurn, timeDieBullet);
}

// A null carrier leaves the bomb without a parent. The speed is drawn for each bomb and written
// after the spawn.
void ShotSet::PlantBomb(Vec3 position, Object* carrier) const {
  Object& bomb = Spawn(*bombPrefab, {.position = position, .parent = carrier});
  bomb.Get<enemyBomb>().bulletSpeed = Random::Float(bomb_Speed_min, bomb_Speed_max);
}

}  // namespace ember
