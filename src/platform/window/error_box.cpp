#include "platform/window/error_box.h"

#include <SDL2/SDL.h>

namespace ember {

void ShowErrorBox(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace ember
