#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace ember {

class DrawList;

/// An SDL window together with the back end that draws in it.
class Display {
 public:
  /// Prefers the GPU. SDL's video must be started.
  static std::unique_ptr<Display> Open(const std::string& title, glm::ivec2 size);
  virtual ~Display() = default;

  virtual SDL_Window* Handle() const = 0;
  /// The whole window in pixels, which on a dense screen is more than its size in the desktop's units.
  virtual glm::ivec2 PixelSize() const = 0;
  /// Shows the list with its top left corner at `origin`, and black around it.
  virtual void Present(const DrawList& list, glm::ivec2 origin) = 0;
  /// The system has thrown away the window's picture, or the device its textures.
  virtual void OnPictureLost() {}
  virtual void OnDeviceLost() {}
};

}  // namespace ember
