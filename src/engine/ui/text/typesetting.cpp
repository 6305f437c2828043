/*
 * Breaks styled letters into lines and measures them at a trial size, then, once a size is
 * settled, gives each letter its pen position. Widths are asked for once, at size 1, and scaled
 * for each trial, so shrinking does not call `widthOf` again. Y grows upwards: the first line has
 * the highest baseline and later lines step down from it.
 */
#include "engine/ui/text/typesetting.h"

#include <limits>
#include <numeric>

namespace ember {
namespace {

/// Puts capitals in the middle of their line, in sizes below its top.
constexpr float kBaseline = 0.825F;
constexpr float kSlack = 0.5F;
constexpr float kShrinkStep = 2;

struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
};

struct Paragraphs {
  std::vector<TextLine> lines;
  Vec2 extent{};
  bool splitsWord = false;
};

Paragraphs BreakLines(const std::vector<Letter>& letters, const std::vector<float>& widths, float size,
                      const TypeStyle& style, float roomWidth) {
  const float limit = style.wrap ? roomWidth + kSlack : std::numeric_limits<float>::infinity();
  Paragraphs result;
  // Running up to begin == size gives empty text, or text that ends in a line break, a last empty
  // line. So `lines` is never empty and size() - 1 below cannot wrap.
  for (std::size_t begin = 0; begin <= letters.size();) {
    std::size_t end = begin;
    std::size_t blank = begin;
    for (float width = 0; end < letters.size() && letters[end].code != '\n'; ++end) {
      if (letters[end].code == ' ') blank = end;
      width += widths[end] * size;
      // The first letter stays even if it is too wide, so every line moves forward.
      if (width > limit && end > begin) break;
    }
    const bool full = end < letters.size() && letters[end].code != '\n';
    const bool splitsWord = full && blank == begin;
    if (full && !splitsWord) end = blank;
    const float width = std::accumulate(widths.begin() + begin, widths.begin() + end, 0.0F) * size;
    result.lines.push_back({begin, end, width});
    result.extent.x = std::max(result.extent.x, width);
    result.splitsWord |= splitsWord;
    // Skips the blank or line break, but nothing inside a split word. With widths of 0.5, size 10
    // and limit 17.5, "ab cd" overflows at c: the line is [0, 2) and the next begins at 3.
    begin = splitsWord ? end : end + 1;
  }
  result.extent.y = size * (1 + style.lineHeight * static_cast<float>(result.lines.size() - 1));
  return result;
}

bool Fits(const Paragraphs& text, Vec2 room) {
  return text.extent.x <= room.x + kSlack && text.extent.y <= room.y + kSlack;
}

}  // namespace

TypeBlock Typeset(const std::vector<Letter>& letters, const TypeStyle& style, Vec2 room, const LetterWidth& widthOf) {
  std::vector<float> widths;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char32_t next = i + 1 < letters.size() ? letters[i + 1].code : 0;
    widths.push_back(letters[i].code == '\n' ? 0 : widthOf(letters[i], next));
  }

  float size = style.size;
  Paragraphs text = BreakLines(letters, widths, size, style, room.x);
  // A split word asks for a smaller size even when the block fits. From 36 with a smallest size of
  // 33, the trials are 36, 34 and 33.
  while (size > style.smallestSize && (text.splitsWord || !Fits(text, room))) {
    size = std::max(style.smallestSize, size - kShrinkStep);
    text = BreakLines(letters, widths, size, style, room.x);
  }

  const Vec2 corner = (room - text.extent) * style.alignment;
  TypeBlock block{.letters = {}, .size = size, .bounds = {corner, corner + text.extent}, .fits = Fits(text, room)};
  float baseline = block.bounds.max.y - kBaseline * size;
  for (const TextLine& line : text.lines) {
    float x = (room.x - line.width) * style.alignment.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      block.letters.push_back({letters[i], {x, baseline}, widths[i] * size});
      x += widths[i] * size;
    }
    baseline -= style.lineHeight * size;
  }
  return block;
}

}  // namespace ember
