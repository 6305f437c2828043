#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component_type.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace ember {

class Collider;
template <class T>
class Schema;

/// Something that an object is or does. A derived class names its settings and actions in
/// `static void Describe(Schema<T>&)` and is registered in its source file with `REGISTER_COMPONENT(T)`.
///
/// A copy of a template and an object reused from the pool get their values by assignment from the template's
/// component, which never ran a hook. So keep a component assignable, and give every member an initial value.
class Component : public Entity {
 public:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnContactEnter(Collider& /*other*/) {}
  virtual void OnContactExit(Collider& /*other*/) {}
  virtual void OnTouchDown() {}
  virtual void OnTouchDrag() {}
  virtual void OnTouchUp() {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnFocus(bool /*focused*/) {}
  /// The game is about to end; `OnDisable` and `OnDestroy` follow.
  virtual void OnQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  Object& object() const { return *state_.object; }
  const ComponentType& Type() const { return *state_.type; }

  bool IsEnabled() const { return state_.enabled; }
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`: enabled, on an object that is active in the scene.
  bool IsLive() const { return state_.live; }
  /// Changes when the object goes back to the pool. What was promised to one life is not delivered to the next.
  uint32_t Life() const { return state_.life; }

  /// A component of the same object; throws when there is none.
  template <class T>
  T& Get() const {
    return object().Get<T>();
  }
  template <class T>
  T* TryGet() const {
    return object().TryGet<T>();
  }

  /// Runs an action of the schema by name. False when there is none.
  bool CallAction(std::string_view name, const Argument& argument = {});

  /// Runs the routine up to its first wait. On an object that is off nothing runs, and the handle is empty.
  RoutineHandle Run(Routine routine);
  void Stop(RoutineHandle routine);
  void StopRoutines() { ++state_.routineEpoch; }

  /// Named delayed calls, on game time. Without a function, the schema's action of that name is called.
  void CallLater(std::string_view name, float seconds, std::function<void()> call = {});
  void CallRepeating(std::string_view name, float first, float interval, std::function<void()> call = {});
  void CancelCall(std::string_view name);
  void CancelCalls() { state_.calls.clear(); }
  bool IsCallPending(std::string_view name) const;

  /// Calls on the first later frame on which the condition holds. Unlike a routine it survives switch-off.
  void CallWhen(std::function<bool()> condition, std::function<void()> call);
  /// Hands a future's value to `use` on the frame loop, if this component still lives by then.
  template <class Future, class Use>
  void Then(Future future, Use use) {
    CallWhen([future] { return future.Ready(); }, [future, use]() mutable { use(future.Get()); });
  }

 private:
  friend class Calls;
  friend class Copier;
  friend class HookLists;
  friend class Lifecycle;
  friend class Object;
  friend class Pool;
  friend class Routines;

  struct PendingCall {
    size_t nameHash;
    uint64_t id;
    float interval;  ///< Negative for a single call.
    std::function<void()> call;
  };

  /// The engine's book-keeping, which stays behind when a component is assigned or copied.
  struct State {
    State() = default;
    State(const State&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it assigns nothing, so assigning to itself is harmless.
    State& operator=(const State&) { return *this; }

    Object* object = nullptr;
    ComponentType* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    uint32_t life = 0;
    uint32_t routineEpoch = 0;
    int32_t placeInHookList[3] = {-1, -1, -1};
    Link<Component> typeLink;
    std::vector<PendingCall> calls;
  };

  State state_;
};

}  // namespace ember
