#include "online/secret_masking.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace ember {
namespace {

/// One character of the secret: its bytes, and its code point when they are more than one.
struct Character {
  std::string_view bytes;
  char32_t codePoint = 0;
};

/// The UTF-8 character with which `text` begins, or its first byte alone when that is not one.
Character FirstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const Character single{text.substr(0, 1)};
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || lead > 0xF4 || text.size() < length) return single;
  char32_t codePoint = lead & (0x7F >> length);
  for (const char c : text.substr(1, length - 1)) {
    if ((c & 0xC0) != 0x80) return single;
    codePoint = codePoint << 6 | (c & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || surrogate) return single;
  return {text.substr(0, length), codePoint};
}

std::vector<Character> Characters(std::string_view secret) {
  std::vector<Character> characters;
  for (size_t at = 0; at < secret.size(); at += characters.back().bytes.size()) {
    characters.push_back(FirstCharacter(secret.substr(at)));
  }
  return characters;
}

/// The value of the `digits` hex digits, of either case, with which `text` begins.
std::optional<uint32_t> Hex(std::string_view text, size_t digits) {
  if (text.size() < digits) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + digits;
  const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// Whether `text` begins with the JSON escape "\uXXXX" of this UTF-16 unit.
bool EscapesUnit(std::string_view text, uint32_t unit) {
  return text.starts_with("\\u") && Hex(text.substr(2), 4) == unit;
}

/// The JSON escape letter of a control character, or none.
std::optional<char> ShortEscape(char c) {
  constexpr std::pair<char, char> kEscapes[] = {{'\b', 'b'}, {'\f', 'f'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};
  const auto* found = std::ranges::find(kEscapes, c, &std::pair<char, char>::first);
  return found == std::end(kEscapes) ? std::nullopt : std::optional(found->second);
}

/// Adds where each spelling of this byte that begins at `at` ends: as it is, percent-encoded, or read as a code point.
void AddByteSpellings(std::string_view text, size_t at, char byte, std::vector<size_t>& ends) {
  const std::string_view rest = text.substr(at);
  if (rest.starts_with(byte)) ends.push_back(at + 1);
  if (rest.starts_with('%') && Hex(rest.substr(1), 2) == static_cast<unsigned char>(byte)) ends.push_back(at + 3);
  if (EscapesUnit(rest, static_cast<unsigned char>(byte))) ends.push_back(at + 6);
}

/// The same for a character of one byte, which may also stand behind a backslash.
void AddSingleByteSpellings(std::string_view text, size_t at, char c, std::vector<size_t>& ends) {
  AddByteSpellings(text, at, c, ends);
  const std::string_view rest = text.substr(at);
  if (rest.size() >= 2 && rest[0] == '\\' && (rest[1] == c || ShortEscape(c) == rest[1])) ends.push_back(at + 2);
}

/// The same for a character of several bytes: byte by byte, or by its code point.
void AddMultiByteSpellings(std::string_view text, size_t at, const Character& character, std::vector<size_t>& ends) {
  std::vector<size_t> reached{at};
  std::vector<size_t> next;
  for (const char byte : character.bytes) {
    next.clear();
    for (const size_t from : reached) AddByteSpellings(text, from, byte, next);
    std::swap(reached, next);
  }
  ends.insert(ends.end(), reached.begin(), reached.end());

  const std::string_view rest = text.substr(at);
  if (character.codePoint < 0x10000) {
    if (EscapesUnit(rest, character.codePoint)) ends.push_back(at + 6);
    return;
  }
  const char32_t offset = character.codePoint - 0x10000;
  if (EscapesUnit(rest, 0xD800 + (offset >> 10)) && EscapesUnit(rest.substr(6), 0xDC00 + (offset & 0x3FF))) {
    ends.push_back(at + 12);
  }
}

/// Form encoding writes a space as '+', and form decoding reads a '+' as a space.
std::optional<char> FormPartner(const Character& character) {
  if (character.bytes == "+") return ' ';
  if (character.bytes == " ") return '+';
  return std::nullopt;
}

void AddSpellings(std::string_view text, size_t at, const Character& character, std::vector<size_t>& ends) {
  if (character.bytes.size() > 1) return AddMultiByteSpellings(text, at, character, ends);
  AddSingleByteSpellings(text, at, character.bytes[0], ends);
  if (const auto partner = FormPartner(character)) AddSingleByteSpellings(text, at, *partner, ends);
}

/// The end of the longest spelling of the secret that begins at `start`, or `start` when there is none. Every
/// spelling is followed at once, so that a secret with '%' or '\' in it takes no time to try.
size_t SpellingEnd(std::string_view text, size_t start, const std::vector<Character>& secret) {
  std::vector<size_t> ends{start};
  std::vector<size_t> next;
  for (const Character& character : secret) {
    next.clear();
    for (const size_t at : ends) AddSpellings(text, at, character, next);
    std::ranges::sort(next);
    next.erase(std::unique(next.begin(), next.end()), next.end());
    if (next.empty()) return start;
    std::swap(ends, next);
  }
  return ends.back();
}

/// Whether a spelling of the character can begin with this byte.
bool CanBegin(char first, const Character& character) {
  return first == character.bytes[0] || first == '%' || first == '\\' || FormPartner(character) == first;
}

}  // namespace

std::string WithoutSecret(std::string_view text, std::string_view secret) {
  if (secret.empty()) return std::string(text);
  const std::vector<Character> characters = Characters(secret);
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t end = CanBegin(text[at], characters[0]) ? SpellingEnd(text, at, characters) : at;
    if (end > at) {
      result.append(secret.size(), '*');
      at = end;
    } else {
      result += text[at++];
    }
  }
  return result;
}

}  // namespace ember
