#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

// An enumeration gets names for content, logs and tools from a function beside it (for one inside a class, a friend):
//
//     enum class Tier { None = -1, Normal, Hard };
//     constexpr const char* EnumNames(Tier) { return "None=-1 Normal Hard"; }

namespace ember {

std::optional<int> FindEnumValue(std::string_view names, std::string_view name);
std::string_view FindEnumName(std::string_view names, int value);

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const std::optional<int> value = FindEnumValue(EnumNames(Enum{}), name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// Empty for a value without a name.
template <class Enum>
requires std::is_enum_v<Enum> std::string_view NameOf(Enum value) {
  return FindEnumName(EnumNames(value), static_cast<int>(value));
}

}  // namespace ember
