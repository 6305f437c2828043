/*
 * Answers overlap and cast queries by going through the whole list of switched-on colliders and
 * testing their shapes as they stand at the call. Both kinds share one loop: an overlap keeps what
 * it is shown, while a cast looks in a box over its whole path and then sweeps the circle against
 * what that box touches. Answers are sorted at the end, since the list has no order of its own.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace ember {
namespace {

/// Casts are cut to this length, which no scene comes near, to keep an endless one within the reach of floats.
constexpr float kLongestCast = 1000;

bool IsOlder(const Ref<Collider>& a, const Ref<Collider>& b) {
  return ColliderList::StampOf(*a) < ColliderList::StampOf(*b);
}

template <class Visit>
void ForEachOverlap(const Shape& shape, LayerSet layers, const Visit& visit) {
  for (const auto& [collider, layer] : Use<PhysicsWorld>().colliders.Entries()) {
    // The stored layer spares a visit to the object but dates from the last step, so the object's
    // own layer has to agree.
    if (!layers.Has(layer) || !layers.Has(collider->object().Layer())) continue;
    if (!shape.Overlaps(collider->WorldShape())) continue;
    const Body* body = collider->AttachedBody();
    if (!body || body->simulated) visit(collider);
  }
}

}  // namespace

std::vector<Ref<Collider>> Physics::Overlap(const Shape& shape, LayerSet layers) {
  std::vector<Ref<Collider>> found;
  Overlap(shape, layers, found);
  return found;
}

void Physics::Overlap(const Shape& shape, LayerSet layers, std::vector<Ref<Collider>>& found) {
  found.clear();
  ForEachOverlap(shape, layers, [&](Collider* collider) { found.emplace_back(collider); });
  std::ranges::sort(found, IsOlder);
}

void Physics::SuspendContacts(int layer, LayerMask others, bool suspended) {
  LayerMask& mask = Use<PhysicsWorld>().finder.suspended.at(layer);
  // From a mask of binary 0110, suspending 0011 gives 0111, and resuming 0011 then gives 0100.
  mask = suspended ? mask | others : mask & ~others;
}

std::vector<CastHit> Physics::CircleCast(Vec2 from, float radius, Vec2 direction, float distance, LayerSet layers) {
  std::vector<CastHit> hits;
  CircleCast(from, radius, direction, distance, layers, hits);
  return hits;
}

void Physics::CircleCast(Vec2 from, float radius, Vec2 direction, float distance, LayerSet layers,
                         std::vector<CastHit>& hits) {
  // A negative distance counts as 0 and leaves the circle at its start.
  const Vec2 travel = Normalized(direction) * std::clamp(distance, 0.0F, kLongestCast);
  const Shape circle = Shape::Circle(from, radius);
  // A radius of 1 and a travel of 4 give a box of 6 by 2, turned along the path. The radius is
  // read from the circle, where it is never negative.
  const Shape corridor =
      Shape::Rectangle(from + travel / 2.0F, Vec2{glm::length(travel), 0} + 2 * circle.radius, AngleOf(travel));

  hits.clear();
  ForEachOverlap(corridor, layers, [&](Collider* collider) {
    // The corners of the corridor reach beyond the round ends of the path, so the sweep may still
    // miss what the corridor touched.
    if (const std::optional<float> share = circle.Sweep(travel, collider->WorldShape())) {
      hits.push_back({collider, glm::length(travel) * *share, from + travel * *share});
    }
  });
  std::ranges::sort(hits, [](const CastHit& a, const CastHit& b) {
    // Equal distances, such as the 0 of everything the circle started in, are settled by age.
    return a.distance != b.distance ? a.distance < b.distance : IsOlder(a.collider, b.collider);
  });
}

}  // namespace ember
