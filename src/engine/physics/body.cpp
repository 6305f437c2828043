/*
 * Enters a body in the list of movers when it is switched on or given a velocity while live; a
 * velocity of zero enters nothing.
 */
#include "engine/physics/body.h"

#include "engine/content/schema.h"
#include "engine/physics/physics_world.h"

namespace ember {

REGISTER_COMPONENT(Body);

void Body::Describe(Schema<Body>& schema) {
  schema.Field("velocity", &Body::velocity_).Field("simulated", &Body::simulated);
}

void Body::OnEnable() { JoinMovers(); }

void Body::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (IsLive()) JoinMovers();
}

void Body::JoinMovers() {
  if (velocity_ != Vec2{}) Use<PhysicsWorld>().AddMover(*this);
}

}  // namespace ember
