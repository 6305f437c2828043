#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/game_state.h"
#include "engine/ui/inspection.h"
#include "platform/date_time.h"

namespace ember {

class Game;
class Pilot;

/// The whole game without a window, on a simulated clock, played from outside through the finger and the keys.
/// Positions are fractions of the screen from its bottom left. The preferences can be used before `Start`.
class Driver {
 public:
  struct Options {
    std::string dataFolder;
    std::string settingsFile;
    uint64_t seed = 1;
    DateTime now{2025, 3, 3, 9, 30, 0};
    int width = 540;
    int height = 960;
  };

  explicit Driver(const Options& options);
  /// Quits, as closing the window does.
  ~Driver();

  /// With a state, the tracker holds it before the scene wakes.
  void Start(const std::string& scene = "Main", std::optional<GameState> state = {});
  bool IsStarted() const { return started_; }

  void Step(int frames = 1);
  void Run(float seconds);
  /// Runs until the condition holds, or for that many real seconds; answers whether it held.
  bool RunUntil(const std::function<bool()>& condition, float seconds);
  bool RunUntilText(std::string_view text, float seconds);
  bool RunUntilScene(std::string_view scene, float seconds);

  void Press(Vec2 at);
  void Move(Vec2 to);
  void Release(Vec2 at);
  void Tap(Vec2 at);
  void Swipe(Vec2 from, Vec2 to, float seconds = 0.25F);
  void Key(std::string_view name);
  void Type(std::string_view text);
  void SetFocus(bool focused);
  void SetPilot(bool on, bool invulnerable = false);

  /// Does a visible text contain this one?
  static bool Shows(std::string_view text);
  /// The reachable control with exactly that label, else with such a path's end or call, else with it in any of them.
  /// With `switchedOff`, among the controls that would refuse a tap.
  static std::optional<ReachableControl> FindButton(std::string_view match, bool switchedOff = false);
  /// Waits up to that long for the control to be reachable and at rest, and taps it; answers whether it did.
  bool TapButton(std::string_view match, float seconds = 3, bool switchedOff = false);
  /// None unless the ship is active.
  static std::optional<Vec2> ShipPosition();
  static void Screenshot(const std::string& file);

 private:
  std::unique_ptr<Game> game_;
  std::unique_ptr<Pilot> pilot_;
  bool started_ = false;
  bool fingerIsMine_ = false;  ///< There is only one finger, so the pilot rests meanwhile.
};

}  // namespace ember
