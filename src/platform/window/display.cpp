/*
 * Opens a window behind one of two displays: one hands draw lists to SDL's accelerated renderer,
 * the other rasterizes them on the processor and copies the picture to the window's surface.
 * Display::Open tries the first and, when OpenOnGpu returns null, falls back to the second with a
 * new window. Each display owns its window.
 */
#include "platform/window/display.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/graphics/gpu_renderer.h"
#include "platform/graphics/rasterizer.h"

namespace ember {
namespace {

using SdlWindow = std::unique_ptr<SDL_Window, FreedBy<SDL_DestroyWindow>>;

// Hidden, so that a window that OpenOnGpu gives up is not seen.
SdlWindow CreateWindow(const std::string& title, glm::ivec2 size, Uint32 flags) {
  return SdlWindow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
}

class GpuDisplay : public Display {
 public:
  GpuDisplay(SdlWindow window, SdlRenderer renderer) : window(std::move(window)), renderer(std::move(renderer)) {}

  SDL_Window* Handle() const override { return window.get(); }
  glm::ivec2 PixelSize() const override {
    glm::ivec2 size{};
    SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
    return size;
  }
  void Present(const DrawList& list, glm::ivec2 origin) override {
    renderer.Draw(list, origin);
    renderer.Present();
  }
  void OnDeviceLost() override { renderer.ForgetTextures(); }

 private:
  // Declared before the renderer, so that it is destroyed after it.
  SdlWindow window;
  GpuRenderer renderer;
};

class SoftwareDisplay : public Display {
 public:
  explicit SoftwareDisplay(SdlWindow window) : window(std::move(window)) {}

  SDL_Window* Handle() const override { return window.get(); }
  glm::ivec2 PixelSize() const override {
    glm::ivec2 size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
  }
  void Present(const DrawList& list, glm::ivec2 origin) override {
    SDL_Surface* screen = SDL_GetWindowSurface(window.get());
    // Without a surface, the list is not recorded as shown, so the next call tries it again.
    if (!screen || list == shown) return;
    shown = list;
    rasterizer.Draw(list, picture);
    // The blit covers only the picture: 1280x720 placed at (0, 40) on a 1280x800 screen leaves two
    // strips of 40 rows, which would otherwise keep old pixels.
    if (picture.width != screen->w || picture.height != screen->h) SDL_FillRect(screen, nullptr, 0);
    const Surface source = SurfaceOver(picture);
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    SDL_Rect place{origin.x, origin.y, picture.width, picture.height};
    SDL_BlitSurface(source.get(), nullptr, screen, &place);
    SDL_UpdateWindowSurface(window.get());
  }
  void OnPictureLost() override { shown = {}; }

 private:
  SdlWindow window;
  Rasterizer rasterizer;
  Bitmap picture;
  /// A screen on which nothing moves is not drawn again.
  DrawList shown;
};

/// Asked before OpenGL is, because merely loading its emulation costs some 100 MiB.
bool HasGraphicsDevice() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidia0", "/dev/dxg"}, [](const char* path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
  });
}

/// OpenGL emulated on the processor is slower than our own rasteriser.
bool OpenGlIsEmulated() {
  constexpr unsigned kGlRenderer = 0x1f01;
  // Needs a current OpenGL context, hence the call after the renderer is made. Without the
  // function or a name, the answer is false.
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast"},
                                     [&](const char* emulation) { return SDL_strstr(name, emulation) != nullptr; });
}

std::unique_ptr<Display> OpenOnGpu(const std::string& title, glm::ivec2 size) {
  const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A driver forced by the hint skips both the device check and the check for emulation, so
  // "opengl" is tried even on llvmpipe, while "software" goes straight to the rasterizer.
  if (forced ? std::string_view(forced) == "software" : !HasGraphicsDevice()) return nullptr;
  SdlWindow window = CreateWindow(title, size, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return nullptr;
  // SDL turns batching off by default when a driver is forced. The hint is read as the renderer is
  // created, so it must be set first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SdlRenderer renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer || !GpuRenderer::Supports(renderer.get()) || (!forced && OpenGlIsEmulated())) return nullptr;
  return std::make_unique<GpuDisplay>(std::move(window), std::move(renderer));
}

}  // namespace

std::unique_ptr<Display> Display::Open(const std::string& title, glm::ivec2 size) {
  if (auto display = OpenOnGpu(title, size)) return display;
  // X11 takes pixels directly; left to itself, SDL would send them through OpenGL.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Made without the high-DPI flag, so that the window size that SoftwareDisplay reads is also its
  // size in pixels.
  SdlWindow window = CreateWindow(title, size, 0);
  if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return std::make_unique<SoftwareDisplay>(std::move(window));
}

}  // namespace ember
