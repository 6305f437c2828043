#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

template <class... Args>
class Event;

/// A scene load in flight. It goes on whether or not anybody keeps this handle. A default handle is empty.
class SceneLoad {
 public:
  explicit operator bool() const { return state_ != nullptr; }

  /// 0 at first, 0.9 once only the activation is left, 1 when done.
  float Progress() const { return state_ ? state_->progress : 0; }
  /// Also true for a load that failed, was cancelled, or was overtaken by a later one.
  bool IsDone() const { return Progress() == 1; }
  /// Lets a held load finish.
  void Activate() const {
    if (state_) state_->held = false;
  }
  void Cancel() const {
    if (state_) state_->progress = 1;
  }

 private:
  friend class SceneLoader;
  struct State {
    std::string name;
    float progress = 0;
    bool held = false;
  };
  std::shared_ptr<State> state_;
};

/// A scene is a file directly in content/scenes/, or a row of a table in content/levels/. Names ignore case.
class Scenes {
 public:
  /// Takes effect when this frame ends. A scene that cannot be built is a fault, and the old one stays.
  static void Load(std::string_view name);
  /// Takes effect a frame later than `Load`, so that a loading screen is drawn first; if held, after `Activate`.
  static SceneLoad LoadAsync(std::string_view name, bool hold = false);

  /// The active scene's name as the content spells it; empty before the first load.
  static const std::string& Name();
  static bool Exists(std::string_view name);
  static std::vector<std::string> AllNames();
  /// True while the old scene's objects, or all objects at quit, are being destroyed.
  static bool IsUnloading();
  /// True from a load that is to take effect (one that is neither held nor cancelled) until its scene has woken. The
  /// scene that is on its way out meanwhile is as good as gone.
  static bool IsChanging();
  /// Raised when a new scene has woken, before it starts.
  static Event<>& Loaded();
};

}  // namespace ember
