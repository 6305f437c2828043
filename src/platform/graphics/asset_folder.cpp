/*
 * Works out the assets path on the first call and keeps it.
 */
#include "platform/graphics/asset_folder.h"

#include "platform/graphics/sdl_surface.h"

namespace ember {

const std::string& AssetFolder() {
  static const std::string folder = [] {
    const std::unique_ptr<char, FreedBy<SDL_free>> base(SDL_GetBasePath());
    // On null, the path is relative to the working directory.
    return std::string(base ? base.get() : "./") + "assets/";
  }();
  return folder;
}

}  // namespace ember
