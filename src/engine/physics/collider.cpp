/*
 * Enters colliders in the world's list while they are switched on and finds the body they belong
 * to. Shapes are worked out from the object's transform and the settings on each call, so nothing
 * has to be told when either changes.
 */
#include "engine/physics/collider.h"

#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

namespace ember {

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);

void Collider::Describe(Schema<Collider>& schema) { schema.Field("offset", &Collider::offset); }

void Collider::OnEnable() { Use<PhysicsWorld>().colliders.Add(*this); }

void Collider::OnDisable() { Use<PhysicsWorld>().colliders.Remove(*this); }

Body* Collider::AttachedBody() const {
  // This runs for every overlap of every step, where the casts of `InParents` would be felt.
  static const ComponentType* const kBodyType = &ComponentType::Of(typeid(Body));
  for (const Object* holder = &object(); holder; holder = holder->Parent()) {
    for (Component* component : holder->Components()) {
      if (&component->Type() == kBodyType) return static_cast<Body*>(component);
    }
  }
  return nullptr;
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
  schema.Extends<Collider>().Field("radius", &CircleCollider::radius, NonNegative);
}

Shape CircleCollider::WorldShape() const {
  const Affine& world = object().World();
  // Axes of length 2 and 3 with a radius of 0.5 give a circle of 1.5. The larger square is picked
  // first, so one root is enough.
  const float scale = std::sqrt(std::max(SquaredLength(world.xAxis), SquaredLength(world.yAxis)));
  return Shape::Circle(world.MapPoint(offset), radius * scale);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Extends<Collider>().Field("size", &BoxCollider::size, NonNegative);
}

Shape BoxCollider::WorldShape() const {
  const Affine& world = object().World();
  // Halved because a shape reaches out from its centre: a width of 4 on an axis of length 1 gives
  // a half width of 2.
  return {world.MapPoint(offset), world.xAxis * (size.x / 2), world.yAxis * (size.y / 2)};
}

}  // namespace ember
