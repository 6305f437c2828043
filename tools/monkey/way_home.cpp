/*
 * Searches for the home screen by trial. `FindWayHome` lets the game settle, stops if `IsAtHome`,
 * and otherwise presses the back key or taps a control, as the `Attempts` for that screen decide.
 * These are kept for each screen, so coming back to one goes on with what is still untried instead
 * of going round in the same circle.
 */
#include "monkey/way_home.h"

#include "engine/core.h"
#include "playtest/driver.h"

namespace ember {
namespace {

constexpr float kSecondsToSettle = 0.7F;
/// On each screen the back key gets this many turns for every turn of a control.
constexpr int kBackKeyFavour = 2;

// The whole label has to match, capitals included.
bool SoundsLikeAnExit(const ReachableControl& control) {
  constexpr std::array kLabels{"HOME", "MAP", "MENU", "LEAVE", "OK", "CONTINUE"};
  return std::ranges::count(kLabels, control.label) > 0;
}

/// What has been tried on one screen.
struct Attempts {
  /// None when it is the back key's turn.
  const ReachableControl* Next(const std::vector<ReachableControl>& controls) {
    // Turns 0 and 1 go to the back key, turn 2 to a control, 3 and 4 to the back key again. A
    // screen without controls always gets the back key and uses up no turn.
    if (controls.empty() || turns++ % (kBackKeyFavour + 1) < kBackKeyFavour) return nullptr;
    const auto rank = [this](const ReachableControl& control) {
      // The fewest taps come first, and among equals a likely exit, since false sorts before true.
      // So every control has its turn before one is tried again.
      return std::pair(taps[control.path], !SoundsLikeAnExit(control));
    };
    const ReachableControl& next = *std::ranges::min_element(controls, {}, rank);
    ++taps[next.path];
    // Points into the caller's list, and is good only as long as that is.
    return &next;
  }

  int turns = 0;
  std::map<std::string, int> taps;
};

}  // namespace

bool IsAtHome() {
  // A changed time scale means that the game is paused or slowed, and so not ready for use.
  if (Scenes::Name() != "Main" || Time::scale != 1) return false;
  const std::vector<ReachableControl> controls = ReachableControls();
  return std::ranges::all_of(
      std::array{"/home/content/start/adventure", "/home/DownDoc/", "/headerUI/Header/coins"}, [&](const char* part) {
        return std::ranges::any_of(controls, [part](const auto& control) { return control.path.starts_with(part); });
      });
}

bool FindWayHome(Driver& game, float seconds, const std::function<void(std::string_view)>& afterMove) {
  std::map<std::string, Attempts> screens;
  const double end = Time::realNow + seconds;
  for (game.Run(kSecondsToSettle); !IsAtHome(); game.Run(kSecondsToSettle)) {
    if (Time::realNow > end) return false;
    const std::vector<ReachableControl> controls = ReachableControls();
    std::string screen;
    // A screen is known by the paths of its controls in order, so a popup that changes what can be
    // reached counts as a screen of its own.
    for (const ReachableControl& control : controls) screen += control.path;
    const ReachableControl* next = screens[screen].Next(controls);
    next ? game.Tap(next->position) : game.Key("back");
    if (next && next->kind == "TextField") game.Type("Monkey");
    if (afterMove) afterMove(next ? next->path : "back key");
  }
  return true;
}

}  // namespace ember
