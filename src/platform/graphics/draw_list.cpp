/*
 * Collects the shapes of a frame, drops those that cannot show, and picks for each textured one
 * the texture level to draw it from. Before drawing, a back end has the missing levels decoded on
 * a few threads. The level and revision are stored in the shape, so they take part when two lists
 * are compared.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <map>
#include <thread>

#include "platform/graphics/texture.h"

namespace ember {
namespace {

/// Filtering between four texels stays smooth up to about this many texels to a pixel.
constexpr float kMaxTexelsPerPixel = 1.75F;
/// Beyond this a coordinate is a mistake, and too coarse to rasterise.
constexpr float kMaxCoordinate = 1e6F;
// Counts the calling thread, which decodes too.
constexpr std::size_t kDecoders = 4;

bool IsOnTarget(const DrawShape& shape) {
  glm::vec2 min = shape.corners[0];
  glm::vec2 max = min;
  for (int i = 0; i < shape.cornerCount; ++i) {
    const glm::vec2 corner = shape.corners[i];
    // Written as a negated "less than" so that NaN, for which every comparison is false, is
    // rejected as well.
    if (!(std::abs(corner.x) < kMaxCoordinate && std::abs(corner.y) < kMaxCoordinate)) return false;
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  min = glm::max(min, glm::vec2(shape.clip.left, shape.clip.top));
  max = glm::min(max, glm::vec2(shape.clip.right, shape.clip.bottom));
  return min.x < max.x && min.y < max.y;
}

/// Goes by the side that is reduced least, so that a stretched picture stays sharp.
int LevelFor(const DrawShape& shape) {
  const glm::vec2 size(shape.texture->Width(), shape.texture->Height());
  const auto density = [&](int corner) {
    return glm::length((shape.uvs[corner] - shape.uvs[0]) * size) /
           std::max(glm::length(shape.corners[corner] - shape.corners[0]), 1e-3F);
  };
  // Corner 1 and the last corner are the two neighbours of corner 0, so these are the two sides. A
  // side of 1024 texels over 200 pixels has 5.12 texels to a pixel; halving gives 2.56, then 1.28,
  // so the level is 2 if the texture has that many.
  float texelsPerPixel = std::min(density(1), density(shape.cornerCount - 1));
  int level = 0;
  for (; texelsPerPixel > kMaxTexelsPerPixel && level + 1 < Texture::kLevels; texelsPerPixel /= 2) ++level;
  return level;
}

}  // namespace

void DrawList::Begin(int targetWidth, int targetHeight, Pixel clearColor) {
  width = targetWidth;
  height = targetHeight;
  background = clearColor;
  shapes.clear();
}

void DrawList::Add(const DrawShape& shape) {
  if (shape.tint == 0 || !IsOnTarget(shape)) return;
  shapes.push_back(shape);
  if (!shape.texture) return;
  shape.texture->MarkDrawn();
  shapes.back().level = LevelFor(shape);
  // A texture whose revision has changed makes this list differ from the previous one, even when
  // the shapes are the same.
  shapes.back().revision = shape.texture->Revision();
}

void DrawList::LoadTextures() const {
  std::map<const Texture*, int> finestLevels;
  for (const DrawShape& shape : shapes) {
    if (!shape.texture || shape.texture->Name().empty() || shape.texture->HasLevel(shape.level)) continue;
    // With one entry for each texture, no two threads here work on the same one. If levels 0 and 2
    // are both missing, level 0 is asked for.
    int& level = finestLevels.try_emplace(shape.texture, shape.level).first->second;
    level = std::min(level, shape.level);
  }
  if (finestLevels.empty()) return;

  const std::vector<std::pair<const Texture*, int>> missing(finestLevels.begin(), finestLevels.end());
  std::atomic<std::size_t> next = 0;
  const auto decode = [&] {
    for (std::size_t i = next++; i < missing.size(); i = next++) missing[i].first->Level(missing[i].second);
  };
  // Declared after `missing` and `next`, because the threads use both and are joined when this
  // vector is destroyed. Three missing pictures start two threads, and the caller is the third.
  std::vector<std::jthread> decoders;
  while (decoders.size() + 1 < std::min(kDecoders, missing.size())) decoders.emplace_back(decode);
  decode();
}

}  // namespace ember
