#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace ember {

/// Reads a text that is wholly one decimal number in the type's range, with "." as separator; anything else gives none.
template <class Number>
std::optional<Number> ParseDecimal(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace ember
