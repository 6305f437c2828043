#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

namespace ember {

class DrawList;
class Texture;

struct WindowEvent {
  enum class Kind { Press, Move, Release, Key, Text, FocusGained, FocusLost, Close };

  Kind kind;
  /// Where the finger is, as fractions of the play area from its bottom left.
  glm::vec2 at{};
  /// What was typed, or the key's name in lower case: "back" for Escape, "backspace", "enter", "space", "a".
  std::string text;
};

/// The game's portrait window. The left mouse button or the first touch is the finger. It draws on the GPU where there
/// is one, and else in software; SDL_RENDER_DRIVER=software or =opengl forces the choice.
class Window {
 public:
  /// Throws std::runtime_error when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  std::optional<WindowEvent> NextEvent();
  /// The play area in pixels.
  glm::ivec2 Size() const;
  /// False while minimised.
  bool Showing() const;
  void Present(const DrawList& list);

  void SetIcon(const Texture& icon);
  /// Does nothing on a machine with nothing to shake.
  void Vibrate();
  void AllowScreenSleep(bool allowed);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace ember
