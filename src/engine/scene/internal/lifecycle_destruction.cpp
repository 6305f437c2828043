/*
 * Takes objects and components out of the world, at once or when their time comes. DestroyLater
 * records a sentence, which RunDueDestructions carries out through DestroyNow. That runs the
 * disable and destroy hooks first and buries afterwards: Bury unlinks and invalidates an entity
 * and hands its memory to destroyed_, where it stays readable until FreeDestroyed.
 */
#include "engine/scene/faults.h"
#include "engine/scene/internal/directory.h"
#include "engine/scene/internal/lifecycle.h"

namespace ember {

void Destroy(const Ref<Object>& object, float seconds) {
  if (object) Use<Lifecycle>().DestroyLater(*object, seconds);
}

void Destroy(const Ref<Component>& component, float seconds) {
  if (component) Use<Lifecycle>().DestroyLater(*component, seconds);
}

void DestroyImmediate(const Ref<Object>& object) {
  if (object) Use<Lifecycle>().DestroyNow(std::array{object.get()});
}

void DestroyImmediate(const Ref<Component>& component) {
  if (component) Use<Lifecycle>().DestroyNow(*component);
}

void Lifecycle::DestroyLater(Entity& entity, float seconds) {
  if (auto* object = dynamic_cast<Object*>(&entity)) {
    if (object->IsTemplate()) throw std::logic_error("the template " + object->Path() + " cannot be destroyed");
    // Without a delay the object counts as going from now on, although it stays until the sweep. A
    // later call with a delay does not lift this.
    object->doomed_ = object->doomed_ || seconds <= 0;
  }
  sentences_.push_back({entity, entity.Serial(), Time::now + seconds});
}

void Lifecycle::RunDueDestructions() {
  // By index, because the hooks pass further sentences, which are served in the same sweep.
  size_t kept = 0;
  for (size_t i = 0; i < sentences_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // A copy, because the hooks below may add sentences and so move the vector's storage.
    const Sentence sentence = sentences_[i];
    if (!sentence.entity || sentence.entity->Serial() != sentence.serial) continue;
    if (!Time::HasReached(Time::now, sentence.time)) {
      // Those not yet due move to the front. Of due, waiting, due, waiting, the two waiting ones
      // end up at 0 and 1, and the resize cuts the list to 2.
      sentences_[kept++] = sentence;
    } else if (auto* object = dynamic_cast<Object*>(sentence.entity.get())) {
      DestroyNow(std::array{object});
    } else {
      DestroyNow(static_cast<Component&>(*sentence.entity));
    }
  }
  sentences_.resize(kept);
}

void Lifecycle::DestroyNow(std::span<Object* const> objects) {
  // In three passes, so that the last hook still finds every reference among these objects intact.
  const size_t first = collected_.size();
  for (Object* object : objects) {
    // With this set, UpdateFlags finds the object inactive whatever activeSelf_ says, so no hook
    // can switch it back on.
    object->dying_ = true;
    UpdateFlags(*object);
  }
  SyncCollected(first);
  for (Object* object : objects) RunOnDestroy(*object);
  for (Object* object : objects) {
    // A hook may have destroyed it already, or it was buried along with an ancestor from the same
    // span. Burying it again would give destroyed_ two owners of one object.
    if (object->IsDestroyed()) continue;
    if (object->parent_) std::erase(object->parent_->children_, object);
    Bury(*object);
  }
}

void Lifecycle::DestroyNow(Component& component) {
  component.SetEnabled(false);
  RunOnDestroy(component);
  if (component.IsDestroyed()) return;
  std::erase(component.object().components_, &component);
  Bury(component);
}

void Lifecycle::RunOnDestroy(Component& component) {
  // An object that is destroyed from within its own switch-off may not have told this component yet.
  if (std::exchange(component.state_.live, false)) Guarded(&component, [&] { component.OnDisable(); });
  if (std::exchange(component.state_.created, false)) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::RunOnDestroy(Object& object) {
  // Over copies, because the hooks may change both lists.
  for (Component* component : std::vector(object.components_)) RunOnDestroy(*component);
  for (Object* child : std::vector(object.children_)) {
    // A child that a hook has moved to another parent is spared.
    if (child->parent_ == &object) RunOnDestroy(*child);
  }
}

void Lifecycle::Bury(Component& component) {
  hookLists_.Leave(component);
  component.state_.type->instances.Remove(component.state_.typeLink);
  component.Invalidate();
  destroyed_.emplace_back(&component);
}

void Lifecycle::Bury(Object& object) {
  for (Component* component : object.components_) Bury(*component);
  for (Object* child : object.children_) Bury(*child);
  if (object.inScene_) Use<Directory>().Remove(object);
  object.dying_ = true;
  object.Invalidate();
  destroyed_.emplace_back(&object);
}

void Lifecycle::Unload(bool includingPersistent) {
  unloading_ = true;
  std::vector<Object*> leaving;
  // Hooks may create new roots, so this goes on until a round finds none to destroy. The roots are
  // gathered first because DestroyNow changes the chain.
  do {
    leaving.clear();
    for (const auto* link = Use<Directory>().roots.first; link; link = link->next) {
      if (includingPersistent || !link->item->persistent_) leaving.push_back(link->item);
    }
    DestroyNow(leaving);
    RunDueDestructions();
  } while (!leaving.empty());
  unloading_ = false;
}

void Lifecycle::SceneUnloaded() {
  collected_.shrink_to_fit();
  unstarted_.shrink_to_fit();
  starting_.shrink_to_fit();
  sentences_.shrink_to_fit();
  destroyed_.shrink_to_fit();
}

}  // namespace ember
