/*
 * Turns colliders and visible warnings on the screen into lists of dangers, targets and pickups
 * with estimated velocities. Each glance rebuilds the lists, while `Notice` compares a thing with
 * the memory of the glance before, found by its serial, and holds it back until the reaction time
 * has passed.
 */
#include "playtest/pilot/sight.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"

namespace ember {
namespace {

constexpr double kReactionSeconds = 0.2;
/// Anything faster has jumped, which says nothing of where it goes next.
constexpr float kFastestDrift = 30;

}  // namespace

LayerMask HarmfulLayers() { return Layers::Mask({"enemy", "enemyShot", "enemyBeam", "hazard"}); }

void Sight::Glance(const Box& view) {
  dangers.clear();
  targets.clear();
  pickups.clear();
  const int enemyLayer = Layers::Index("enemy");
  const int pickupLayer = Layers::Index("pickup");
  const Shape screen = Shape::Rectangle(view.Centre(), view.Size());

  for (const Ref<Collider>& collider :
       Physics::Overlap(screen, HarmfulLayers() | Layers::Mask({"detector", "pickup"}))) {
    const int layer = collider->object().Layer();
    // Only a beam not yet remembered is backdated; a known one keeps its old position, from which
    // its velocity is measured.
    if (collider->object().IsOnLayer("enemyBeam") && !remembered_.contains(collider->Serial())) {
      // A beam has been announced, so it takes no time to notice.
      remembered_[collider->Serial()] = {collider->WorldShape().centre, Time::realNow - kReactionSeconds};
    }
    const size_t known = dangers.size();
    Notice(*collider, collider->WorldShape(), layer == pickupLayer ? pickups : dangers);
    // An enemy still within the reaction time was not added, and then the last danger is something
    // else.
    if (layer == enemyLayer && dangers.size() > known) targets.push_back(dangers.back());
  }
  for (const Ref<Object>& warning : FindAllWithTag("warning")) {
    const auto* sign = warning->InChildren<Renderer>();
    if (sign && sign->IsVisible())
      Notice(*sign, Shape::Rectangle(sign->Bounds().Centre(), sign->Bounds().Size()), dangers);
  }

  // What this glance did not see is forgotten and has to be noticed afresh. Without the clearing,
  // older entries would come back at the next swap.
  remembered_.swap(seen_);
  seen_.clear();
  lastGlance_ = Time::realNow;
}

void Sight::Notice(const Entity& thing, const Shape& shape, std::vector<Sighting>& list) {
  const auto known = remembered_.find(thing.Serial());
  const Memory before = known == remembered_.end() ? Memory{shape.centre, Time::realNow} : known->second;
  seen_[thing.Serial()] = {shape.centre, before.firstSeen};
  if (!Time::HasReached(Time::realNow, before.firstSeen + kReactionSeconds)) return;
  const Vec2 velocity = (shape.centre - before.position) / static_cast<float>(Time::realNow - lastGlance_);
  list.push_back({shape, glm::length(velocity) < kFastestDrift ? velocity : Vec2{}});
}

}  // namespace ember
