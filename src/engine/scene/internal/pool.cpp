/*
 * Makes copies of object trees and reuses recycled ones. Instantiate builds a new copy each time,
 * while Spawn first asks TakeIdle, which accepts an idle object only if Trim can bring it back to
 * the shape of its source. Failing that, Spawn builds a copy and, for a pooled template, lists its
 * parts on a ticket. Recycle switches such an object off and sets it aside, and EndFrame files it
 * under its source.
 */
#include "engine/scene/internal/pool.h"

#include <stdexcept>

#include "engine/scene/internal/copier.h"
#include "engine/scene/internal/lifecycle.h"

namespace ember {
namespace {

// Takes the next handle off the list if it still leads to the expected entity. The walk must
// therefore follow the order of ListParts.
bool TakePart(std::span<const EntityHandle>& parts, const Entity& expected) {
  if (parts.empty() || parts.front().Target() != &expected) return false;
  parts = parts.subspan(1);
  return true;
}

}  // namespace

Object& Instantiate(const Object& source, const Placement& placement) { return Pool::Instantiate(source, placement); }

Object& Spawn(const Object& source, const Placement& placement) { return Use<Pool>().Spawn(source, placement); }

void Recycle(const Ref<Object>& object) {
  if (object) Use<Pool>().Recycle(*object);
}

Object& Pool::MakeCopy(const Object& source, const Placement& placement) {
  if (placement.parent && (placement.parent->IsTemplate() || placement.parent->IsDestroyed())) {
    throw std::logic_error("a copy cannot be put under " + placement.parent->Path() + ", which is not in the scene");
  }
  Object& copy = Copier::CopyShape(source);
  Copier::CopyValues(source, copy);
  // The parent comes first, because position and angle are world values, and the local ones behind
  // them depend on it.
  copy.Attach(placement.parent);
  Place(copy, placement);
  return copy;
}

void Pool::Place(Object& copy, const Placement& placement) {
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.angle) copy.SetAngle(*placement.angle);
}

Object& Pool::Instantiate(const Object& source, const Placement& placement) {
  Object& copy = MakeCopy(source, placement);
  Use<Lifecycle>().Introduce(copy);
  return copy;
}

Object& Pool::Spawn(const Object& source, const Placement& placement) {
  if (Object* idle = TakeIdle(source)) {
    Copier::CopyValues(source, *idle);
    idle->ticket_->recycled = false;
    // SetActive does nothing if the flag already has the wanted value, so it must be false here.
    // The hooks then run last, with values, parent and pose in place.
    idle->activeSelf_ = false;
    if (placement.parent) idle->SetParent(placement.parent, false);
    Place(*idle, placement);
    idle->SetActive(true);
    return *idle;
  }
  Object& copy = MakeCopy(source, placement);
  copy.activeSelf_ = true;
  if (source.pooled_ && source.IsTemplate()) {
    copy.ticket_ = std::make_unique<PoolTicket>(PoolTicket{&source});
    // Listed before Introduce, whose hooks may already add or remove parts.
    ListParts(copy, copy.ticket_->parts);
  }
  Use<Lifecycle>().Introduce(copy);
  return copy;
}

void Pool::ListParts(const Object& object, std::vector<EntityHandle>& parts) {
  for (const Component* component : object.components_) parts.push_back(component->Handle());
  for (const Object* child : object.children_) {
    parts.push_back(child->Handle());
    ListParts(*child, parts);
  }
}

Object* Pool::TakeIdle(const Object& source) {
  if (!source.pooled_ || Use<Lifecycle>().IsUnloading()) return nullptr;
  std::vector<Ref<Object>>& idle = idle_[&source];
  while (!idle.empty()) {
    Object* object = idle.back().get();
    idle.pop_back();
    if (!object || object->doomed_) continue;
    // Trim moves this view along, while the ticket's own list stays whole for the next reuse.
    std::span<const EntityHandle> parts = object->ticket_->parts;
    // An idle object that someone has switched on or given a parent is in use again, so it is not
    // handed out; it is destroyed and the next one tried.
    if (!object->active_ && !object->parent_ && Trim(source, *object, parts)) return object;
    Destroy(object);
  }
  return nullptr;
}

bool Pool::Trim(const Object& source, Object& copy, std::span<const EntityHandle>& parts) {
  if (copy.components_.size() < source.components_.size() || copy.ChildCount() < source.ChildCount()) return false;
  for (size_t i = 0; i < source.components_.size(); ++i) {
    if (!TakePart(parts, *copy.components_[i])) return false;
  }
  for (size_t i = 0; i < source.children_.size(); ++i) {
    Object& child = *copy.children_[i];
    if (child.doomed_ || !TakePart(parts, child) || !Trim(*source.children_[i], child, parts)) return false;
  }
  while (copy.components_.size() > source.components_.size()) DestroyImmediate(copy.components_.back());
  // Children beyond the source's count are recycled, not destroyed, so those with a ticket of
  // their own can be reused.
  while (copy.ChildCount() > source.ChildCount()) {
    Object& extra = *copy.children_.back();
    extra.SetActive(false);
    extra.SetParent(nullptr, false);
    Recycle(extra);
  }
  return true;
}

void Pool::Recycle(Object& object) {
  // Without a ticket there is no idle list to return to, so the object is destroyed instead.
  if (!object.ticket_) {
    Destroy(object);
    object.SetActive(false);
    return;
  }
  // A second call changes nothing. Otherwise the object would be filed twice and handed out to two
  // callers.
  if (std::exchange(object.ticket_->recycled, true)) return;
  object.SetActive(false);
  if (object.parent_) object.SetParent(nullptr);
  EndLife(object);
  justRecycled_.emplace_back(object);
}

void Pool::EndLife(Object& object) {
  for (Component* component : object.components_) {
    ++component->state_.life;
    // The component outlives this use, and calls still pending would reach the next one.
    component->CancelCalls();
  }
  for (Object* child : object.children_) EndLife(*child);
}

void Pool::EndFrame() {
  for (const Ref<Object>& object : justRecycled_) {
    if (object) idle_[object->ticket_->source].push_back(object);
  }
  justRecycled_.clear();
}

}  // namespace ember
