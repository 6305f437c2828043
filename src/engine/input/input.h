#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace ember {

/// The part of the window that the game fills, in pixels, with (0, 0) at the bottom left.
struct Screen {
  static Vec2 Size() { return {width, height}; }
  static float Aspect() { return static_cast<float>(width) / static_cast<float>(height); }

  static inline int width = 540;
  static inline int height = 960;
};

struct Finger {
  Vec2 position{};        ///< On the `Screen`.
  bool held = false;      ///< From the frame of the press up to, not including, the frame of the release.
  bool pressed = false;   ///< Went down in this frame.
  bool released = false;  ///< Went up in this frame.
};

/// One finger and the keys, as they stand for the present frame.
class Input {
 public:
  static const Finger& GetFinger();
  /// "back", "space", "backspace", "enter" or a small letter.
  static bool KeyPressed(std::string_view name);
  /// Like `KeyPressed`, but whoever asks later in this frame no longer sees the key.
  static bool TakeKey(std::string_view name);
  static bool AnyKeyPressed();
  /// UTF-8.
  static const std::string& TypedText();

  // What the window or a tool reports here, the game sees in the next frame. A press and a release never share one.
  static void Press(Vec2 position);
  static void Move(Vec2 position);
  static void Release(Vec2 position);
  static void PressKey(std::string_view name);
  static void Type(std::string_view text);

  /// Called by the engine at the start of each frame.
  static void Advance();
};

}  // namespace ember
