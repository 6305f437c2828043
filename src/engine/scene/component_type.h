#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/chain.h"

namespace ember {

class Component;
struct Description;

/// The hooks that cost something to deliver, and so reach only the types that override them.
enum class Hook : uint8_t {
  Frame,
  LateFrame,
  PhysicsStep,
  ContactEnter,
  ContactExit,
  TouchDown,
  TouchDrag,
  TouchUp,
  BecameVisible,
  BecameInvisible,
  Focus,
};

/// What the engine knows of a class of component. Made by `REGISTER_COMPONENT`.
struct ComponentType {
  /// Null for an unknown name.
  static ComponentType* Named(std::string_view name);
  /// Throws for a class that was never registered.
  static ComponentType& Of(const std::type_info& id);
  static const std::vector<ComponentType*>& All();
  static bool Register(const ComponentType& type);

  bool Has(Hook hook) const { return (hooks >> static_cast<int>(hook) & 1U) != 0; }

  std::string_view name;
  const std::type_info* id = nullptr;
  uint32_t hooks = 0;
  const Description& (*describe)() = nullptr;
  Component* (*create)() = nullptr;                                ///< Null for an abstract class.
  void (*assign)(Component& to, const Component& from) = nullptr;  ///< Null for a class that cannot be assigned.
  bool (*matches)(const Component&) = nullptr;                     ///< Is it of this class or a derived one?

  int rank = 0;                ///< Lower ranks run first; 0 unless `RunsBefore` says otherwise.
  Chain<Component> instances;  ///< Those in the scene, of exactly this class.
};

}  // namespace ember
