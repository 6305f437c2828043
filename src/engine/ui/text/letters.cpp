/*
 * Splits a string into letters, each with its style. `ReadLetters` walks the decoded code points
 * and hands what stands between angle brackets to `OpenTags`, whose state styles the letters that
 * follow. Whatever that does not accept stays in the text as plain letters.
 */
#include "engine/ui/text/letters.h"

#include <charconv>
#include <cstdint>

#include "engine/ui/text/utf8.h"
#include "platform/graphics/font.h"

namespace ember {
namespace {

std::optional<Color> ReadColorTag(std::string_view tag) {
  constexpr std::string_view kPrefix = "color=#";
  if (!tag.starts_with(kPrefix)) return std::nullopt;
  const std::string_view digits = tag.substr(kPrefix.size());
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  // Eight hex digits fit in 32 bits, so only a stray character can stop the parse early.
  if (std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end()) return std::nullopt;
  // Six digits gain a full alpha, ff8000 becoming ff8000ff, so that red is the top byte in both
  // forms.
  if (digits.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at some point of a text.
struct OpenTags {
  int bold = 0;
  std::vector<Color> colors;

  // False for an unknown tag and for a closing one with nothing open. Bold is counted, so after
  // two opening tags one closing tag leaves it on.
  bool Apply(std::string_view tag) {
    if (tag == "b") {
      ++bold;
    } else if (tag == "/b" && bold > 0) {
      --bold;
    } else if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
    } else if (const auto color = ReadColorTag(tag)) {
      colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool bold, bool markup) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<Letter> letters;
  OpenTags open;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::size_t close = markup && codes[i] == '<' ? codes.find('>', i) : codes.npos;
    if (close != codes.npos && open.Apply(EncodeUtf8(codes.substr(i + 1, close - i - 1)))) {
      // Stops on the closing bracket, which the loop's increment then steps over.
      i = close;
    } else if (codes[i] != '\r') {
      Letter& letter = letters.emplace_back(Letter{codes[i], bold || open.bold > 0, std::nullopt});
      if (!open.colors.empty()) letter.color = open.colors.back();
    }
  }
  return letters;
}

}  // namespace ember
