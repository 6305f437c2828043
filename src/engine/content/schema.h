#pragma once

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/content/content.h"
#include "engine/content/values.h"

namespace ember {

/// Collects the settings and actions of `T` in its `Describe`. One schema serves loading, copying, validation,
/// bindings and messages by name. Include this from source files; a header needs only component.h.
template <class T>
class Schema {
 public:
  explicit Schema(Description& description) : description_(description) {}

  /// Takes over what a base class describes. A class without a `Describe` of its own does so by itself.
  template <class Base>
  Schema& Extends() {
    description_.Inherit(DescriptionOf<Base>(), OffsetOf(static_cast<const Base*>(Sample())));
    return *this;
  }

  template <class Value, class Class>
  Schema& Field(std::string_view name, Value Class::*member, Range range = {}) {
    description_.fields.push_back({name, OffsetOf(member), &kValueType<Value>, range, false});
    return *this;
  }

  /// A setting that content must give, and not as null or an empty list.
  template <class Value, class Class>
  Schema& Required(std::string_view name, Value Class::*member, Range range = {}) {
    Field(name, member, range).description_.fields.back().required = true;
    return *this;
  }

  /// An operation for buttons, animation events, messages and named calls. It may take one parameter: bool, int, float,
  /// an enumeration, a text, a `Ref`, or a reference to an object or component. One that returns a `Routine` is run.
  template <class Result, class Class, class... Parameter>
  Schema& Action(std::string_view name, Result (Class::*method)(Parameter...)) {
    return AddAction<Class, Parameter...>(name, method);
  }
  template <class Result, class Class, class... Parameter>
  Schema& Action(std::string_view name, Result (Class::*method)(Parameter...) const) {
    return AddAction<Class, Parameter...>(name, method);
  }

  /// A rule across settings, tried once they are read. It answers what is wrong, or an empty text.
  template <class Class>
  Schema& Check(std::string (Class::*method)() const) {
    const auto call = [](const ErasedMethod& erased, void* self) {
      return (Self<Class>(erased, self).*Restore<decltype(method)>(erased))();
    };
    description_.checks.push_back({Erase<Class>(method), call});
    return *this;
  }

  /// In every phase, and while objects wake, this type's hooks run before those of the named type.
  Schema& RunsBefore(std::string_view componentType) {
    description_.runsBefore.push_back(componentType);
    return *this;
  }

 private:
  /// Memory in the shape of a `T`, to measure offsets in. Nothing is ever read from it.
  static const T* Sample() {
    alignas(T) static char memory[sizeof(T)];
    return reinterpret_cast<const T*>(memory);
  }
  static ptrdiff_t OffsetOf(const void* part) {
    return static_cast<const char*>(part) - reinterpret_cast<const char*>(Sample());
  }
  /// The ABI stores a pointer to a data member as its offset.
  template <class Value, class Class>
  static ptrdiff_t OffsetOf(Value Class::*member) {
    ptrdiff_t offset = 0;
    static_assert(sizeof member == sizeof offset);
    std::memcpy(&offset, &member, sizeof offset);
    return OffsetOf(static_cast<const Class*>(Sample())) + offset;
  }

  template <class Class, class Method>
  static ErasedMethod Erase(Method method) {
    ErasedMethod erased{OffsetOf(static_cast<const Class*>(Sample()))};
    static_assert(sizeof method <= sizeof erased.pointer);
    std::memcpy(erased.pointer, &method, sizeof method);
    return erased;
  }
  template <class Method>
  static Method Restore(const ErasedMethod& erased) {
    Method method;
    std::memcpy(&method, erased.pointer, sizeof method);
    return method;
  }
  template <class Class>
  static Class& Self(const ErasedMethod& erased, void* self) {
    return *reinterpret_cast<Class*>(static_cast<char*>(self) + erased.selfOffset);
  }

  template <class Class, class... Parameter, class Method>
  Schema& AddAction(std::string_view name, Method method) {
    static_assert(sizeof...(Parameter) <= 1, "an action takes one parameter at most");
    const auto call = [](const ErasedMethod& erased, void* self, [[maybe_unused]] const Argument& argument) {
      const auto invoke = [&] {
        return (Self<Class>(erased, self).*
                Restore<Method>(erased))(Unpack<std::remove_cvref_t<Parameter>>(argument)...);
      };
      if constexpr (std::is_same_v<decltype(invoke()), Routine>) {
        Self<Class>(erased, self).Run(invoke());
      } else {
        invoke();
      }
    };
    ActionInfo action{name, Erase<Class>(method), call, nullptr};
    ((action.readArgument = &ReadArgument<std::remove_cvref_t<Parameter>>), ...);
    description_.actions.push_back(action);
    return *this;
  }

  template <class Value>
  static decltype(auto) Unpack(const Argument& argument) {
    if constexpr (std::is_floating_point_v<Value>) {
      return Value{argument.number};
    } else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
      return static_cast<Value>(argument.integer);
    } else if constexpr (std::is_base_of_v<RefBase, Value>) {
      return Value(dynamic_cast<decltype(Value{}.get())>(argument.entity.get()));
    } else if constexpr (std::is_base_of_v<Entity, Value>) {
      return dynamic_cast<Value&>(*argument.entity);
    } else {
      return (argument.text);
    }
  }

  template <class Value>
  static void ReadArgument(Argument& argument, const Node& node, const Reader& reader) {
    if constexpr (std::is_base_of_v<Entity, Value>) {
      ReadArgument<Ref<Value>>(argument, node, reader);
    } else if constexpr (std::is_convertible_v<Value, std::string_view>) {
      argument = node.Text();
    } else {
      Value value{};
      ReadValue(value, node, reader);
      if constexpr (std::is_base_of_v<RefBase, Value>) {
        argument.entity = value;
      } else if constexpr (std::is_enum_v<Value>) {
        argument = static_cast<int>(value);
      } else {
        argument = value;
      }
    }
  }

  Description& description_;
};

template <class T, class Described>
void ApplyDescribe(Description& description, void (*describe)(Schema<Described>&)) {
  Schema<T> schema(description);
  if constexpr (std::is_same_v<T, Described>) {
    describe(schema);
  } else {
    schema.template Extends<Described>();
  }
}

template <class T>
const Description& DescriptionOf() {
  static const Description description = [] {
    Description result;
    if constexpr (requires { &T::Describe; }) ApplyDescribe<T>(result, &T::Describe);
    return result;
  }();
  return description;
}

/// Reads a whole file of content/ as a value.
template <class T>
T ReadData(std::string_view name) {
  T value{};
  ReadValue(value, Content::Data(name), Reader{});
  return value;
}

// A hook counts as overridden unless its name still means the one in `Component`.
#define EMBER_HOOK_BIT(hook)                                                                     \
  (requires { requires std::is_same_v<decltype(&T::On##hook), decltype(&Component::On##hook)>; } \
       ? 0U                                                                                      \
       : 1U << int(Hook::hook))

template <class T>
bool RegisterComponent(std::string_view name) {
  ComponentType type{.name = name, .id = &typeid(T), .describe = &DescriptionOf<T>};
  type.hooks = EMBER_HOOK_BIT(Frame) | EMBER_HOOK_BIT(LateFrame) | EMBER_HOOK_BIT(PhysicsStep) |
               EMBER_HOOK_BIT(ContactEnter) | EMBER_HOOK_BIT(ContactExit) | EMBER_HOOK_BIT(TouchDown) |
               EMBER_HOOK_BIT(TouchDrag) | EMBER_HOOK_BIT(TouchUp) | EMBER_HOOK_BIT(BecameVisible) |
               EMBER_HOOK_BIT(BecameInvisible) | EMBER_HOOK_BIT(Focus);
  type.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  if constexpr (!std::is_abstract_v<T>) {
    type.create = []() -> Component* { return new T(); };
    if constexpr (std::is_copy_assignable_v<T>) {
      type.assign = [](Component& to, const Component& from) { static_cast<T&>(to) = static_cast<const T&>(from); };
    }
  }
  return ComponentType::Register(type);
}

#undef EMBER_HOOK_BIT

/// Makes a component known to content under its class name. Stands in its source file, in its namespace.
#define REGISTER_COMPONENT(Class) \
  [[maybe_unused]] static const bool kRegistered##Class = ::ember::RegisterComponent<Class>(#Class)

}  // namespace ember
