/*
 * Moves the bodies before looking for overlaps, so that contacts are told for where things stand
 * after the move.
 */
#include "engine/physics/physics_world.h"

namespace ember {

void PhysicsWorld::AfterPhysicsStep() {
  MoveBodies();
  contacts_.Update(finder.Find(colliders));
}

void PhysicsWorld::SceneUnloaded() {
  finder.Release();
  contacts_.Release();
  movers_.shrink_to_fit();
}

void PhysicsWorld::AddMover(Body& body) {
  // A new ticket makes the body's earlier entry stale, and MoveBodies drops that one, so a body
  // that joins twice still moves once a step.
  body.moverTicket_ = ++lastTicket_;
  movers_.push_back({body, lastTicket_});
}

void PhysicsWorld::MoveBodies() {
  std::erase_if(movers_, [](const Mover& mover) {
    const Body* body = mover.body.get();
    return !body || body->moverTicket_ != mover.ticket || !body->IsLive() || body->velocity_ == Vec2{};
  });
  for (const Mover& mover : movers_) {
    if (mover.body->simulated) mover.body->object().Move(mover.body->velocity_ * Time::delta);
  }
}

}  // namespace ember
