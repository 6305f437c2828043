#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/description.h"
#include "engine/content/enum_names.h"
#include "engine/content/reader.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

// What a setting can be: bool, int, float, std::string, Vec2, Vec3, Color, an enumeration with `EnumNames`, a Ref,
// a raw Node, a record with its own `Describe`, a class with `void Read(const Node&, const Reader&)` (and, if it holds
// references, `void VisitRefs(RefVisitor)`), or a vector, array, optional or text-keyed map of any of these.

namespace ember {

template <class T>
const Description& DescriptionOf();

void ReadValue(bool& value, const Node& node, const Reader& reader);
void ReadValue(int& value, const Node& node, const Reader& reader);
void ReadValue(float& value, const Node& node, const Reader& reader);
void ReadValue(std::string& value, const Node& node, const Reader& reader);
/// `[x, y]`, or one number for both.
void ReadValue(Vec2& value, const Node& node, const Reader& reader);
/// `[x, y]` or `[x, y, z]`.
void ReadValue(Vec3& value, const Node& node, const Reader& reader);
void ReadValue(Color& value, const Node& node, const Reader& reader);
void ReadValue(Ref<Object>& value, const Node& node, const Reader& reader);
int ReadEnum(std::string_view names, const Node& node);
/// The entries of a list, with `*` spread if they are references. A single value counts as a list of one.
std::vector<Node> ReadEntries(const Node& node, const Reader& reader, bool areReferences);

template <class T>
void ReadValue(Ref<T>& value, const Node& node, const Reader& reader) {
  const auto matches = []([[maybe_unused]] const Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&component) != nullptr;
    }
  };
  value = node.IsNull() ? nullptr : dynamic_cast<T*>(&reader.ResolveComponent(node, matches, typeid(T)));
}

template <class T>
void ReadValue(T& value, const Node& node, const Reader& reader) {
  if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadEnum(EnumNames(value), node));
  } else if constexpr (requires { value.Read(node, reader); }) {
    value.Read(node, reader);
  } else {
    static_assert(
        requires { &T::Describe; }, "this type cannot be a setting");
    DescriptionOf<T>().Read(&value, node, reader);
    DescriptionOf<T>().Check(&value, node);
  }
}

template <class T>
void ReadValue(std::vector<T>& values, const Node& node, const Reader& reader) {
  values.clear();
  for (const Node& entry : ReadEntries(node, reader, std::is_base_of_v<RefBase, T>)) {
    T value{};
    ReadValue(value, entry, reader);
    values.push_back(std::move(value));
  }
}

template <class T, size_t Size>
void ReadValue(std::array<T, Size>& values, const Node& node, const Reader& reader) {
  const std::vector<Node> entries = ReadEntries(node, reader, std::is_base_of_v<RefBase, T>);
  if (entries.size() != Size) node.Fail("expected a list of " + std::to_string(Size));
  for (size_t i = 0; i < Size; ++i) ReadValue(values[i], entries[i], reader);
}

template <class T>
void ReadValue(std::optional<T>& value, const Node& node, const Reader& reader) {
  value.reset();
  if (!node.IsNull()) ReadValue(value.emplace(), node, reader);
}

template <class T, class Less>
void ReadValue(std::map<std::string, T, Less>& values, const Node& node, const Reader& reader) {
  values.clear();
  for (const auto& [key, entry] : node.Entries()) ReadValue(values[key], entry, reader);
}

// NOLINTBEGIN(bugprone-branch-clone): the order of the tests matters.
template <class T>
constexpr bool MayHoldRefs() {
  if constexpr (std::is_base_of_v<RefBase, T> || requires(T value) { value.VisitRefs(RefVisitor{}); }) {
    return true;
  } else if constexpr (requires(T value) { value.Read(Node{}, Reader{}); }) {
    return false;
  } else if constexpr (requires { &T::Describe; }) {
    return true;
  } else if constexpr (requires { typename T::mapped_type; }) {
    return MayHoldRefs<typename T::mapped_type>();
  } else if constexpr (requires { typename T::value_type; }) {
    return MayHoldRefs<typename T::value_type>();
  } else {
    return false;
  }
}
// NOLINTEND(bugprone-branch-clone)

/// Only for types that `MayHoldRefs`.
template <class T>
void VisitRefsIn(T& value, RefVisitor visit) {
  if constexpr (std::is_base_of_v<RefBase, T>) {
    visit(value);
  } else if constexpr (requires { value.VisitRefs(visit); }) {
    value.VisitRefs(visit);
  } else if constexpr (requires { &T::Describe; }) {
    DescriptionOf<T>().VisitRefs(&value, visit);
  } else if constexpr (requires { typename T::mapped_type; }) {
    for (auto& entry : value) VisitRefsIn(entry.second, visit);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) VisitRefsIn(*value, visit);
  } else {
    for (auto& entry : value) VisitRefsIn(entry, visit);
  }
}

template <class T>
constexpr ValueType MakeValueType() {
  ValueType type{
      &typeid(T),
      [](void* value, const Node& node, const Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
      [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }, nullptr};
  if constexpr (MayHoldRefs<T>()) {
    type.visitRefs = [](void* value, RefVisitor visit) { VisitRefsIn(*static_cast<T*>(value), visit); };
  }
  return type;
}

template <class T>
inline constexpr ValueType kValueType = MakeValueType<T>();

}  // namespace ember
