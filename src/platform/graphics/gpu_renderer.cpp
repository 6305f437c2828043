/*
 * Draws a list through SDL by turning shapes into triangles and sending each run of compatible
 * neighbours in one call. Texture levels are uploaded when first drawn and kept by texture, level
 * and silhouette, until they have gone undrawn for a number of presented frames. Shapes are not
 * reordered, since later ones must cover earlier ones.
 */
#include "platform/graphics/gpu_renderer.h"

#include <glm/common.hpp>

#include "platform/graphics/texture.h"

namespace ember {
namespace {

// Counted in calls of `Present`: about ten seconds at 60 frames a second.
constexpr std::uint64_t kFramesUntilEviction = 600;

// The result is source + target * (1 - source alpha). The source is not multiplied by its alpha
// again, and an alpha of 0 leaves the target whole, so the colour is added.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdl(Pixel pixel) {
  const auto byte = [&](int shift) { return static_cast<Uint8>(pixel >> shift); };
  return {byte(16), byte(8), byte(0), byte(24)};
}

// The tint may differ within a batch because it travels with each vertex. Anything else that
// `Flush` takes from its one shape has to be compared here.
bool SameBatch(const DrawShape& a, const DrawShape& b) {
  return a.texture == b.texture && a.level == b.level && a.silhouette == b.silhouette && a.clip == b.clip;
}

Bitmap Silhouette(Bitmap bitmap) {
  for (Pixel& pixel : bitmap.pixels) pixel = (pixel >> 24) * 0x01010101;
  return bitmap;
}

}  // namespace

// `uploads` is declared after `renderer` and so destroyed before it, as the textures belong to the
// renderer.
GpuRenderer::GpuRenderer(SdlRenderer renderer) : renderer(std::move(renderer)) {}

bool GpuRenderer::Supports(SDL_Renderer* renderer) {
  return SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0;
}

void GpuRenderer::Draw(const DrawList& list, glm::ivec2 origin) {
  list.LoadTextures();
  // Applies to the background and to shapes without a texture; textures carry a blend mode of
  // their own.
  SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend());
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());

  const SDL_Rect viewport{origin.x, origin.y, list.Width(), list.Height()};
  // Clearing ignores the viewport and blackens the whole window. From here on, shapes and clips
  // are relative to `origin`, so neither needs it added.
  SDL_RenderSetViewport(renderer.get(), &viewport);
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  const SDL_Color background = ToSdl(list.Background());
  SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
  SDL_RenderFillRect(renderer.get(), nullptr);

  const std::vector<DrawShape>& shapes = list.Shapes();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    Append(shapes[i]);
    if (i + 1 == shapes.size() || !SameBatch(shapes[i], shapes[i + 1])) Flush(shapes[i]);
  }
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  SDL_RenderSetViewport(renderer.get(), nullptr);
}

void GpuRenderer::Append(const DrawShape& shape) {
  // A fan round corner 0: four corners give the triangles 0, 1, 2 and 0, 2, 3.
  for (int last = 2; last < shape.cornerCount; ++last) {
    for (const int corner : {0, last - 1, last}) {
      const glm::vec2 at = shape.corners[corner];
      // SDL refuses coordinates outside 0 to 1, and one of them would cost the whole batch.
      const glm::vec2 uv = glm::clamp(shape.uvs[corner], 0.0F, 1.0F);
      vertices.push_back({{at.x, at.y}, ToSdl(shape.tint), {uv.x, uv.y}});
    }
  }
}

void GpuRenderer::Flush(const DrawShape& like) {
  const SDL_Rect clip{like.clip.left, like.clip.top, like.clip.right - like.clip.left,
                      like.clip.bottom - like.clip.top};
  SDL_RenderSetClipRect(renderer.get(), &clip);
  SDL_RenderGeometry(renderer.get(), like.texture ? Uploaded(like) : nullptr, vertices.data(),
                     static_cast<int>(vertices.size()), nullptr, 0);
  vertices.clear();
}

SDL_Texture* GpuRenderer::Uploaded(const DrawShape& shape) {
  const TextureLevel& level = shape.texture->Level(shape.level);
  Upload& upload = uploads[{shape.texture, shape.level, shape.silhouette}];
  // Set before the early return, so that a texture in steady use is not evicted.
  upload.lastDrawn = frame;
  // A level whose content has been replaced shows by its id, although the key is the same.
  if (upload.levelId == level.id) return upload.texture.get();

  const Bitmap silhouette = shape.silhouette ? Silhouette(level.bitmap) : Bitmap();
  const Bitmap& bitmap = shape.silhouette ? silhouette : level.bitmap;
  SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height);
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
  SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  upload.texture.reset(texture);
  upload.levelId = level.id;
  return texture;
}

void GpuRenderer::Present() {
  SDL_RenderPresent(renderer.get());
  ++frame;
  std::erase_if(uploads, [&](const auto& entry) { return entry.second.lastDrawn + kFramesUntilEviction < frame; });
}

}  // namespace ember
