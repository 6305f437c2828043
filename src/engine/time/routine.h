#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/time/time.h"

namespace ember {

/// What a suspended routine waits for. All of it must hold before the routine resumes.
struct Wait {
  int64_t frame = 0;
  double gameTime = 0;
  double realTime = 0;
  bool (*condition)(void* context) = nullptr;
  void* context = nullptr;
};

/// A sequence spread over frames: a coroutine that `Component::Run` starts, or that another routine awaits.
/// Take parameters by value, and keep objects across a wait only as `Ref`s. A lambda must not be a routine, because
/// its captures die at the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine done) noexcept {
        if (const Coroutine caller = done.promise().caller) return caller;
        return std::noop_coroutine();
      }
    };

    // Frames are recycled, so that a routine on a pooled object costs no allocation.
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);
    /// Hands the frames kept for reuse back to the heap, so that a busy scene leaves no more of them than a calm one.
    static void ReleaseSpareFrames();

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Coroutine caller;
    std::exception_ptr error;
    promise_type* outermost = this;
    Coroutine innermost;  ///< Like `wait`, kept in the outermost routine only.
    Wait wait;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return false; }
  Coroutine await_suspend(Coroutine caller) const {
    coroutine_.promise().caller = caller;
    coroutine_.promise().outermost = caller.promise().outermost;
    return coroutine_;
  }
  void await_resume() const {
    if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
  }

 private:
  friend class Routines;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

/// Names a started routine. It stays non-empty after the routine has ended, until its keeper assigns `{}`.
struct RoutineHandle {
  explicit operator bool() const { return id != 0; }
  bool IsRunning() const;

  uint64_t id = 0;
};

/// The base of the waits below.
class Waiter {
 public:
  explicit Waiter(Wait wait) : wait_(wait) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Coroutine routine) const {
    routine.promise().outermost->innermost = routine;
    routine.promise().outermost->wait = wait_;
  }
  void await_resume() const {}

 protected:
  Wait wait_;
};

inline Waiter Frames(int count) { return Waiter({.frame = Time::frame + (count > 1 ? count : 1)}); }
inline Waiter NextFrame() { return Frames(1); }
inline Waiter Seconds(float seconds) { return Waiter({.frame = Time::frame + 1, .gameTime = Time::now + seconds}); }
inline Waiter RealSeconds(float seconds) {
  return Waiter({.frame = Time::frame + 1, .realTime = Time::realNow + seconds});
}

/// `co_await Until([this] { return ready; })` tests once a frame, from the next frame on.
/// GCC 12 mishandles temporaries in a `co_await`: let the lambda capture only references, pointers and `Ref`s.
template <class Condition>
class Until : public Waiter {
 public:
  explicit Until(Condition condition) : Waiter(NextFrame()), condition_(std::move(condition)) {}

  void await_suspend(Routine::Coroutine routine) {
    wait_.condition = [](void* self) -> bool { return static_cast<bool>(static_cast<Until*>(self)->condition_()); };
    wait_.context = this;
    Waiter::await_suspend(routine);
  }

 protected:
  Condition condition_;
};

inline auto operator co_await(RoutineHandle other) {
  return Until([other] { return !other.IsRunning(); });
}

/// Waits for a future and gives its value.
template <class Future>
class FutureWaiter {
 public:
  explicit FutureWaiter(Future future) : future_(std::move(future)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Coroutine routine) {
    const auto ready = [](void* future) -> bool { return static_cast<Future*>(future)->Ready(); };
    Waiter({.frame = Time::frame + 1, .condition = ready, .context = &future_}).await_suspend(routine);
  }
  auto await_resume() { return future_.Get(); }

 private:
  Future future_;
};

template <class Future>
requires requires(Future future) {
  future.Ready();
  future.Get();
}
FutureWaiter<Future> operator co_await(Future future) { return FutureWaiter<Future>(std::move(future)); }

}  // namespace ember
