#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// One link in the chain that cleans a typed name.
struct TextFilter {
  enum class Kind {
    /// Keeps only the characters of `entries`. An entry of two stands for all from the first to the second.
    Characters,
    /// Takes out the words of `entries`, in any case, also where digits stand in for letters.
    Words,
    /// Takes out the characters of `entries` where they lead or are repeated.
    Runs,
  };
  friend constexpr const char* EnumNames(Kind) { return "characters words runs"; }

  static void Describe(Schema<TextFilter>& schema);
  std::string Clean(const std::string& text) const;

  Kind kind = Kind::Characters;
  std::vector<std::string> entries;
};

/// The characters of a UTF-8 text, each with its bytes.
std::vector<std::string> CharactersOf(const std::string& text);

}  // namespace ember
