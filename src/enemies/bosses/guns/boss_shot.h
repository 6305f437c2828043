#pragma once

#include "engine/scene/component.h"

namespace ember {

class BulletEnemy;
struct Salvo;

/// A turn of a boss: fires one of the fixed volley patterns so many times, and then tells the sequencer.
class BossShot : public Component {
 public:
  static void Describe(Schema<BossShot>& schema);
  void OnStart() override;
  void OnFrame() override;
  void Shoot();

  float fireRate = 0;
  float speedBullet = 0;
  double lastShotTime = 0;
  Ref<BulletEnemy> bulletPrefab;
  Ref<Object> bulletBossControl;
  /// The origin of all target points.
  Ref<Object> Boss;
  Vec2 bulletPositionOffset{};
  float folowingBulletTurn = 1;
  float folowingBulleTimeDie = 5;
  Ref<Object> folowingBulletPrefab;
  /// Volleys in a turn.
  int totalBullet = 0;
  int countBullet = 0;
  /// The pattern, 1 to 18.
  int valueStypeGun = 0;

 private:
  std::string CheckShots() const;
  void Fire(const Salvo& salvo, Vec2 toShip);
  Vec2 GunOf(const Salvo& salvo) const;
  float SpeedOf(const Salvo& salvo, size_t point) const;
  void FireStraight(Vec2 gun, Vec2 point, float speed);
  Routine Sweep(const Salvo* salvo);
  void EndTurn();

  Vec3 startPosition{};
  Vec3 endPosition{};
};

}  // namespace ember
