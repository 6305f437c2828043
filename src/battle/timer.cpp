/*
 * Runs an action later, on a condition, or repeatedly, as a coroutine. Each Invoke function moves
 * the action into a routine and starts it on the calling component, not on the shared Timer
 * object, and returns the handle.
 */
#include "battle/timer.h"

#include "engine/core.h"

namespace ember {
namespace {

// Parameters are taken by value so that they live in the coroutine's frame after Invoke has
// returned.
Routine After(Waiter wait, Timer::Action action) {
  co_await wait;
  if (action) action();
}

Routine When(Timer::Predicate predicate, Timer::Action action) {
  // Capturing by reference is sound because predicate lives in this same frame throughout the
  // wait.
  co_await Until([&predicate] { return predicate(); });
  if (action) action();
}

Routine Repeatedly(float first, float rate, Timer::Action action) {
  co_await Seconds(first);
  // Has no exit of its own. With first 2 and rate 0.5, the action runs at about 2, 2.5 and 3
  // seconds.
  while (true) {
    if (action) action();
    co_await Seconds(rate);
  }
}

}  // namespace

REGISTER_COMPONENT(Timer);

Timer& Timer::Shared() {
  if (!instance.IsHeld()) instance.Keep(Object::Create("Timer").Add<Timer>());
  return *instance;
}

RoutineHandle Timer::Invoke(Component& caller, Action action, float time, bool realTime) {
  return caller.Run(After(realTime ? RealSeconds(time) : Seconds(time), std::move(action)));
}

RoutineHandle Timer::InvokeNextFrame(Component& caller, Action action) {
  return caller.Run(After(NextFrame(), std::move(action)));
}

RoutineHandle Timer::InvokeWhen(Component& caller, Action action, Predicate predicate) {
  return caller.Run(When(std::move(predicate), std::move(action)));
}

RoutineHandle Timer::InvokeRepeating(Component& caller, Action action, float time, float repeatRate) {
  return caller.Run(Repeatedly(time, repeatRate, std::move(action)));
}

}  // namespace ember
