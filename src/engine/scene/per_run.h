#pragma once

#include <utility>

namespace ember {

/// The list of all `PerRun` values.
class PerRunBase {
 public:
  static void ResetAll() {
    for (PerRunBase* value = first_; value; value = value->next_) value->Reset();
  }

 protected:
  PerRunBase() : next_(std::exchange(first_, this)) {}
  ~PerRunBase() = default;
  virtual void Reset() = 0;

 private:
  static inline PerRunBase* first_ = nullptr;
  PerRunBase* next_;
};

/// A static variable of the game: `static inline PerRun<bool> lifeProtect{false};`. It has its first value again at
/// each launch, which matters where one process launches the game many times. A static `Ref` needs no such help.
template <class T>
class PerRun final : PerRunBase {
 public:
  PerRun() : PerRun(T{}) {}
  explicit PerRun(T initial) : initial_(initial), value_(std::move(initial)) {}
  PerRun(const PerRun&) = delete;

  PerRun& operator=(const PerRun& other) { return *this = other.value_; }
  PerRun& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator T&() { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  void Reset() override { value_ = initial_; }

  T initial_;
  T value_;
};

}  // namespace ember
