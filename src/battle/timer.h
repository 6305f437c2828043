#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

/// Runs an action later, as a routine of the caller, or without one as a routine of an object that outlives scenes.
class Timer : public Component {
 public:
  using Action = std::function<void()>;
  using Predicate = std::function<bool()>;

  static RoutineHandle Invoke(Component& caller, Action action, float time, bool realTime = false);
  static RoutineHandle InvokeNextFrame(Component& caller, Action action);
  static RoutineHandle InvokeWhen(Component& caller, Action action, Predicate predicate);
  /// Without a rate, on every frame.
  static RoutineHandle InvokeRepeating(Component& caller, Action action, float time, float repeatRate = 0);

  static RoutineHandle Invoke(Action action, float time, bool realTime = false) {
    return Invoke(Shared(), std::move(action), time, realTime);
  }
  static RoutineHandle InvokeNextFrame(Action action) { return InvokeNextFrame(Shared(), std::move(action)); }
  static RoutineHandle InvokeWhen(Action action, Predicate predicate) {
    return InvokeWhen(Shared(), std::move(action), std::move(predicate));
  }
  static RoutineHandle InvokeRepeating(Action action, float time, float repeatRate = 0) {
    return InvokeRepeating(Shared(), std::move(action), time, repeatRate);
  }

  static inline Single<Timer> instance;

 private:
  static Timer& Shared();
};

}  // namespace ember
