/*
 * Flies pattern bullets frame by frame. Shot stores a flight and resets the age, and from then on
 * OnFrame steers and moves the bullet, then releases it to the pool once its time is up or it has
 * left the field. The sprite variant is switched by its parts instead of as an object, and can
 * have a life time besides.
 */
#include "enemies/bosses/emitter/volx_bullet.h"

#include "enemies/bosses/emitter/bullet_pool.h"
#include "engine/core.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace ember {
namespace {

/// A little more than the tallest view.
const Box kField = Box::Around({0, 0}, {7.6F, 14.4F});
constexpr float kBrokenBulletSeconds = 0.2F;

template <class T>
void SetAllEnabled(const std::vector<Ref<T>>& components, bool enabled) {
  for (const Ref<T>& component : components) {
    if (component) component->SetEnabled(enabled);
  }
}

}  // namespace

REGISTER_COMPONENT(VolxBullet);
REGISTER_COMPONENT(VolxBulletSimpleSprite2d);

void VolxBullet::Shot(const BulletFlight& flight) {
  flight_ = flight;
  age_ = 0;
  flying_ = true;
  Face(flight.angle);
}

void VolxBullet::OnFrame() {
  if (!flying_) return;
  age_ += Time::delta;
  // Stands still from pauseTime up to resumeTime: with 1 and 3, for two seconds. With both at 0
  // the second test holds from the start, so there is no pause. Age runs on meanwhile.
  if (age_ < flight_.pauseTime || age_ >= flight_.resumeTime) Fly();
  if (age_ >= flight_.releaseTime || !kField.Contains(object().Position())) VolxBulletPool::Release(*this);
}

void VolxBullet::Fly() {
  // Steers first, because the move below follows the direction the object faces.
  Steer();
  flight_.speed =
      std::max(std::min(flight_.speed + flight_.acceleration * Time::delta, flight_.maxSpeed), flight_.minSpeed);
  object().Move(object().Up() * (flight_.speed * Time::delta));
}

void VolxBullet::Steer() {
  float swing = 0;
  if (!flight_.homing) {
    flight_.angle += flight_.turnRate * Time::delta;
    // Added to the facing but not stored in the angle, so the swing does not build up. A range of
    // 40 swings between 20 and -20 degrees, beginning at 20.
    if (flight_.wave) swing = flight_.wave->range / 2 * std::cos(age_ * flight_.wave->speed);
  } else if (const Ref<Object>& target = flight_.homing->target; target && target->IsActive()) {
    const float mostTurn = flight_.homing->angleSpeed * Time::delta;
    const float wanted = DeltaAngle(flight_.angle, AimAngle(object().Position(), target->Position()));
    // At an angleSpeed of 90, a frame of 0.02 seconds turns at most 1.8 degrees. With the target
    // gone or inactive, the bullet keeps its heading.
    flight_.angle += std::clamp(wanted, -mostTurn, mostTurn);
  }
  Face(flight_.angle + swing);
}

void VolxBullet::Face(float angle) {
  if (angle != object().LocalAngle()) object().SetLocalAngle(angle);
}

void VolxBulletSimpleSprite2d::Describe(Schema<VolxBulletSimpleSprite2d>& schema) {
  using Self = VolxBulletSimpleSprite2d;
  schema.Field("m_rigidbody2d", &Self::m_rigidbody2d)
      .Field("m_collider2ds", &Self::m_collider2ds)
      .Field("m_spriteRenderers", &Self::m_spriteRenderers)
      .Field("bulletSprite", &Self::bulletSprite)
      .Field("notLoadSpriteToBullet", &Self::notLoadSpriteToBullet)
      .Field("isBoss", &Self::isBoss)
      .Field("lifeTimeLeft", &Self::lifeTimeLeft, Positive);
}

void VolxBulletSimpleSprite2d::OnCreate() {
  if (bulletSprite && !notLoadSpriteToBullet) object().Child(0).Get<Sprite>().picture = bulletSprite;
}

void VolxBulletSimpleSprite2d::OnFrame() {
  VolxBullet::OnFrame();
  if (!isBoss) return;
  lifeTimeLeft -= Time::delta;
  if (lifeTimeLeft <= 0) Recycle(object());
}

void VolxBulletSimpleSprite2d::SetActive(bool active) {
  if (!m_rigidbody2d) {
    Destroy(object(), kBrokenBulletSeconds);
    return;
  }
  // The object itself is left on, so isActive() has to answer from this flag.
  m_isActive = active;
  m_rigidbody2d->simulated = active;
  SetAllEnabled(m_collider2ds, active);
  SetAllEnabled(m_spriteRenderers, active);
}

}  // namespace ember
