#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/internal/hook_lists.h"
#include "engine/scene/system.h"

namespace ember {

/// Takes objects and components through their lives and runs the hooks on the way. For the engine's own use.
class Lifecycle : public System {
 public:
  /// Brings trees that were built outside the scene into it, and wakes them together.
  void Introduce(std::span<Object* const> roots);
  void Introduce(Object& root) { Introduce(std::array{&root}); }
  void Introduce(Component& component);

  /// Works out anew which objects of a subtree are active, and runs the hooks that follow from it.
  void Refresh(Object& object);
  /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the component is owed.
  void Sync(Component& component);
  /// Runs the `OnStart` hooks that are owed, then one of the per-frame hooks.
  void RunPhase(Hook hook);
  void RunStarts();

  void DestroyLater(Entity& entity, float seconds);
  void DestroyNow(std::span<Object* const> objects);
  void DestroyNow(Component& component);
  void RunDueDestructions();
  /// Destroys the scene, along with whatever its hooks create meanwhile.
  void Unload(bool includingPersistent);
  bool IsUnloading() const { return unloading_; }
  /// Frees what has been destroyed. No game code may be on the stack.
  void FreeDestroyed() { destroyed_.clear(); }
  /// Gives back the room that the busiest moments of the last scene took.
  void SceneUnloaded() override;

 private:
  struct Sentence {
    Ref<Entity> entity;
    uint64_t serial;  ///< An object that is reused from the pool meanwhile is spared.
    double time;
  };

  void Register(Object& object);
  void UpdateFlags(Object& object);
  void SyncCollected(size_t first);
  static void RunOnDestroy(Component& component);
  static void RunOnDestroy(Object& object);
  void Bury(Component& component);
  void Bury(Object& object);

  HookLists hookLists_;
  std::vector<Component*> collected_;  ///< A stack, since hooks switch further objects.
  std::vector<Ref<Component>> unstarted_;
  std::vector<Component*> starting_;
  std::vector<Sentence> sentences_;
  std::vector<std::unique_ptr<Entity>> destroyed_;
  bool unloading_ = false;
};

}  // namespace ember
