#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/sdl_surface.h"

namespace ember {

using SdlRenderer = std::unique_ptr<SDL_Renderer, FreedBy<SDL_DestroyRenderer>>;

/// Draws through SDL's renderer. Neighbouring shapes with the same texture and clip go in one call, whether they
/// cover or add light: with premultiplied colour both are the same blend.
class GpuRenderer {
 public:
  explicit GpuRenderer(SdlRenderer renderer);

  /// Whether a renderer can blend premultiplied colour.
  static bool Supports(SDL_Renderer* renderer);

  /// Draws the list with its top left corner at `origin`, and black around it.
  void Draw(const DrawList& list, glm::ivec2 origin);
  void Present();
  /// For when the device has lost its textures.
  void ForgetTextures() { uploads.clear(); }

 private:
  struct Upload {
    std::unique_ptr<SDL_Texture, FreedBy<SDL_DestroyTexture>> texture;
    std::uint64_t levelId = 0;
    std::uint64_t lastDrawn = 0;
  };

  SDL_Texture* Uploaded(const DrawShape& shape);
  void Append(const DrawShape& shape);
  void Flush(const DrawShape& like);

  SdlRenderer renderer;
  /// By texture, level and whether it is the silhouette.
  std::map<std::tuple<const Texture*, int, bool>, Upload> uploads;
  std::vector<SDL_Vertex> vertices;
  std::uint64_t frame = 0;
};

}  // namespace ember
