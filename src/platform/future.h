#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ember {

template <class T>
class Promise;

/// A value that arrives later, perhaps from another thread. It is polled, never waited for. Copies share the value.
template <class T>
class Future {
 public:
  /// A future that never becomes ready.
  Future() = default;

  static Future Of(T value) {
    Promise<T> promise;
    promise.Set(std::move(value));
    return promise.GetFuture();
  }

  bool Ready() const { return state && state->ready.load(std::memory_order_acquire); }

  T Get() const {
    if (!Ready()) throw std::logic_error("A future was read before it was ready");
    return *state->value;
  }

 private:
  friend class Promise<T>;
  struct State {
    std::atomic<bool> claimed = false;
    std::atomic<bool> ready = false;
    std::optional<T> value;
  };

  std::shared_ptr<State> state;
};

/// The writing end of a future. The first value set, from any thread, holds.
template <class T>
class Promise {
 public:
  Promise() { future.state = std::make_shared<typename Future<T>::State>(); }

  Future<T> GetFuture() const { return future; }

  void Set(T value) const {
    if (future.state->claimed.exchange(true)) return;
    future.state->value.emplace(std::move(value));
    future.state->ready.store(true, std::memory_order_release);
  }

 private:
  Future<T> future;
};

}  // namespace ember
