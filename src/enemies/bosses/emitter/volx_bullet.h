#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Body;
class Collider;
class Sprite;

/// How a pattern bullet flies. Angles are degrees counter-clockwise from straight up.
struct BulletFlight {
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  struct Homing {
    Ref<Object> target;
    float angleSpeed = 0;
  };
  /// Swings the heading to and fro. `speed` is in radians a second; a negative range starts to the other side.
  struct Wave {
    float speed = 0;
    float range = 0;
  };

  float speed = 0;
  float angle = 0;
  float acceleration = 0;
  float turnRate = 0;
  float minSpeed = -kUnlimited;
  float maxSpeed = kUnlimited;
  float pauseTime = 0;
  float resumeTime = 0;
  float releaseTime = kUnlimited;
  std::optional<Homing> homing;
  std::optional<Wave> wave;
};

/// Carries its children along a flight, and goes back to the pool once it is well off the screen.
class VolxBullet : public Component {
 public:
  void OnFrame() override;

  void Shot(const BulletFlight& flight);
  virtual bool isActive() const { return object().IsActiveSelf(); }
  virtual void SetActive(bool active) { object().SetActive(active); }
  const BulletFlight& Flight() const { return flight_; }

 private:
  void Fly();
  void Steer();
  void Face(float angle);

  BulletFlight flight_;
  float age_ = 0;
  bool flying_ = false;
};

/// A pattern bullet whose picture and harm are those of the enemy shot under it.
class VolxBulletSimpleSprite2d : public VolxBullet {
 public:
  static void Describe(Schema<VolxBulletSimpleSprite2d>& schema);
  void OnCreate() override;
  void OnFrame() override;

  bool isActive() const override { return m_isActive; }
  void SetActive(bool active) override;

  Ref<Body> m_rigidbody2d;
  std::vector<Ref<Collider>> m_collider2ds;
  std::vector<Ref<Sprite>> m_spriteRenderers;
  Picture bulletSprite;
  bool notLoadSpriteToBullet = false;
  /// Only a boss's bullet has a life time.
  bool isBoss = false;
  float lifeTimeLeft = 1;

 private:
  bool m_isActive = false;
};

/// The heading from one point to another, 0 to 360.
inline float AimAngle(Vec2 from, Vec2 to) { return Repeat(AngleOf(to - from) - 90, 360); }

}  // namespace ember
