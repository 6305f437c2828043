/*
 * Turns SDL's event queue into the game's few events and hands drawing on to the display that was
 * opened at the start. The constructor starts SDL's video, opens the display and then shows the
 * window. NextEvent polls until something translates into an event of the game. Mouse points and
 * the picture are both placed by PlayArea, so a touch lands on what is seen there.
 */
#include "platform/window/window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/graphics/sdl_surface.h"
#include "platform/graphics/texture.h"
#include "platform/window/display.h"
#include "platform/window/play_area.h"

namespace ember {
namespace {

using Kind = WindowEvent::Kind;

constexpr int kPreferredHeight = 960;
constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr float kVibrationStrength = 0.75F;
constexpr Uint32 kVibrationMilliseconds = 250;

struct Video {
  Video() {
    // Set before SDL_Init so that they hold from the start: the click that raises the window also
    // reaches the game, the screen saver may run until AllowScreenSleep forbids it, and an X11
    // compositor is left running.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      // A constructor that throws gets no destructor call, so SDL is shut down here.
      SDL_Quit();
      throw std::runtime_error("no display: neither X11 nor Wayland answers");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

/// 9:16, with room on the desktop for a title bar.
glm::ivec2 FirstSize() {
  SDL_Rect desktop{};
  // A usable height of 700 gives 656, already a multiple of 16, and so 369x656; one of 1040 gives
  // 975, cut to 960 and so 540x960.
  const int room = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? desktop.h * 15 / 16 : kPreferredHeight;
  const int height = std::clamp(room, kSmallestSize.y, kPreferredHeight) / 16 * 16;
  return {height * 9 / 16, height};
}

std::optional<WindowEvent> KeyEvent(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // A held Backspace goes on deleting, but a held Escape goes back only once.
  if (key.repeat && code != SDLK_BACKSPACE) return std::nullopt;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return WindowEvent{.kind = Kind::Key, .text = "back"};
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return WindowEvent{.kind = Kind::Key, .text = "enter"};
  std::string name = SDL_GetKeyName(code);
  for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
  return WindowEvent{.kind = Kind::Key, .text = name};
}

}  // namespace

struct Window::State {
  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return FingerEvent(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                           {event.button.x, event.button.y});
      case SDL_MOUSEMOTION: return FingerEvent(Kind::Move, {event.motion.x, event.motion.y});
      case SDL_KEYDOWN: return KeyEvent(event.key);
      case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
      case SDL_WINDOWEVENT: return FrameEvent(event.window);
      case SDL_RENDER_DEVICE_RESET: display->OnDeviceLost(); return std::nullopt;
      case SDL_QUIT: return WindowEvent{Kind::Close};
      default: return std::nullopt;
    }
  }

  /// A press on a bar is no touch; a drag that leaves the play area stays on its edge.
  std::optional<WindowEvent> FingerEvent(Kind kind, glm::vec2 point) {
    glm::ivec2 size{};
    // Mouse events and this size are both in the desktop's units, while Present measures in
    // pixels.
    SDL_GetWindowSize(display->Handle(), &size.x, &size.y);
    const glm::vec2 at = PlayArea(size).Fractions(point + 0.5F);
    const glm::vec2 inside(std::clamp(at.x, 0.0F, 1.0F), std::clamp(at.y, 0.0F, 1.0F));
    // Clamping leaves a point inside unchanged, so equality means a press on the play area. Until
    // one comes, moves and releases are dropped; the release that ends a touch is still passed on.
    if (kind == Kind::Press) fingerDown = at == inside;
    if (!fingerDown) return std::nullopt;
    fingerDown = kind != Kind::Release;
    return WindowEvent{kind, inside};
  }

  /// The game starts with the focus, so only changes are passed on.
  std::optional<WindowEvent> FrameEvent(const SDL_WindowEvent& event) {
    display->OnPictureLost();
    if (event.event != (focused ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED)) return std::nullopt;
    focused = !focused;
    return WindowEvent{focused ? Kind::FocusGained : Kind::FocusLost};
  }

  // Declared first, so it starts before the other members and SDL_Quit runs after they are freed.
  Video video;
  std::unique_ptr<Display> display;
  std::unique_ptr<SDL_Haptic, FreedBy<SDL_HapticClose>> shaker;
  bool shakerSought = false;
  bool fingerDown = false;
  bool focused = true;
};

Window::Window(const std::string& title) : state(std::make_unique<State>()) {
  state->display = Display::Open(title, FirstSize());
  SDL_SetWindowMinimumSize(state->display->Handle(), kSmallestSize.x, kSmallestSize.y);
  SDL_ShowWindow(state->display->Handle());
}

Window::~Window() = default;

std::optional<WindowEvent> Window::NextEvent() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Later events stay queued, so a caller repeats the call until it comes back empty.
    if (auto translated = state->Translate(event)) return translated;
  }
  return std::nullopt;
}

glm::ivec2 Window::Size() const { return PlayArea(state->display->PixelSize()).size; }

bool Window::Showing() const {
  return (SDL_GetWindowFlags(state->display->Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present(const DrawList& list) {
  state->display->Present(list, PlayArea(state->display->PixelSize()).origin);
}

void Window::SetIcon(const Texture& icon) {
  Bitmap pixels = icon.Level(1).bitmap;
  SDL_SetWindowIcon(state->display->Handle(), SurfaceOver(pixels).get());
}

void Window::Vibrate() {
  // The exchange lets the search run at the first call only, even if it finds nothing; a device
  // that cannot rumble is closed again.
  if (!std::exchange(state->shakerSought, true) && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
    state->shaker.reset(SDL_HapticOpen(0));
    if (state->shaker && SDL_HapticRumbleInit(state->shaker.get()) != 0) state->shaker.reset();
  }
  if (state->shaker) SDL_HapticRumblePlay(state->shaker.get(), kVibrationStrength, kVibrationMilliseconds);
}

void Window::AllowScreenSleep(bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

}  // namespace ember
