/*
 * Checks how text is broken into lines, shrunk to its room and read with markup, without a font or
 * a running engine. Set gives each letter a width equal to the type size, so the expected breaks
 * and sizes follow from counting letters. LinesOf turns the placed letters back into a string that
 * the tests can compare.
 */
#include "engine/ui/text/typesetting.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

/// In a typeface whose letters are one size wide.
TypeBlock Set(std::string_view text, const TypeStyle& style, Vec2 room) {
  // The last flag switches markup on; it is off here, so tags would count as plain letters.
  return Typeset(ReadLetters(text, false, false), style, room, [](const Letter&, char32_t) { return 1.0F; });
}

std::string LinesOf(const TypeBlock& block) {
  std::string lines;
  for (size_t i = 0; i < block.letters.size(); ++i) {
    // A change in the pen's height marks a new line. The cast to char limits this helper to ASCII
    // texts.
    if (i > 0 && block.letters[i].pen.y != block.letters[i - 1].pen.y) lines += '|';
    lines += static_cast<char>(block.letters[i].letter.code);
  }
  return lines;
}

TEST(Typesetting, BreaksAtBlanksAndInsideAWordOnlyAsALastResort) {
  // At size 10 a room of 50 holds five letters. "ab cd" just fits, "bcdef" moves down whole, and
  // "abcdefg" has no blank and is cut after the fifth letter. The blank or line break where a line
  // ends leaves no letter behind.
  const std::pair<const char*, const char*> kCases[] = {
      {"ab cd ef", "ab cd|ef"}, {"a bcdef", "a|bcdef"}, {"abcdefg", "abcde|fg"}, {"a\nb", "a|b"}, {"", ""}};
  for (const auto& [text, lines] : kCases) {
    EXPECT_EQ(LinesOf(Set(text, {.size = 10, .smallestSize = 10, .wrap = true}, {50, 100})), lines);
  }
}

TEST(Typesetting, ShrinksToFitButNotBelowItsSmallestSize) {
  const TypeStyle style{.size = 40, .smallestSize = 24};
  // Four letters in 120 give 120 / 4 = 30. Eight would need 15, which is below the smallest size,
  // so the size stops at 24 and the block reports that it does not fit.
  EXPECT_EQ(Set("abcd", style, {120, 100}).size, 30);
  const TypeBlock tooLong = Set("abcdefgh", style, {120, 100});
  EXPECT_EQ(tooLong.size, 24);
  EXPECT_FALSE(tooLong.fits);
  // Even with wrapping and height to spare, the word shrinks to stay whole before it is cut.
  EXPECT_EQ(LinesOf(Set("abcd", {.size = 40, .smallestSize = 24, .wrap = true}, {120, 400})), "abcd");
}

TEST(Typesetting, MarkupCountsOnlyWhenAskedForAndWellFormed) {
  constexpr std::string_view kText = "<b>a</b><color=#ff0000>b</color>c<i>";
  EXPECT_EQ(ReadLetters(kText, false, false).size(), kText.size());
  const std::vector<Letter> letters = ReadLetters(kText, false, true);
  // The six are a, b, c and the three characters of "<i>", which is never closed and so stays as
  // text.
  ASSERT_EQ(letters.size(), 6U);
  EXPECT_TRUE(letters[0].bold);
  EXPECT_FALSE(letters[1].bold);
  EXPECT_EQ(letters[1].color, (Color{1, 0, 0, 1}));
  // Without a colour tag the letter carries no colour of its own, not a default one.
  EXPECT_FALSE(letters[2].color);
}

}  // namespace
}  // namespace ember
