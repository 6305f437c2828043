#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ember {

struct Argument;
class Node;
class Reader;
class RefBase;

using RefVisitor = void (*)(RefBase&);

/// The numbers that a setting accepts; of a list, each entry.
struct Range {
  float min = -std::numeric_limits<float>::infinity();
  float max = std::numeric_limits<float>::infinity();
};
inline constexpr Range Positive{.min = std::numeric_limits<float>::min()};
inline constexpr Range NonNegative{.min = 0};
constexpr Range Between(float min, float max) { return {min, max}; }

/// How to handle a value whose C++ type is no longer known.
struct ValueType {
  const std::type_info* id;
  void (*read)(void* value, const Node& node, const Reader& reader);
  void (*copy)(void* to, const void* from);
  void (*visitRefs)(void* value, RefVisitor visit);  ///< Null for a type that cannot hold references.
};

struct FieldInfo {
  /// `self` is the whole described value; for a component, `dynamic_cast<void*>(&component)`.
  void* In(void* self) const { return static_cast<char*>(self) + offset; }

  std::string_view name;
  ptrdiff_t offset;
  const ValueType* type;
  Range range;
  bool required;
};

/// A member function whose class and signature are no longer known.
struct ErasedMethod {
  ptrdiff_t selfOffset = 0;
  alignas(void*) char pointer[2 * sizeof(void*)] = {};
};

struct ActionInfo {
  void Call(void* self, const Argument& argument) const { call(method, self, argument); }

  std::string_view name;
  ErasedMethod method;
  void (*call)(const ErasedMethod& method, void* self, const Argument& argument);
  void (*readArgument)(Argument& argument, const Node& node, const Reader& reader);  ///< Null without a parameter.
};

struct CheckInfo {
  ErasedMethod method;
  std::string (*call)(const ErasedMethod& method, void* self);
};

/// The settings and actions of a component or of a plain record, as its `Describe` gave them.
struct Description {
  const FieldInfo* FindField(std::string_view name) const;
  const ActionInfo* FindAction(std::string_view name) const;

  /// Reads the settings of a map; an unknown or missing one is an error. `ignoredKey` is left to the caller.
  void Read(void* self, const Node& node, const Reader& reader, std::string_view ignoredKey = {}) const;
  /// Throws a `ContentError` at `node` for the first check that finds a problem.
  void Check(void* self, const Node& node) const;
  void VisitRefs(void* self, RefVisitor visit) const;
  void Inherit(const Description& base, ptrdiff_t baseOffset);

  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  std::vector<CheckInfo> checks;
  std::vector<std::string_view> runsBefore;
};

}  // namespace ember
