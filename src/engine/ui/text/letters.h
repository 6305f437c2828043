#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace ember {

/// One character with the style that mark-up gave it.
struct Letter {
  char32_t code = 0;
  bool bold = false;
  std::optional<Color> color;
};

/// With `markup`, `<b>` and `<color=#rrggbb>` style what they enclose; any other tag stays as text.
std::vector<Letter> ReadLetters(std::string_view text, bool bold, bool markup);

}  // namespace ember
