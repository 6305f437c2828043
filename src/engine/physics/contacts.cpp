/*
 * Turns each step's overlaps into enter and exit hooks by comparing them with the contacts of the
 * step before. Both lists are sorted by the stamps of their two sides, so one pass along the two
 * finds what stayed and what ended. Exits are told during that pass, entries after it.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/body.h"
#include "engine/physics/hook_delivery.h"

namespace ember {
namespace {

bool CanTouch(const Collider& a, const Collider& b) {
  const Body* bodyOfA = a.AttachedBody();
  const Body* bodyOfB = b.AttachedBody();
  if ((bodyOfA && !bodyOfA->simulated) || (bodyOfB && !bodyOfB->simulated)) return false;
  // Two colliders under one body never touch. Without a body on the first, it is enough that they
  // sit on different objects.
  return bodyOfA ? bodyOfA != bodyOfB : &a.object() != &b.object();
}

}  // namespace

void Contacts::Update(std::span<const OverlapFinder::Pair> overlaps) {
  std::swap(present_, previous_);
  present_.clear();
  for (auto [older, newer] : overlaps) {
    if (ColliderList::StampOf(*older) > ColliderList::StampOf(*newer)) std::swap(older, newer);
    if (CanTouch(*older, *newer)) present_.push_back({Side(*older), Side(*newer)});
  }
  std::sort(present_.begin(), present_.end());

  auto match = present_.begin();
  for (const Contact& contact : previous_) {
    // A contact whose entry was never told has no exit to tell. If it still overlaps, it stays
    // unannounced and gets its chance in the loop below.
    if (!contact.announced) continue;
    while (match != present_.end() && *match < contact) ++match;
    if (match != present_.end() && !(contact < *match)) {
      match->announced = true;
    } else {
      contact.TellBothSides(Hook::ContactExit);
    }
  }

  for (Contact& contact : present_) {
    // Hooks told earlier in this step may have switched a side off, or off and on again under a
    // new stamp. Such a contact is passed over and stays unannounced.
    if (contact.announced || !contact.older.IsStillOn() || !contact.newer.IsStillOn()) continue;
    contact.announced = true;
    contact.TellBothSides(Hook::ContactEnter);
  }
}

void Contacts::Contact::TellBothSides(Hook hook) const {
  if (!older.collider || !newer.collider) return;
  const bool olderFirst = older.collider->object().Layer() <= newer.collider->object().Layer();
  const Side& first = olderFirst ? older : newer;
  const Side& second = olderFirst ? newer : older;
  // Should the first side destroy itself, its memory lasts until the frame ends.
  Collider& firstCollider = *first.collider;
  first.Tell(hook, *second.collider);
  second.Tell(hook, firstCollider);
}

Contacts::Side::Side(Collider& touching)
    : collider(touching), stamp(ColliderList::StampOf(touching)), life(touching.Life()) {}

bool Contacts::Side::IsStillOn() const {
  if (!collider || ColliderList::StampOf(*collider) != stamp) return false;
  const Body* body = collider->AttachedBody();
  return !body || body->simulated;
}

void Contacts::Side::Tell(Hook hook, Collider& other) const {
  if (!collider || collider->Life() != life || !collider->object().IsActive()) return;
  const Object& object = collider->object();
  // Held as a Ref, since the hooks on the collider's own object may destroy the body before its
  // turn comes.
  const Ref<Body> body = collider->AttachedBody();
  const auto call = [&](Component& receiver) {
    hook == Hook::ContactEnter ? receiver.OnContactEnter(other) : receiver.OnContactExit(other);
  };
  DeliverHook(object, hook, call);
  // A body on the collider's own object was already reached by the delivery above.
  if (body && &body->object() != &object) DeliverHook(body->object(), hook, call);
}

}  // namespace ember
