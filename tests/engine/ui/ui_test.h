#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rect.h"
#include "support/engine_test.h"

namespace ember {

/// A canvas of 1080 x 1920 and a finger. Points are canvas pixels from the middle of the screen.
class UiTest : public EngineTest {
 protected:
  /// Makes a canvas with the children that a YAML map describes.
  void Show(const std::string& children) {
    canvas = Make("Canvas: {}\nchildren: " + children);
    Step();
  }
  Object& At(std::string_view path) {
    Object* found = canvas->FindChild(path);
    if (!found) throw std::runtime_error("no object at " + std::string(path));
    return *found;
  }
  template <class T>
  T& The(std::string_view path) {
    return At(path).Get<T>();
  }
  /// Notes the button's path in `heard` at each click.
  void Listen(const std::string& path) {
    Button& button = The<Button>(path);
    button.onClick.Subscribe(button, [this, path] { heard.push_back(path); });
  }

  static Vec2 OnScreen(Vec2 point) { return CanvasToScreen(point + CanvasSize() / 2.0F); }
  void Press(Vec2 point) {
    Input::Press(OnScreen(point));
    Step();
  }
  void Move(Vec2 point, int frames = 1) {
    Input::Move(OnScreen(point));
    Step(frames);
  }
  void Release(Vec2 point) {
    Input::Release(OnScreen(point));
    Step();
  }
  void Tap(Vec2 point) {
    Press(point);
    Step(5);
    Release(point);
  }
  void Tap(std::string_view path) { Tap(UiFrame::Of(At(path)).Bounds().Centre() - CanvasSize() / 2.0F); }

  Ref<Object> canvas;
  std::vector<std::string> heard;
};

}  // namespace ember
