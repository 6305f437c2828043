#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace ember {

class Entity;

/// Names an entity for as long as it lives. A slot's generation changes when its entity is destroyed.
struct EntityHandle {
  struct Slot {
    Entity* entity;
    uint32_t generation;
  };

  bool IsLive() const { return slots[slot].generation == generation; }
  Entity* Target() const { return IsLive() ? slots[slot].entity : nullptr; }

  uint32_t slot = 0;
  uint32_t generation = 0;
  static Slot* slots;
};

/// What objects and components have in common: an identity that a `Ref` can check.
class Entity {
 public:
  virtual ~Entity();

  EntityHandle Handle() const { return handle_; }
  /// The memory of a destroyed entity stays valid until the frame ends, so code may outlive `this` for that long.
  bool IsDestroyed() const { return !handle_.IsLive(); }
  /// Rises with every creation and every reuse from the pool, so it orders entities by age.
  uint64_t Serial() const { return serial_; }

 protected:
  Entity();
  /// Identity is never copied.
  Entity(const Entity&) : Entity() {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it assigns nothing, so assigning to itself is harmless.
  Entity& operator=(const Entity&) { return *this; }

 private:
  friend class Copier;
  friend class Lifecycle;

  void Invalidate();
  void Renew();

  EntityHandle handle_;
  uint64_t serial_ = 0;
  mutable Entity* twin_ = nullptr;  ///< While a tree is being copied: this entity's counterpart in the copy.
};

/// The part of `Ref` that does not depend on the target's type.
class RefBase {
 public:
  explicit operator bool() const { return handle_.IsLive(); }

 protected:
  friend class Copier;
  [[noreturn]] static void ThrowNone(const std::type_info& pointerType);

  void* pointer_ = nullptr;
  EntityHandle handle_;
};

/// The only way to keep an object or a component (also by an interface that it implements).
/// Reads as none once the target is destroyed, and using none throws.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (!target) return;
    pointer_ = const_cast<std::remove_const_t<T>*>(target);
    if constexpr (std::is_base_of_v<Entity, T>) {
      handle_ = static_cast<const Entity*>(target)->Handle();
    } else {
      handle_ = dynamic_cast<const Entity&>(*target).Handle();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}

  /// Null for none.
  T* get() const { return handle_.IsLive() ? static_cast<T*>(pointer_) : nullptr; }
  T* operator->() const {
    if (!handle_.IsLive()) ThrowNone(typeid(T*));
    return static_cast<T*>(pointer_);
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return !handle_.IsLive(); }
};

}  // namespace ember
