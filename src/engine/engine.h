#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ember {

/// The frame loop, and the lifetime of every object and system. One exists at a time.
class Engine {
 public:
  struct Options {
    std::string contentFolder;
    std::string assetFolder;
    uint64_t seed = 0;
  };

  explicit Engine(const Options& options);
  /// Quits: every component hears `OnQuit`, `OnDisable` and `OnDestroy`.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Loads the first scene at once. It hears a focus gain in its first frame. Whenever another scene fails to load,
  /// this one is loaded again, so that nobody is left on a loading screen.
  void Launch(const std::string& scene);
  /// Advances the game by one frame.
  void Step();
  /// Tells the components now, since no frame may follow a loss of focus for a long time.
  void SetFocus(bool focused);

  /// For the game's quit button. Whoever runs the loop ends it.
  static void RequestQuit() { quitRequested_ = true; }
  static bool IsQuitRequested() { return quitRequested_; }

  /// Whether a window goes on stepping the game while it lacks the focus.
  static inline bool runsInBackground = true;
  bool WantsFrames() const { return focused_ || runsInBackground; }

 private:
  static inline bool quitRequested_ = false;
  bool focused_ = true;
  bool launchFocusDue_ = false;
};

}  // namespace ember
