#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Makes one thing of the colliders on and under its object: they ignore one another, and their contacts also reach
/// this object. A collider needs no body to make contacts.
class Body final : public Component {
 public:
  static void Describe(Schema<Body>& schema);
  void OnEnable() override;

  Vec2 Position() const { return Vec2(object().Position()); }

  /// World units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity);

  /// While false, the body stands still and its colliders are left out of contacts and queries.
  bool simulated = true;

 private:
  friend class PhysicsWorld;

  void JoinMovers();

  Vec2 velocity_{};
  /// Rises with every joining of the list of movers, where it tells the valid entry from those left behind.
  int64_t moverTicket_ = 0;
};

}  // namespace ember
