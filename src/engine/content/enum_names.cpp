/*
 * Finds a value by name or a name by value by walking a text such as "None=-1 Normal Hard" anew on
 * each call.
 */
#include "engine/content/enum_names.h"

#include <algorithm>
#include <charconv>

namespace ember {
namespace {

struct Enumerator {
  std::string_view name;
  // One before 0, so that a first name without a number gets 0.
  int value = -1;
};

template <class Matches>
std::optional<Enumerator> FindEnumerator(std::string_view names, const Matches& matches) {
  Enumerator current;
  while (!names.empty()) {
    const std::string_view word = names.substr(0, names.find(' '));
    // The last word has no blank after it, hence the limit.
    names.remove_prefix(std::min(word.size() + 1, names.size()));
    // Counts on from the previous value as C++ does: after None=-1 come Normal with 0 and Hard
    // with 1.
    current = {word.substr(0, word.find('=')), current.value + 1};
    if (current.name.size() < word.size()) {
      std::from_chars(word.data() + current.name.size() + 1, word.data() + word.size(), current.value);
    }
    if (matches(current)) return current;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> FindEnumValue(std::string_view names, std::string_view name) {
  const auto found = FindEnumerator(names, [name](const Enumerator& one) { return one.name == name; });
  return found ? std::optional(found->value) : std::nullopt;
}

std::string_view FindEnumName(std::string_view names, int value) {
  const auto found = FindEnumerator(names, [value](const Enumerator& one) { return one.value == value; });
  return found ? found->name : std::string_view{};
}

}  // namespace ember
