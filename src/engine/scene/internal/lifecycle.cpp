/*
 * Decides which objects are active and runs the hooks that follow from it. UpdateFlags settles the
 * flags of a subtree and collects the components of the objects that changed; SyncCollected then
 * sorts these by rank and has Sync run their hooks. A component that goes live before it has
 * started waits in unstarted_ until RunStarts, which RunPhase calls ahead of the per-frame hooks.
 */
#include "engine/scene/internal/lifecycle.h"

#include "engine/scene/faults.h"
#include "engine/scene/internal/directory.h"

namespace ember {
namespace {

/// An insertion sort: stable, free of allocation, and one pass when no type asks to run early.
void SortByRank(std::span<Component*> components) {
  for (size_t i = 1; i < components.size(); ++i) {
    for (size_t j = i; j > 0 && components[j]->Type().rank < components[j - 1]->Type().rank; --j) {
      std::swap(components[j], components[j - 1]);
    }
  }
}

}  // namespace

void Lifecycle::Introduce(std::span<Object* const> roots) {
  const size_t first = collected_.size();
  for (Object* root : roots) {
    Register(*root);
    UpdateFlags(*root);
    // Whatever a hook creates during an unload is condemned at once, so that the loop in Unload
    // sweeps it up too.
    if (unloading_) DestroyLater(*root, 0);
  }
  SyncCollected(first);
}

void Lifecycle::Introduce(Component& component) {
  component.state_.type->instances.Append(component.state_.typeLink, component);
  Sync(component);
}

void Lifecycle::Register(Object& object) {
  object.inScene_ = true;
  Use<Directory>().Add(object);
  for (Component* component : object.components_) {
    component->state_.type->instances.Append(component->state_.typeLink, *component);
  }
  for (Object* child : object.children_) Register(*child);
}

void Lifecycle::Refresh(Object& object) {
  const size_t first = collected_.size();
  UpdateFlags(object);
  SyncCollected(first);
}

void Lifecycle::UpdateFlags(Object& object) {
  const bool active =
      object.inScene_ && object.activeSelf_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
  // The descendants depend on this object only through active_, so if that stays the same there is
  // nothing to do below.
  if (object.active_ == active) return;
  object.active_ = active;
  for (Component* component : object.components_) {
    if (!active) component->StopRoutines();
    collected_.push_back(component);
  }
  for (Object* child : object.children_) UpdateFlags(*child);
}

void Lifecycle::SyncCollected(size_t first) {
  // Nested calls from hooks push above this end and cut back to it, so the range stays intact.
  // Indexes also survive a reallocation.
  const size_t end = collected_.size();
  SortByRank(std::span(collected_).subspan(first));
  for (size_t i = first; i < end; ++i) Sync(*collected_[i]);
  collected_.resize(first);
}

void Lifecycle::Sync(Component& component) {
  Component::State& state = component.state_;
  if (!state.created && state.object->active_ && !component.IsDestroyed()) {
    // Set before the hook, so that a nested Sync cannot run OnCreate twice.
    state.created = true;
    Guarded(&component, [&] { component.OnCreate(); });
  }
  // Worked out after OnCreate, which may have switched the component or its object off.
  const bool live = state.created && state.enabled && state.object->active_;
  if (state.live == live) return;
  state.live = live;
  if (!live) {
    Guarded(&component, [&] { component.OnDisable(); });
    return;
  }
  if (state.started) {
    hookLists_.Join(component);
  } else {
    unstarted_.emplace_back(component);
  }
  Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::RunStarts() {
  // An OnStart hook may bring in more components, and these must start before the phase goes on.
  while (!unstarted_.empty()) {
    starting_.clear();
    for (const Ref<Component>& component : unstarted_) {
      if (component) starting_.push_back(component.get());
    }
    unstarted_.clear();
    SortByRank(starting_);
    for (Component* component : starting_) {
      // A component switched off and on before its start is listed twice, and only the first entry
      // may start it.
      if (!component->state_.live || component->state_.started) continue;
      component->state_.started = true;
      hookLists_.Join(*component);
      Guarded(component, [component] { component->OnStart(); });
    }
  }
}

void Lifecycle::RunPhase(Hook hook) {
  RunStarts();
  hookLists_.Run(hook);
}

}  // namespace ember
