#include "online/secret_masking.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ember {
namespace {

/// Whether `text` begins with two hex digits, of either case, that spell `c`.
bool SpellsInHex(std::string_view text, char c) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  if (text.size() < 2) return false;
  const auto digit = [&](char d) {
    return kDigits.find(static_cast<char>(std::tolower(static_cast<unsigned char>(d))));
  };
  const size_t high = digit(text[0]);
  const size_t low = digit(text[1]);
  return high != std::string_view::npos && low != std::string_view::npos &&
         high * 16 + low == static_cast<unsigned char>(c);
}

/// Adds where each spelling of `c` with which `text` begins would end, `text` itself beginning at `at`.
void AddSpellings(std::string_view text, char c, size_t at, std::vector<size_t>& ends) {
  if (text.empty()) return;
  if (text[0] == c) ends.push_back(at + 1);
  if (text[0] == '%' && SpellsInHex(text.substr(1), c)) ends.push_back(at + 3);
  if (text[0] == '\\' && text.size() >= 2 && text[1] == c) ends.push_back(at + 2);
  if (text.starts_with("\\u00") && SpellsInHex(text.substr(4), c)) ends.push_back(at + 6);
  if (c == ' ' && text[0] == '+') ends.push_back(at + 1);
}

/// The end of the longest spelling of `secret` that begins at `start`, or `start` when there is none. Every spelling
/// is followed at once, so that a secret with '%' or '\' in it takes no time to try.
size_t SpellingEnd(std::string_view text, size_t start, std::string_view secret) {
  std::vector<size_t> ends{start};
  std::vector<size_t> next;
  for (const char c : secret) {
    next.clear();
    for (const size_t at : ends) AddSpellings(text.substr(at), c, at, next);
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    if (next.empty()) return start;
    std::swap(ends, next);
  }
  return ends.back();
}

/// Whether a spelling of `c` can begin with this character.
bool CanBegin(char first, char c) { return first == c || first == '%' || first == '\\' || (c == ' ' && first == '+'); }

}  // namespace

std::string WithoutSecret(std::string_view text, std::string_view secret) {
  if (secret.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t end = CanBegin(text[at], secret[0]) ? SpellingEnd(text, at, secret) : at;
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
