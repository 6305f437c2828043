#include "enemies/weapons/enemy_bomb.h"

#include <algorithm>
#include <cmath>

#include "enemies/shots/enemy_projectile.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kFloor = -10;

}  // namespace

REGISTER_COMPONENT(enemyBomb);

void enemyBomb::Describe(Schema<enemyBomb>& schema) {
  schema.Extends<TimedWeapon>()
      .Field("isDestroy", &enemyBomb::isDestroy)
      .Field("destroyTime", &enemyBomb::destroyTime, NonNegative)
      .Required("bombBullet", &enemyBomb::bombBullet)
      .Field("bulletSpeed", &enemyBomb::bulletSpeed, Positive)
      .Field("bombStartTime", &enemyBomb::bombStartTime, NonNegative)
      .Field("bombRepeat", &enemyBomb::bombRepeat, NonNegative)
      .Field("bombTimer", &enemyBomb::bombTimer, NonNegative)
      .Check(&enemyBomb::CheckPeriod)
      .Action("startBomb", &enemyBomb::startBomb)
      .Action("decBomb", &enemyBomb::decBomb);
}

std::string enemyBomb::CheckPeriod() const {
  return isGlobalTimer && bombRepeat == 0 ? "the global timer needs a bombRepeat above 0" : "";
}

void enemyBomb::Begin() {
  timerEvent = bombStartTime;
  if (!isGlobalTimer) CallLater("startBomb", bombStartTime);
  if (isDestroy) Destroy(object(), destroyTime);
}

void enemyBomb::OnFrame() {
  // The wave's clock runs on in real time while the game stands still, and a bomb dropped then would only hang there.
  if (Time::scale > 0 && IsDue(timerEvent)) startBomb();
}

void enemyBomb::startBomb() {
  StartStopwatch();
  CallRepeating("decBomb", 0, kTickSeconds);
  const Vec3 position = object().Position();
  BulletEnemy::Fire(*bombBullet, position, {position.x, kFloor, position.z}, bulletSpeed);
  ++cnt;
  // The drops missed during a pause make this one drop, and the schedule goes on in step with the other bombers.
  if (isGlobalTimer) cnt = std::max(cnt, DropsPassed());
  timerEvent = bombStartTime + bombRepeat * static_cast<float>(cnt);
}

int enemyBomb::DropsPassed() const {
  constexpr float kMostDrops = 1e9F;
  return static_cast<int>(std::clamp(std::ceil((WaveTime() - bombStartTime) / bombRepeat), 0.0F, kMostDrops));
}

void enemyBomb::decBomb() {
  if (Stopwatch() < bombTimer) return;
  CancelCall("decBomb");
  if (!isGlobalTimer && bombRepeat > 0) CallLater("startBomb", bombRepeat);
}

}  // namespace ember
