/*
 * Shows an SDL error box that belongs to no window, and only logs a warning when that fails.
 */
#include "platform/window/error_box.h"

#include <SDL2/SDL.h>

#include "platform/log.h"

namespace ember {

void ShowErrorBox(const std::string& title, const std::string& message) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
    Log::Warning("Cannot show a message box: {}", SDL_GetError());
  }
}

}  // namespace ember
