#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/text/letters.h"

namespace ember {

/// How far the pen moves for a letter at size 1, given the character after it (0 at the end).
using LetterWidth = std::function<float(const Letter&, char32_t next)>;

struct TypeStyle {
  float size = 36;
  /// The size that the text may shrink to in order to fit its room.
  float smallestSize = 36;
  /// Distance between baselines, in sizes.
  float lineHeight = 1.2F;
  bool wrap = false;
  /// Where the text lies in its room: (0, 0) is bottom left, (1, 1) top right.
  Vec2 alignment{0.5F, 0.5F};

  bool operator==(const TypeStyle&) const = default;
};

struct SetLetter {
  Letter letter;
  /// The pen on the baseline, from the room's bottom left corner.
  Vec2 pen{};
  float width = 0;
};

/// Letters arranged in lines.
struct TypeBlock {
  std::vector<SetLetter> letters;
  float size = 0;
  /// From the top of the first line to the bottom of the last; a line is one size high.
  Box bounds;
  bool fits = true;
};

/// Breaks lines at blanks (inside a word only if it is wider than the room), at the largest size that fits.
TypeBlock Typeset(const std::vector<Letter>& letters, const TypeStyle& style, Vec2 room, const LetterWidth& widthOf);

}  // namespace ember
