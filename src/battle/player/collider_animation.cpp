/*
 * Grows a circle from zero to its full radius while the ship's own collider and body are switched
 * off. Enabling restarts the growth, and disabling gives the ship back its contacts, so the two
 * must stay paired.
 */
#include "battle/player/player.h"
#include "engine/core.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace ember {

/// Grows a circle collider from nothing. While it is on, nothing touches the ship.
class colliderAnimation : public Component {
 public:
  static void Describe(Schema<colliderAnimation>& schema) {
    schema.Field("radius", &colliderAnimation::radius, Positive).Required("collider", &colliderAnimation::collider);
  }

  void OnEnable() override {
    collider->radius = animatedRadius = 0;
    SetShipTouchable(false);
  }
  void OnLateFrame() override {
    // The step is per frame, not per second: a radius of 1 takes about five frames at any frame
    // rate.
    collider->radius = animatedRadius = std::min(animatedRadius + kGrowthPerFrame, radius);
  }
  void OnDisable() override { SetShipTouchable(true); }

 private:
  static constexpr float kGrowthPerFrame = 0.2F;

  static void SetShipTouchable(bool touchable) {
    if (!Player::instance) return;
    if (auto* circle = Player::instance->TryGet<CircleCollider>())
      circle->SetEnabled(touchable && !Player::lifeProtect);
    if (auto* body = Player::instance->TryGet<Body>()) body->simulated = touchable;
  }

  float radius = 1;
  Ref<CircleCollider> collider;
  float animatedRadius = 0;
};

REGISTER_COMPONENT(colliderAnimation);

}  // namespace ember
