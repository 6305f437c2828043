/*
 * Decodes text, measures characters and draws glyph pictures with SDL_ttf. Measures come from a
 * copy of the font that stays at one large size, and pictures from a second copy whose size and
 * outline change with each glyph. Small glyphs are drawn four times too large and reduced, which
 * smooths them and lets them sit between pixels. Measures are cached for good, while the pictures
 * are dropped together at the end of a frame once they exceed a budget.
 */
#include "platform/graphics/font.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cmath>
#include <glm/common.hpp>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "platform/graphics/sdl_surface.h"
#include "platform/paths.h"

namespace ember {
namespace {

/// SDL_ttf measures in whole pixels, so measures are taken at a size where those are fine enough.
constexpr int kMeasuringSize = 2000;
constexpr std::size_t kGlyphBudget = std::size_t{4} << 20;
// Added for each cached glyph on top of its pixels, so that blanks count towards the budget too.
constexpr std::size_t kGlyphOverhead = 256;

using TrueTypeFont = std::unique_ptr<TTF_Font, FreedBy<TTF_CloseFont>>;

TrueTypeFont Open(std::string_view file) {
  const std::string path = fmt::format("{}/fonts/{}", AssetsFolder(), file);
  // SDL_ttf is started by the first font that is opened. If that fails, the null font leads to the
  // same error as a file that cannot be read.
  TrueTypeFont font(TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), kMeasuringSize) : nullptr);
  if (!font) throw std::runtime_error(fmt::format("cannot read the font {}: {}", path, SDL_GetError()));
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

struct Metrics {
  int left = 0;
  int top = 0;
  int advance = 0;
};

// `top` is the height above the baseline, with y up. If SDL_ttf has no metrics to give, the zeros
// stay.
Metrics Measure(TTF_Font* font, char32_t character) {
  Metrics metrics;
  TTF_GlyphMetrics32(font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
  return metrics;
}

float Fraction(int measure) { return static_cast<float>(measure) / kMeasuringSize; }

/// Reduces a glyph that was drawn `factor` times too large, with the pen at `pen`, and crops it to its ink and a
/// transparent border.
Glyph Reduce(const SDL_Surface& large, glm::ivec2 pen, int factor) {
  const auto forEachInked = [&](auto visit) {
    // The shift keeps the numerators positive, so that the divisions round down.
    const int shift = large.w + large.h;
    // With a factor of 4, a pixel one to the left of the pen belongs to reduced pixel -1; dividing
    // -1 by 4 directly would give 0 and fold it into the pixel on the right.
    for (int y = 0; y < large.h; ++y) {
      const Pixel* row = static_cast<const Pixel*>(large.pixels) + y * large.pitch / kBytesPerPixel;
      const int reducedY = (y - pen.y + shift * factor) / factor - shift;
      for (int x = 0; x < large.w; ++x) {
        if (row[x] >> 24) visit(glm::ivec2((x - pen.x + shift * factor) / factor - shift, reducedY), row[x] >> 24);
      }
    }
  };
  glm::ivec2 min(INT32_MAX);
  glm::ivec2 max(INT32_MIN);
  forEachInked([&](glm::ivec2 at, Pixel) {
    // One pixel of border on each side, with `max` just outside: ink in columns 0 to 4 gives -1 to
    // 6, seven columns.
    min = glm::min(min, at - 1);
    max = glm::max(max, at + 2);
  });
  // Nothing was inked, so the bounds still have their starting values and the glyph is a blank.
  if (min.x > max.x) return {};

  Bitmap bitmap(max.x - min.x, max.y - min.y);
  // Here a pixel is a plain sum of alphas, not a colour. With a factor of 4 it reaches at most 16
  // * 255 = 4080, which the next step averages and spreads over all four channels as premultiplied
  // white.
  forEachInked([&](glm::ivec2 at, Pixel alpha) { bitmap.Row(at.y - min.y)[at.x - min.x] += alpha; });
  for (Pixel& pixel : bitmap.pixels) pixel = pixel / (factor * factor) * 0x01010101;
  return {std::make_unique<Texture>(std::move(bitmap)), min};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string decoded;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[at++]);
    // The leading ones give the length: 0 for ASCII, 1 for a stray continuation byte, 2 to 4 for a
    // lead byte, more for bytes that UTF-8 does not use.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7f >> length);
    int read = 1;
    // Stops before a byte that does not continue the sequence, so that it is decoded afresh: E2 82
    // 41 becomes U+FFFD and then "A".
    for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
      character = character << 6 | (text[at++] & 0x3f);
    }
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    // `whole` must come first, since it keeps `length` inside the table. The table rejects
    // characters written longer than needed, such as C0 80 for 0.
    const bool valid = whole && character >= kSmallestOfLength[length] && character <= 0x10ffff && !surrogate;
    decoded += valid ? character : U'\ufffd';
  }
  return decoded;
}

struct Font::Face {
  struct GlyphKey {
    char32_t character;
    int size;
    int phase;
    int outline;
    int oversampling;

    auto operator<=>(const GlyphKey&) const = default;
  };

  char32_t Provided(char32_t character) const {
    return TTF_GlyphIsProvided32(measuring.get(), character) ? character : U'?';
  }

  Glyph Draw(const GlyphKey& key) const {
    TTF_Font* font = drawing.get();
    const char32_t character = Provided(key.character);
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, key.size);
    const Metrics metrics = Measure(font, character);
    // Moving the pen left by the phase moves the ink right by as much: phase 1 at fourfold size is
    // a quarter of a pixel. The metrics must be taken with the outline off, as the outline is
    // added to the pen separately.
    const glm::ivec2 pen(std::max(0, -metrics.left) - key.phase, std::max(TTF_FontAscent(font), metrics.top));
    TTF_SetFontOutline(font, key.outline);
    const Surface large(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    return large ? Reduce(*large, pen + key.outline, key.oversampling) : Glyph{};
  }

  // Must stay at `kMeasuringSize`, by which `Fraction` divides.
  TrueTypeFont measuring;
  TrueTypeFont drawing;
  std::unordered_map<char32_t, float> advances;
  /// Pairs of plain letters, which the texts that a game makes as it goes, such as scores, keep to, have a table of
  /// their own: the map of other pairs then stops growing once the game's own words have been set.
  static constexpr std::size_t kPlain = 128;
  // A kerning of 0 is a valid result, so a separate bit tells whether a pair has been measured.
  std::bitset<kPlain * kPlain> plainKerningKnown;
  std::array<float, kPlain * kPlain> plainKernings{};
  std::unordered_map<std::uint64_t, float> kernings;
  // A map keeps its entries in place, so references from `GlyphAt` survive later insertions.
  std::map<GlyphKey, Glyph> glyphs;
  std::size_t glyphBytes = 0;
};

Font::Font(std::string_view file) : face(std::make_unique<Face>(Face{Open(file), Open(file)})) {}

// Defined here because destroying `face` needs the complete `Face`.
Font::~Font() = default;

Font& Font::Regular() {
  static Font font("Play-Regular.ttf");
  return font;
}

Font& Font::Bold() {
  static Font font("Play-Bold.ttf");
  return font;
}

float Font::CapHeight() const { return Fraction(Measure(face->measuring.get(), U'H').top); }

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = face->advances.try_emplace(character);
  if (isNew) entry->second = Fraction(Measure(face->measuring.get(), face->Provided(character)).advance);
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  const auto measure = [&] { return Fraction(TTF_GetFontKerningSizeGlyphs32(face->measuring.get(), left, right)); };
  if (left < Face::kPlain && right < Face::kPlain) {
    // "A" (65) before "V" (86) is entry 65 * 128 + 86 = 8406.
    const std::size_t pair = left * Face::kPlain + right;
    if (!face->plainKerningKnown.test(pair)) {
      face->plainKernings[pair] = measure();
      face->plainKerningKnown.set(pair);
    }
    return face->plainKernings[pair];
  }
  const auto [entry, isNew] = face->kernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) entry->second = measure();
  return entry->second;
}

float Font::Width(std::u32string_view line) {
  float width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) width += Advance(line[i]) + (i > 0 ? Kerning(line[i - 1], line[i]) : 0);
  return width;
}

const Glyph& Font::GlyphAt(char32_t character, float pixelSize, int phase, float outline) {
  const int oversampling = pixelSize <= kLargestPhasedSize ? kPhases : 1;
  const auto oversampled = [&](float pixels) {
    return pixels > 0 ? std::max(1, static_cast<int>(std::lround(pixels * static_cast<float>(oversampling)))) : 0;
  };
  // A size of 12.6 is drawn at 50 with four phases; a size of 60 is drawn as it is, and its phase
  // becomes 0. A thin outline still gets at least one pixel, so it never turns into the filled
  // glyph.
  const Face::GlyphKey key{character, oversampled(pixelSize), phase % oversampling, oversampled(outline), oversampling};
  const auto [entry, isNew] = face->glyphs.try_emplace(key);
  if (isNew) {
    entry->second = face->Draw(key);
    const Texture* texture = entry->second.texture.get();
    face->glyphBytes += kGlyphOverhead + (texture ? sizeof(Pixel) * texture->Width() * texture->Height() : 0);
  }
  return entry->second;
}

void Font::EndFrame() {
  if (face->glyphBytes <= kGlyphBudget) return;
  // This destroys the textures, to which draw lists hold plain pointers, so no list with glyphs in
  // it may be drawn afterwards.
  face->glyphs.clear();
  face->glyphBytes = 0;
}

}  // namespace ember
