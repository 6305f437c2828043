/*
 * Cleans a text by one of three rules, chosen by kind. Clean hands the text to the matching helper
 * and returns a new string, so filters can be chained. Two rules compare whole UTF-8 characters
 * split by CharactersOf, while the word rule goes byte by byte.
 */
#include "hangar/profile/text_filter.h"

#include <algorithm>

#include "engine/content/schema.h"

namespace ember {
namespace {

char PlainLetter(char typed) {
  constexpr std::string_view kLookalikes = "013457";
  constexpr std::string_view kLetters = "oieast";
  // The two strings pair by position: '3' is at index 2 and gives 'e'.
  const size_t place = kLookalikes.find(typed);
  if (place != std::string_view::npos) return kLetters[place];
  return typed >= 'A' && typed <= 'Z' ? static_cast<char>(typed - 'A' + 'a') : typed;
}

std::string KeepCharacters(const std::string& text, const std::vector<std::string>& ranges) {
  std::string kept;
  for (const std::string& character : CharactersOf(text)) {
    // UTF-8 sorts as the code points do.
    const auto holds = [&](const std::string& range) {
      // An entry of one character is both ends of its own range.
      const std::vector<std::string> ends = CharactersOf(range);
      return !ends.empty() && ends.front() <= character && character <= ends.back();
    };
    if (std::ranges::any_of(ranges, holds)) kept += character;
  }
  return kept;
}

/// Letter by letter, so that taking out one word cannot leave another behind.
std::string RemoveWords(const std::string& text, const std::vector<std::string>& words) {
  std::string kept;
  std::string plain;
  for (const char byte : text) {
    kept += byte;
    plain += PlainLetter(byte);
    // The entries are not folded, so they must be in lower case. With "bad", the text "babadd"
    // shrinks to "ba" at the fifth letter, and the last letter completes "bad" again, which leaves
    // nothing.
    const auto word = std::ranges::find_if(words, [&](const std::string& entry) { return plain.ends_with(entry); });
    if (word == words.end()) continue;
    plain.resize(plain.size() - word->size());
    // Both strings have one byte per byte read, so the same length cuts them at the same place.
    kept.resize(plain.size());
  }
  return kept;
}

std::string ShortenRuns(const std::string& text, const std::vector<std::string>& marks) {
  std::string kept;
  for (const std::string& character : CharactersOf(text)) {
    const bool isMark = std::ranges::count(marks, character) > 0;
    // With the mark "-", "--a--b" becomes "a-b".
    if (!isMark || (!kept.empty() && !kept.ends_with(character))) kept += character;
  }
  return kept;
}

}  // namespace

void TextFilter::Describe(Schema<TextFilter>& schema) {
  schema.Required("kind", &TextFilter::kind).Field("entries", &TextFilter::entries);
}

std::string TextFilter::Clean(const std::string& text) const {
  if (kind == Kind::Characters) return KeepCharacters(text, entries);
  return kind == Kind::Words ? RemoveWords(text, entries) : ShortenRuns(text, entries);
}

std::vector<std::string> CharactersOf(const std::string& text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    const bool continues = (byte & 0xc0) == 0x80;
    // A continuation byte with nothing before it opens a character of its own, since back() needs
    // an element.
    if (!continues || characters.empty()) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

}  // namespace ember
