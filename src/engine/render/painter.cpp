/*
 * Turns boxes, repeated textures, triangles and text into shapes of a draw list. Text and tiles
 * are broken up into quads, and all shapes pass through one last step that turns y upside down,
 * sets the current clip and works out the tint. Clips nest on a stack, each cut down to the one
 * around it.
 */
#include "engine/render/painter.h"

#include <glm/common.hpp>

#include "platform/graphics/font.h"

namespace ember {
namespace {

/// More tiles than this along one side are too small to see, and are taken for a mistake.
constexpr float kMaxTiles = 256;
// In pixels. Larger text stretches glyphs of this size.
constexpr float kLargestGlyph = 400;

/// Text that grows or shrinks borrows the glyphs of a near size instead of having new ones drawn in every frame.
float GlyphSizeNear(float pixelSize) {
  // The step widens with the size, so the error stays small in proportion: 30.4 becomes 30, 101
  // becomes 100, and 500 rounds to 496 and is then held at 400.
  const float step = pixelSize < 24 ? 0.5F : pixelSize < 64 ? 1 : pixelSize < 160 ? 4 : 16;
  return std::clamp(std::round(pixelSize / step) * step, 1.0F, kLargestGlyph);
}

}  // namespace

// The channels come out multiplied by alpha: (1, 0.5, 0) at alpha 0.5 gives 0x80804000. Values
// outside 0 to 1 are clamped first, so no channel spills into its neighbour.
Pixel ToPixel(Color color) {
  const float alpha = Clamp01(color.a);
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, and lround is a call.
  const auto byte = [&](float value) { return static_cast<Pixel>(Clamp01(value) * alpha * 255 + 0.5F); };
  return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Painter::Painter(DrawList& list) : list(list), clip{0, 0, list.Width(), list.Height()} {}

void Painter::Quad(const Texture* texture, const Affine& toScreen, const Box& box, const Paint& paint, const Box& uv) {
  // Corners and uvs go round in the same order from the bottom left; if the two differed, the
  // texture would be twisted.
  DrawShape shape{.corners = {toScreen.MapPoint(box.min), toScreen.MapPoint({box.max.x, box.min.y}),
                              toScreen.MapPoint(box.max), toScreen.MapPoint({box.min.x, box.max.y})},
                  .uvs = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}},
                  .texture = texture};
  Add(shape, paint);
}

void Painter::Tiles(const Texture* texture, const Affine& toScreen, const Box& box, const Paint& paint, const Box& uv) {
  const Vec2 span = uv.Size();
  // Put as a negated test so that NaN, which fails each comparison, is turned away too.
  if (!(span.x > 0 && span.y > 0 && span.x <= kMaxTiles && span.y <= kMaxTiles)) return;
  // Whole repeats make no difference, so only the fraction of the start is kept. A uv from 2.25 to
  // 3.75 becomes 0.25 to 1.75: two tiles, the first showing 0.25 to 1 and the second 0 to 0.75.
  const Vec2 start = glm::fract(uv.min);
  const Vec2 end = start + span;
  const auto place = [&](Vec2 at) { return box.min + box.Size() * ((at - start) / span); };
  const glm::ivec2 count = glm::ceil(end);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 tile(column, row);
      const Box part{glm::max(tile, start), glm::min(tile + 1.0F, end)};
      Quad(texture, toScreen, {place(part.min), place(part.max)}, paint, {part.min - tile, part.max - tile});
    }
  }
}

void Painter::Triangle(const Texture* texture, Corner a, Corner b, Corner c, const Paint& paint) {
  DrawShape shape{.corners = {a.at, b.at, c.at}, .uvs = {a.uv, b.uv, c.uv}, .cornerCount = 3, .texture = texture};
  Add(shape, paint);
}

void Painter::Text(Font& font, std::u32string_view line, float fontSize, const Affine& toScreen, Vec2 pen, Color color,
                   float outline) {
  // Screen pixels for one unit of text, measured along the letters' height.
  const float scale = glm::length(toScreen.yAxis);
  if (!(scale * fontSize >= 1) || color.a <= 0) return;
  const float glyphSize = GlyphSizeNear(scale * fontSize);
  // Only upright text, scaled alike both ways to within a hundredth, may snap to whole pixels;
  // turned or stretched text keeps its exact place.
  const bool onPixelGrid = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 && toScreen.yAxis.y > 0 &&
                           std::abs(toScreen.xAxis.x - scale) < scale / 100 && glyphSize <= Font::kLargestPhasedSize;
  const float unitsPerTexel = fontSize / glyphSize;

  for (std::size_t i = 0; i < line.size(); ++i) {
    // Moves the pen before anything below can skip the glyph, so that a skipped one still takes up
    // its room.
    if (i > 0) pen.x += (font.Advance(line[i - 1]) + font.Kerning(line[i - 1], line[i])) * fontSize;
    Affine place{toScreen.xAxis * unitsPerTexel, toScreen.yAxis * unitsPerTexel, toScreen.MapPoint(pen)};
    if (!Box::Around(ScreenSize() / 2.0F, ScreenSize() + 4 * scale * fontSize).Contains(place.origin)) continue;
    int phase = 0;
    if (onPixelGrid) {
      // The fraction of x goes into the choice of glyph and the whole part into its place. With
      // four phases, 10.3 would round to 10.25: phase 1, placed at 10.
      const float x = std::round(place.origin.x * Font::kPhases) / Font::kPhases;
      phase = static_cast<int>(glm::fract(x) * Font::kPhases);
      place = {.origin = {std::floor(x), std::round(place.origin.y)}};
    }
    const Glyph& glyph = font.GlyphAt(line[i], glyphSize, phase, outline / unitsPerTexel);
    if (!glyph.texture) continue;
    const Vec2 size(glyph.texture->Width(), glyph.texture->Height());
    // The glyph's offset counts downwards to its top edge: with offset -20 and height 25 the
    // bottom lies at -5, below the baseline.
    const Vec2 bottomLeft(glyph.offset.x, -glyph.offset.y - size.y);
    Quad(glyph.texture.get(), place, {bottomLeft, bottomLeft + size}, {color});
  }
}

void Painter::PushClip(const Box& box) {
  outerClips.push_back(clip);
  // Clamped while still a float, since a huge value does not fit an integer. The clip counts from
  // the top: on a screen 600 high, a box from y 100 to 250 gives top 350 and bottom 500.
  const glm::ivec2 min = glm::round(glm::clamp(box.min, Vec2{}, ScreenSize()));
  const glm::ivec2 max = glm::round(glm::clamp(box.max, Vec2{}, ScreenSize()));
  clip = {std::max(clip.left, min.x), std::max(clip.top, list.Height() - max.y), std::min(clip.right, max.x),
          std::min(clip.bottom, list.Height() - min.y)};
}

void Painter::PopClip() {
  // Without a matching push the index wraps round, and `at` throws.
  clip = outerClips.at(outerClips.size() - 1);
  outerClips.pop_back();
}

// Flips the shape in place, so a shape may pass through here only once. That is why the flash
// below goes straight to the list.
void Painter::Add(DrawShape& shape, const Paint& paint) {
  for (Vec2& corner : shape.corners) corner.y = ScreenSize().y - corner.y;
  for (Vec2& uv : shape.uvs) uv.y = 1 - uv.y;
  shape.clip = clip;
  // The colour is already multiplied by alpha, so with the alpha byte cleared it still gives light
  // but covers nothing.
  const Pixel channels = paint.additive ? 0x00ffffff : 0xffffffff;
  shape.tint = ToPixel(paint.color) & channels;
  list.Add(shape);
  if (paint.flash <= 0) return;
  shape.silhouette = true;
  // A flash of 0.5 on a paint with alpha 0.8 lays white over it at 0.4, so a fading shape's flash
  // fades with it.
  shape.tint = ToPixel(Color{}.WithAlpha(paint.flash * paint.color.a)) & channels;
  list.Add(shape);
}

}  // namespace ember
