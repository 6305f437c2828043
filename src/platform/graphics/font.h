#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/texture.h"

namespace ember {

/// Decodes UTF-8; each malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// The picture of one character at one size.
struct Glyph {
  /// Null for a blank.
  std::unique_ptr<Texture> texture;
  /// From the pen on the baseline to the picture's top left corner, in pixels with y down.
  glm::vec2 offset{};
};

/// The game's typeface. Measures are fractions of the font size, so a layout is the same at every resolution.
class Font {
 public:
  /// Small glyphs are drawn for this many places between two pixels, which keeps their spacing even.
  static constexpr int kPhases = 4;
  /// Above this size in pixels a glyph has only phase 0.
  static constexpr float kLargestPhasedSize = 48;

  static Font& Regular();
  static Font& Bold();
  ~Font();

  /// The height of a capital, by which a label is centred to the eye.
  float CapHeight() const;
  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);
  /// The width of one line, kerning included.
  float Width(std::u32string_view line);

  /// The glyph at a font size in pixels, moved right by `phase` / `kPhases` of a pixel; with an `outline` in pixels,
  /// the stroke round it instead. Valid until `EndFrame`.
  const Glyph& GlyphAt(char32_t character, float pixelSize, int phase, float outline);
  /// Forgets the glyph pictures if they have grown too many.
  void EndFrame();

 private:
  explicit Font(std::string_view file);

  struct Face;
  std::unique_ptr<Face> face;
};

}  // namespace ember
