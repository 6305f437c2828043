/*
 * Records drawing commands in a DrawList through Painter, rasterizes them on the CPU and compares
 * pixels. Begin starts a fresh 64 x 64 list and Result turns the current list into a bitmap, so a
 * result needed for comparison has to be stored before the next Begin. Painter coordinates grow
 * upwards while bitmap rows grow downwards: y 10 is the edge above row 54.
 */
#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include "platform/graphics/font.h"
#include "platform/graphics/rasterizer.h"
#include "support/pixels.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

// Alpha sits in the top byte, followed by red, green and blue.
constexpr Pixel kBlack = 0xff000000;
constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kGreen = 0xff00ff00;
constexpr Pixel kBlue = 0xff0000ff;
constexpr Pixel kWhite = 0xffffffff;

// A pure rotation: both axes have length 1 and stand at right angles, so sizes are kept.
Affine Turned(float degrees, Vec2 origin) { return {Direction(degrees), Direction(degrees + 90), origin}; }

/// Red and green above, blue and nothing below.
Bitmap Quarters(int side) {
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    // The integer divisions give 0 for the first half and 1 for the second. With side 16, x 3 and
    // y 9 give 1 * 2 + 0 = 2, which is blue; index 3 is fully transparent.
    for (int x = 0; x < side; ++x)
      bitmap.Row(y)[x] = std::array{kRed, kGreen, kBlue, 0U}[y * 2 / side * 2 + x * 2 / side];
  }
  return bitmap;
}

class PainterTest : public testing::Test {
 protected:
  // The painter writes into the fixture's list, so it can be a temporary: the commands remain for
  // Result.
  Painter Begin(Pixel background = kBlack) {
    list.Begin(64, 64, background);
    return Painter(list);
  }
  Bitmap Result() {
    Bitmap result;
    Rasterizer().Draw(list, result);
    return result;
  }

  DrawList list;
  const Texture quarters{Quarters(16)};
};

TEST_F(PainterTest, PlacesAPictureUnderAnyMap) {
  struct Case {
    Affine map;
    std::array<Pixel, 4> inReadingOrder;
  };
  for (const Case& entry : {Case{{.origin = {32, 32}}, {kRed, kGreen, kBlue, kBlack}},
                            Case{{{-1, 0}, {0, 1}, {32, 32}}, {kGreen, kRed, kBlack, kBlue}},
                            Case{{{1, 0}, {0, -1}, {32, 32}}, {kBlue, kBlack, kRed, kGreen}},
                            Case{Turned(90, {32, 32}), {kGreen, kBlack, kRed, kBlue}}}) {
    for (const float side : {16.0F, 47.3F, 500.0F}) {
      Begin().Quad(&quarters, entry.map, Box::Around({}, Vec2(side)), {});
      const Bitmap result = Result();
      // The probes must lie inside the quarters: 5 pixels from the centre fits the 8 of the
      // smallest picture, while 30 tests near the surface's edges when the picture exceeds it.
      const int far = side > 64 ? 30 : 5;
      const std::array seen{result.At(32 - far, 32 - far), result.At(32 + far, 32 - far), result.At(32 - far, 32 + far),
                            result.At(32 + far, 32 + far)};
      EXPECT_EQ(seen, entry.inReadingOrder) << side;
    }
  }
}

TEST_F(PainterTest, TheUprightShortcutDrawsWhatTheGeneralPathDraws) {
  Bitmap noise(23, 17);
  for (size_t i = 0; i < noise.pixels.size(); ++i) {
    // Leaves 3 to 6 empty columns on the left depending on the row, three on the right and an
    // empty row 8, so that transparent borders inside the picture are compared too.
    const bool margin = i % 23 < 3 + i / 23 % 4 || i % 23 > 19 || i / 23 == 8;
    noise.pixels[i] = margin ? 0 : kBlack | static_cast<Pixel>(i * 2654435761U);
  }
  const Texture texture(noise);
  // In turn: one texel per pixel, a fractional enlargement that overhangs both sides, and a box
  // whose left edge lies right of its right edge, which mirrors the picture.
  for (const Box box :
       {Box{{3, 4}, {26, 21}}, Box{{-20.3F, 5.2F}, {70.1F, 50.8F}}, Box{{60.2F, 9.1F}, {1.7F, 40.3F}}}) {
    Begin().Quad(&texture, {}, box, {});
    const Bitmap upright = Result();
    // A turn of 0.001 degrees moves a point 90 pixels away by less than 0.002 pixels, so the
    // picture should look the same although the map is no longer upright.
    Begin().Quad(&texture, Turned(0.001F, {}), box, {});
    EXPECT_LE(LargestDifference(upright, Result()), 3);
  }
}

TEST_F(PainterTest, BlendsTintsAddsAndFlashes) {
  struct Case {
    Paint paint;
    Pixel overRed;
  };
  // Half alpha gives (0xff + 0x40) / 2 = 0xa0 in red and 0x20 elsewhere. Adding half red gives
  // 0x40 + 0x80 = 0xc0, and adding full red stops at 0xff. A flash of 0.5 goes halfway from the
  // picture's colour to white.
  for (const Case& entry : {Case{{{1, 1, 1, 0.5F}}, 0xffa02020}, Case{{{0.5F, 1, 1, 1}}, 0xff800000},
                            Case{{{0.5F, 1, 1, 1}, true}, 0xffc04040}, Case{{{}, true}, 0xffff4040},
                            Case{{.flash = 1}, kWhite}, Case{{.flash = 0.5F}, 0xffff8080}}) {
    Begin(0xff404040).Quad(&quarters, {}, {{0, 0}, {64, 64}}, entry.paint);
    const Bitmap result = Result();
    EXPECT_LE(Difference(result.At(10, 10), entry.overRed), 1) << std::hex << result.At(10, 10);
    // This pixel lies in the transparent quarter, which neither adding nor flashing may fill.
    EXPECT_EQ(result.At(50, 50), 0xff404040);
  }
}

TEST_F(PainterTest, ShapesThatShareEdgesCoverEachPixelOnce) {
  // Half white over black gives 0x80. A pixel covered twice would reach about 0xc0 and a missed
  // one would stay black, so a flat grey proves that the edges neither overlap nor gape.
  const Paint half{{1, 1, 1, 0.5F}};
  Painter painter = Begin();
  for (int step = 0; step < 24; ++step) {
    // The modulo makes the last rim point equal to the first bit for bit, which closes the fan. A
    // radius of 90 reaches past all corners of the surface.
    const auto rim = [](int index) { return Vec2(31.5F, 30.5F) + Direction(15.0F * (index % 24)) * 90.0F; };
    painter.Triangle(nullptr, {{31.5F, 30.5F}}, {rim(step)}, {rim(step + 1)}, half);
  }
  EXPECT_LE(LargestDifference(Result(), Bitmap(64, 64, 0xff808080)), 1);

  const Texture white(Bitmap(4, 4, kWhite));
  Begin().Tiles(&white, {}, {{-0.5F, -0.5F}, {69.5F, 69.5F}}, half, {{-3.3F, 0.1F}, {3.7F, 7.1F}});
  EXPECT_LE(LargestDifference(Result(), Bitmap(64, 64, 0xff808080)), 1);
}

TEST_F(PainterTest, ShrinkingAveragesInsteadOfSkipping) {
  Bitmap stripes(256, 256, kBlack);
  // The width is a multiple of 4, so this paints upright stripes. Each target pixel covers four
  // columns, one of them white: 255 / 4 is about 0x40, where skipping would give black or white.
  for (size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = kWhite;
  const Texture texture(stripes);
  Begin().Quad(&texture, {}, {{0, 0}, {64, 64}}, {});
  EXPECT_LE(LargestDifference(Result(), Bitmap(64, 64, 0xff404040)), 1);
}

TEST_F(PainterTest, ClipsNestAndBrokenShapesAreDropped) {
  Painter painter = Begin();
  painter.PushClip({{10, 0}, {30, 20}});
  // The two clips intersect in x 20 to 30 and y 10 to 20, which are rows 44 to 54. Both are popped
  // before the broken quads, so that no clip could hide those.
  painter.PushClip({{20, 10}, {500, 500}});
  painter.Quad(nullptr, {}, {{-99, -99}, {99, 99}}, {});
  painter.PopClip();
  painter.PopClip();
  painter.Quad(&quarters, {.origin = {NAN, 0}}, {{0, 0}, {9, 9}}, {});
  // Both axes point the same way, so this map flattens the quad to a line and has no inverse.
  painter.Quad(&quarters, {Vec2{1, 1}, Vec2{1, 1}}, {{0, 0}, {9, 9}}, {});
  painter.Quad(&quarters, {}, {{0, 0}, {1e30F, 9}}, {});
  EXPECT_EQ(InkOf(Result()), (PixelRect{20, 44, 30, 54}));
}

TEST_F(PainterTest, TextStandsOnItsBaselineAtEverySize) {
  Font& font = Font::Bold();
  for (const float size : {12.0F, 30.0F, 60.0F}) {
    Begin().Text(font, U"H", size, {}, {10, 10}, {});
    const PixelRect ink = InkOf(Result());
    EXPECT_NEAR(ink.bottom, 54, 1);
    EXPECT_NEAR(ink.top, 54 - font.CapHeight() * size, 1.5);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 10 + font.Width(U"H") * size / 2, 1);

    // The last argument is an outline in pixels, which widens the ink by 3 on each side.
    Begin().Text(font, U"H", size, {}, {10, 10}, {}, 3);
    EXPECT_EQ(InkOf(Result()), (PixelRect{ink.left - 3, ink.top - 3, ink.right + 3, ink.bottom + 3}));
  }
}

TEST(Utf8, DecodesAndReplacesWhatIsMalformed) {
  EXPECT_EQ(DecodeUtf8("a∞ő😀"), U"a∞ő😀");
  // A stray continuation byte, an overlong form, a surrogate, an impossible byte and a sequence
  // cut off by the end: each gives one replacement character, however many bytes it has.
  EXPECT_EQ(DecodeUtf8("\x80|\xc0\xaf|\xed\xa0\x80|\xff|\xe2\x88"), U"\ufffd|\ufffd|\ufffd|\ufffd|\ufffd");
}

TEST_F(PainterTest, AScreenshotSurvivesTheFile) {
  // A transparent background and a paint of alpha 0.6 put partial alpha into the file, so the
  // round trip covers more than opaque colours.
  Begin(0).Quad(&quarters, Turned(20, {32, 32}), Box::Around({}, {40, 40}), {{1, 1, 1, 0.6F}});
  const TempFolder folder;
  Result().SavePng(folder / "shot.png");
  EXPECT_LE(LargestDifference(Bitmap::LoadPng(folder / "shot.png"), Result()), 1);
  // Cutting the file to 200 bytes makes it incomplete, which must throw instead of giving half a
  // picture.
  std::filesystem::resize_file(folder / "shot.png", 200);
  EXPECT_THROW(Bitmap::LoadPng(folder / "shot.png"), std::runtime_error);
  EXPECT_THROW(Result().SavePng(folder / "missing/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace ember
