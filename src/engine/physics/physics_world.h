#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/contacts.h"
#include "engine/physics/world_touch.h"
#include "engine/scene/system.h"

namespace ember {

/// Moves bodies, reports contacts and hands the finger to colliders. Game code uses `Physics` instead.
class PhysicsWorld : public System {
 public:
  /// After the controls, which have first claim on a press.
  int Order() const override { return 100; }
  void BeginFrame() override { touch_.Update(); }
  void AfterPhysicsStep() override;
  /// Gives back the room that the crowds of the last scene took.
  void SceneUnloaded() override;

  /// Moves the body by its velocity in every step, until it stops or is switched off.
  void AddMover(Body& body);

  ColliderList colliders;
  OverlapFinder finder;

 private:
  struct Mover {
    Ref<Body> body;
    int64_t ticket;
  };

  void MoveBodies();

  std::vector<Mover> movers_;
  int64_t lastTicket_ = 0;
  Contacts contacts_;
  WorldTouch touch_;
};

}  // namespace ember
