/*
 * Draws a list into a bitmap on the processor, four pixels at a time. Each shape is plain, upright
 * or slanted, and each of these ways prepares a row of source pixels that `Blend` then tints and
 * lays over the target. Upright pictures take a shorter path, since their columns map to the same
 * texels in every row. The row buffers are members reused from shape to shape, so one rasterizer
 * must not draw on two threads at once.
 */
#include "platform/graphics/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "platform/graphics/pixel_lanes.h"
#include "platform/graphics/texture.h"

namespace ember {
namespace {

constexpr Pixel kWhite = 0xffffffff;
/// Room behind a row, so that its last pixels can be handled as a whole group.
constexpr int kSlack = 2 * kLanes;

/// In 256ths of a pixel. Dropping the rounding errors makes two shapes with a common edge neither overlap nor leave
/// a gap.
int Subpixels(float coordinate) { return static_cast<int>(coordinate * 256 + std::copysign(0.5F, coordinate)); }

// Corners that two shapes share snap to the same point, so both compute the same edge from it.
glm::vec2 Snapped(glm::vec2 point) { return glm::vec2(Subpixels(point.x), Subpixels(point.y)) / 256.0F; }

/// The first pixel whose centre is at or after a coordinate.
int FirstPixel(float coordinate) { return (Subpixels(coordinate) + 127) >> 8; }

/// The pixels that a shape's bounding box covers inside its clip.
PixelRect Cover(const DrawShape& shape, const Bitmap& target) {
  // Clamping to the target is what keeps the later writes inside the bitmap. The result can be
  // empty, with `right` at or before `left`.
  glm::vec2 min = shape.corners[0];
  glm::vec2 max = min;
  for (int i = 1; i < shape.cornerCount; ++i) {
    min = glm::min(min, shape.corners[i]);
    max = glm::max(max, shape.corners[i]);
  }
  return {std::max({FirstPixel(min.x), shape.clip.left, 0}), std::max({FirstPixel(min.y), shape.clip.top, 0}),
          std::min({FirstPixel(max.x), shape.clip.right, target.width}),
          std::min({FirstPixel(max.y), shape.clip.bottom, target.height})};
}

/// Calls `row(y, left, count)` for each row of pixels inside a shape.
template <class Row>
void ForEachRow(const DrawShape& shape, const Bitmap& target, Row row) {
  struct Edge {
    glm::vec2 top;
    float bottom;
    float slope;
  };
  // Level edges, and the fourth edge of a triangle, stay all zero. They are never crossed, because
  // the centre of even the first row is at 0.5.
  std::array<Edge, 4> edges{};
  for (int i = 0; i < shape.cornerCount; ++i) {
    glm::vec2 top = Snapped(shape.corners[i]);
    glm::vec2 bottom = Snapped(shape.corners[(i + 1) % shape.cornerCount]);
    // Always running down makes a shared edge give the same crossings whichever way round each
    // shape lists it.
    if (top.y > bottom.y) std::swap(top, bottom);
    if (top.y < bottom.y) edges[i] = {top, bottom.y, (bottom.x - top.x) / (bottom.y - top.y)};
  }

  const PixelRect cover = Cover(shape, target);
  for (int y = cover.top; y < cover.bottom; ++y) {
    const float centre = static_cast<float>(y) + 0.5F;
    // The shape is convex, so the smallest and largest crossing bound its one run of pixels.
    // Without a crossing, `min` stays above `max` and the row is skipped.
    float min = std::numeric_limits<float>::max();
    float max = -min;
    for (const Edge& edge : edges) {
      if (centre < edge.top.y || centre > edge.bottom) continue;
      const float x = edge.top.x + (centre - edge.top.y) * edge.slope;
      min = std::min(min, x);
      max = std::max(max, x);
    }
    if (min >= max) continue;
    // A centre exactly on an edge belongs to the shape on its right: at 2.5 `FirstPixel` gives 2,
    // which is the first pixel of one shape and lies just outside the other.
    const int left = std::max(FirstPixel(min), cover.left);
    const int right = std::min(FirstPixel(max), cover.right);
    if (left < right) row(y, left, right - left);
  }
}

// Reads the source in whole groups, so it needs up to three readable pixels behind `count`. The
// target is neither read nor written past `count`.
template <class Shade>
void BlendRow(const Pixel* source, Pixel* target, int count, Shade shade) {
  int x = 0;
  for (; x + kLanes <= count; x += kLanes) {
    const PixelLanes pixels = LoadLanes(source + x);
    // A source of zeros leaves the target as it is under every shade used here, so transparent
    // stretches cost little.
    if (!AllZero(pixels)) StoreLanes(target + x, shade(pixels, LoadLanes(target + x)));
  }
  if (x == count) return;
  const int last = count - 1;
  // With three pixels left these are `x`, `x + 1` and `last`; with fewer, the indices repeat the
  // last pixel instead of running past the row.
  const PixelLanes under = {target[x], target[std::min(x + 1, last)], target[last], 0};
  const PixelLanes blended = shade(LoadLanes(source + x), under);
  for (int lane = 0; x + lane < count; ++lane) target[x + lane] = blended[lane];
}

void Blend(const DrawShape& shape, const Pixel* source, Pixel* target, int count) {
  const PixelLanes tint = PixelLanes{} + shape.tint;
  // Comes before the tests of the tint, since a silhouette has to replace the colours even when
  // the tint is white. The two cases after it are shortcuts: white changes nothing, and with an
  // alpha of 0 nothing underneath is dimmed.
  if (shape.silhouette) {
    BlendRow(source, target, count, [=](PixelLanes pixels, PixelLanes under) {
      return Over(Modulate((pixels >> 24) * 0x01010101, tint), under);
    });
  } else if (shape.tint == kWhite) {
    BlendRow(source, target, count, [](PixelLanes pixels, PixelLanes under) { return Over(pixels, under); });
  } else if (shape.tint >> 24 == 0) {
    BlendRow(source, target, count,
             [=](PixelLanes pixels, PixelLanes under) { return AddSaturated(Modulate(pixels, tint), under); });
  } else {
    BlendRow(source, target, count,
             [=](PixelLanes pixels, PixelLanes under) { return Over(Modulate(pixels, tint), under); });
  }
}

/// A texel coordinate in 256ths, kept between the centres of the first and the last texel.
int Fixed(float texel, int size) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, and lround is a call.
  return static_cast<int>(std::clamp(texel, 0.0F, static_cast<float>(size - 1)) * 256 + 0.5F);
}

// Must agree with the version for single values. Adding 0.5 and cutting off rounds to nearest
// because nothing is negative by then: in a row of 64 texels, 3.25 becomes 832 and 70 becomes 63 *
// 256.
IntLanes Fixed(FloatLanes texels, int size) {
  const FloatLanes last = FloatLanes{} + static_cast<float>(size - 1);
  texels = texels > 0 ? texels : FloatLanes{};
  return __builtin_convertvector((texels < last ? texels : last) * 256 + 0.5F, IntLanes);
}

PixelLanes Gather(const Pixel* pixels, IntLanes at) {
  return PixelLanes{pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[3]]};
}

// `weight` is the share of `lower` out of 256. The last few pixels go one by one, because a whole
// group could read past the end of the bitmap.
void MixRows(const Pixel* upper, const Pixel* lower, int weight, int begin, int end, Pixel* out) {
  const ChannelLanes weights = ChannelLanes{} + static_cast<std::uint16_t>(weight);
  int x = begin;
  for (; x + kLanes <= end; x += kLanes) StoreLanes(out + x, Mix(LoadLanes(upper + x), LoadLanes(lower + x), weights));
  for (; x < end; ++x) out[x] = Mix(PixelLanes{upper[x]}, PixelLanes{lower[x]}, weights)[0];
}

TextureLevel::Span Union(TextureLevel::Span a, TextureLevel::Span b) {
  // An empty span has to be left out, or its position would widen the result: 0 to 0 joined with 5
  // to 9 must stay 5 to 9.
  if (a.begin == a.end) return b;
  if (b.begin == b.end) return a;
  return {std::min(a.begin, b.begin), std::max(a.end, b.end)};
}

}  // namespace

/// From a pixel to its place in a texture, where whole numbers are the centres of texels.
struct Rasterizer::TexelMap {
  TexelMap(const DrawShape& shape, const Bitmap& texels) : corner(shape.corners[0]) {
    const int last = shape.cornerCount - 1;
    const glm::vec2 size(texels.width, texels.height);
    const glm::vec2 sideA = shape.corners[1] - corner;
    const glm::vec2 sideB = shape.corners[last] - corner;
    const glm::vec2 texelsA = (shape.uvs[1] - shape.uvs[0]) * size;
    const glm::vec2 texelsB = (shape.uvs[last] - shape.uvs[0]) * size;
    // Twice the area of the triangle between the two sides, with a sign. At 0 the sides lie on one
    // line and the map cannot be solved, so `Draw` leaves the shape out.
    area = sideA.x * sideB.y - sideA.y * sideB.x;
    if (area == 0) return;
    // Solves for the texel step that one pixel to the right makes. 64 texels over 32 upright
    // pixels give 2.
    perColumn = (texelsA * sideB.y - texelsB * sideA.y) / area;
    perRow = (texelsB * sideA.x - texelsA * sideB.x) / area;
    // Half a texel is taken off because whole numbers mean centres. In the example above, the
    // first pixel lands at -0.5 + 2 * 0.5 = 0.5, midway between texels 0 and 1.
    atCorner = shape.uvs[0] * size - 0.5F;
    // Columns then move only through u and rows only through v. A picture turned by a quarter
    // fails this and is drawn as slanted.
    upright = shape.cornerCount == 4 && sideA.y == 0 && sideB.x == 0 && perColumn.y == 0 && perRow.x == 0;
  }

  glm::vec2 At(int x, int y) const {
    const glm::vec2 offset = glm::vec2(x, y) + 0.5F - corner;
    return atCorner + perColumn * offset.x + perRow * offset.y;
  }

  glm::vec2 corner;
  glm::vec2 atCorner{};
  glm::vec2 perColumn{};
  glm::vec2 perRow{};
  float area = 0;
  bool upright = false;
};

void Rasterizer::Draw(const DrawList& list, Bitmap& target) {
  list.LoadTextures();
  target.Reset(list.Width(), list.Height(), list.Background());
  // No row is longer than the target is wide, so this size serves every shape.
  samples.resize(target.width + kSlack);
  columns.resize(samples.size());
  columnWeights.resize(samples.size());

  for (const DrawShape& shape : list.Shapes()) {
    if (!shape.texture) {
      DrawPlain(shape, target);
      continue;
    }
    const TextureLevel& level = shape.texture->Level(shape.level);
    const TexelMap map(shape, level.bitmap);
    if (map.upright) {
      DrawUpright(shape, level, map, target);
    } else if (map.area != 0) {
      DrawSlanted(shape, level, map, target);
    }
  }
}

void Rasterizer::DrawPlain(const DrawShape& shape, Bitmap& target) {
  // White times the tint is the tint, so plain shapes can share `Blend`. The fill is repeated
  // because textured shapes overwrite the buffer.
  std::ranges::fill(samples, kWhite);
  ForEachRow(shape, target,
             [&](int y, int left, int count) { Blend(shape, samples.data(), target.Row(y) + left, count); });
}

void Rasterizer::DrawUpright(const DrawShape& shape, const TextureLevel& level, const TexelMap& map, Bitmap& target) {
  const PixelRect cover = Cover(shape, target);
  const int count = cover.right - cover.left;
  if (count <= 0) return;
  const Bitmap& texels = level.bitmap;
  if (std::ssize(texelRow) < texels.width + kSlack) texelRow.resize(texels.width + kSlack);

  bool oneToOne = true;
  // The last column is repeated behind the row, so that `SampleColumns` finds valid entries when
  // its last group runs over.
  for (int x = 0; x < count + kLanes; ++x) {
    const int u = Fixed(map.At(cover.left + std::min(x, count - 1), cover.top).x, texels.width);
    columns[x] = u >> 8;
    // The same weight goes into both 16-bit halves, one for each channel: 64 becomes 0x00400040.
    columnWeights[x] = (u & 255) * 0x10001;
    // Stays true while the columns hit consecutive texels exactly at their centres; the mixed row
    // can then be blended without sampling.
    oneToOne = oneToOne && (x >= count || u == (columns[0] + x) << 8);
  }
  const bool mirrored = map.perColumn.x < 0;
  // The columns rise, or fall when mirrored, so a binary search finds where they pass a texel.
  const auto firstColumnPast = [&](int texel) {
    const auto before = [&](int column) { return (column < texel) != mirrored; };
    return static_cast<int>(std::partition_point(columns.begin(), columns.begin() + count, before) - columns.begin());
  };

  for (int y = cover.top; y < cover.bottom; ++y) {
    const int v = Fixed(map.At(cover.left, y).y, texels.height);
    const int upper = v >> 8;
    const int lower = std::min(upper + 1, texels.height - 1);
    const TextureLevel::Span ink = Union(level.spans[upper], level.spans[lower]);
    if (ink.begin == ink.end) continue;
    // Starts one texel before the ink, since that texel mixes with its right neighbour. For ink
    // from 10 up to 20 the columns at texels 9 to 19 are kept, mirrored or not.
    const int begin = firstColumnPast(mirrored ? ink.end : ink.begin - 1);
    const int end = firstColumnPast(mirrored ? ink.begin - 1 : ink.end);
    if (begin >= end) continue;

    const auto [firstTexel, lastTexel] = std::minmax(columns[begin], columns[end - 1]);
    // One texel beyond the last is needed as its right neighbour. At the end of the picture there
    // is none; the slack is read instead, with a weight of 0.
    MixRows(texels.Row(upper), texels.Row(lower), v & 255, firstTexel, std::min(lastTexel + 2, texels.width),
            texelRow.data());
    if (!oneToOne) SampleColumns(begin, end);
    Blend(shape, oneToOne ? &texelRow[firstTexel] : &samples[begin], target.Row(y) + cover.left + begin, end - begin);
  }
}

void Rasterizer::SampleColumns(int begin, int end) {
  // A texel and its right neighbour come in one load.
  using Pairs = std::uint64_t __attribute__((vector_size(16)));
  const Pixel* row = texelRow.data();
  const std::int32_t* at = columns.data();
  const std::uint32_t* weights = columnWeights.data();
  Pixel* out = samples.data();
  const auto pair = [&](int x) {
    std::uint64_t both = 0;
    std::memcpy(&both, row + at[x], sizeof both);
    return both;
  };
  // May write up to three samples past `end`, which the slack takes in and `Blend` does not use.
  for (int x = begin; x < end; x += kLanes) {
    const auto first = PixelLanes(Pairs{pair(x), pair(x + 1)});
    const auto second = PixelLanes(Pairs{pair(x + 2), pair(x + 3)});
    // The even places hold the left texels of the four pairs and the odd ones their right
    // neighbours.
    StoreLanes(out + x, Mix(__builtin_shufflevector(first, second, 0, 2, 4, 6),
                            __builtin_shufflevector(first, second, 1, 3, 5, 7), ChannelLanes(LoadLanes(weights + x))));
  }
}

// Mixes four texels for each pixel, first across and then down. Positions are clamped by `Fixed`,
// so the spare lanes of a last group also read inside the texture.
void Rasterizer::DrawSlanted(const DrawShape& shape, const TextureLevel& level, const TexelMap& map, Bitmap& target) {
  const int width = level.bitmap.width;
  const int height = level.bitmap.height;
  const Pixel* texels = level.bitmap.pixels.data();
  const glm::vec2 step = map.perColumn;
  Pixel* out = samples.data();
  ForEachRow(shape, target, [&](int y, int left, int count) {
    const glm::vec2 start = map.At(left, y);
    FloatLanes steps = {0, 1, 2, 3};
    for (int x = 0; x < count; x += kLanes, steps += kLanes) {
      const IntLanes u = Fixed(start.x + steps * step.x, width);
      const IntLanes v = Fixed(start.y + steps * step.y, height);
      // A neighbour that has no share is not read, which keeps the last column and row inside the texture.
      const IntLanes toRight = ((u & 255) != 0) & 1;
      // With a width of 64, u = 5.25 and v = 2.5 give `upper` 2 * 64 + 5 = 133 and `lower` 197;
      // the neighbours are 134 and 198, and the weights 64 and 128.
      const IntLanes upper = (v >> 8) * width + (u >> 8);
      const IntLanes lower = upper + (((v & 255) != 0) & width);
      const ChannelLanes across = BothChannels(PixelLanes(u & 255));
      StoreLanes(out + x, Mix(Mix(Gather(texels, upper), Gather(texels, upper + toRight), across),
                              Mix(Gather(texels, lower), Gather(texels, lower + toRight), across),
                              BothChannels(PixelLanes(v & 255))));
    }
    Blend(shape, out, target.Row(y) + left, count);
  });
}

}  // namespace ember
