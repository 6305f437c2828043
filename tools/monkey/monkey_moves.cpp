/*
 * Holds the monkey's moves and the weighted choice among them. `MakeMove` picks a move by its
 * weight for menus or for battle, counts it, makes it and lets the game run on for a random pause.
 * Moves that aim at a control get it from `ChooseControl`, which also records the tap in the
 * shared coverage and so steers later choices. A game must have been launched, since the moves act
 * on `game_`.
 */
#include <stdexcept>

#include "engine/core.h"
#include "engine/render/frame.h"
#include "monkey/monkey.h"
#include "monkey/way_home.h"
#include "platform/device.h"
#include "platform/graphics/draw_list.h"

namespace ember {
namespace {

/// Longer than a match, which cannot be left.
constexpr float kLongestWayHome = 400;
constexpr float kLongestFlight = 150;
// In seconds. A value that stands twice is twice as likely: 0 and 0.6 each come up two times in
// ten.
constexpr float kPauses[] = {0, 0, 0.03F, 0.1F, 0.25F, 0.4F, 0.6F, 0.6F, 1, 1.5F};
// Negative values set the clock back, and the longest absence is forty days.
constexpr double kHoursAway[] = {0, 0.01, 0.2, 0.6, 3, 9, 24, 24, 49, 24 * 40, -1.5, -30};
/// Not S, with which the picture tool writes to the desktop.
constexpr std::string_view kKeys[] = {"enter", "backspace", "space", "a", "d", "g", "k", "l", "n", "p", "q", "w"};
constexpr std::string_view kTexts[] = {"Ada",
                                       "7",
                                       "-99999999999",
                                       " ",
                                       "ő∞名🙂",
                                       "<color=red><b>",
                                       "{}%s\\\"'",
                                       "../x",
                                       "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

/// Battles lie several taps deep, so an even hand would seldom reach one.
constexpr float kBattleFavour = 4;

// Any of these parts anywhere in the path is enough, unless the path ends with a lock. A control
// that is turned down here can still be chosen, just without the favour.
bool LeadsIntoBattle(const ReachableControl& control) {
  constexpr std::array kParts{"/start", "/launch", "/modes", "/versus", "/arenas/", "/gameMenu/cards/"};
  return !control.path.ends_with("/lock") &&
         std::ranges::any_of(kParts, [&](const char* part) { return control.path.find(part) != std::string::npos; });
}

}  // namespace

// The name is also the key under which the move is counted in `totals`. The numbers are the
// weights in menus and in battle, and only their proportions matter: the menu weights add up to
// 95.3, so 60 makes some 63% of the moves there taps on a control, and in battle 8 of 29 makes
// flights some 28%.
const Monkey::Move Monkey::kMoves[] = {
    {"taps on a control", &Monkey::TapControl, 60, 4},
    {"bursts of taps", &Monkey::Hammer, 6, 1},
    {"taps anywhere", &Monkey::TapAnywhere, 4, 2},
    {"drags", &Monkey::Drag, 8, 6},
    {"interrupted presses", &Monkey::PressAndInterrupt, 2, 0.5F},
    {"back keys", &Monkey::PressBack, 5, 1},
    {"other keys", &Monkey::PressKey, 1, 1},
    {"typed texts", &Monkey::TypeText, 1, 0.2F},
    {"waits", &Monkey::Wait, 3, 2},
    {"losses of focus", &Monkey::LoseFocus, 1, 0.5F},
    {"network changes", &Monkey::SwitchNetwork, 0.7F, 0.3F},
    {"clock jumps", &Monkey::JumpClock, 0.4F, 0.2F},
    {"flights", &Monkey::Fly, 0, 8},
    {"frames drawn", &Monkey::Draw, 2, 2},
    {"searches for home", &Monkey::GoHome, 0.6F, 0.1F},
    {"restarts", &Monkey::Restart, 0.6F, 0.2F},
};

void Monkey::MakeMove() {
  // A battle whose time stands still is played with the weights for menus, so taps on controls
  // prevail over flights.
  const bool inBattle = Driver::ShipPosition() && Time::scale > 0;
  const Move& move =
      dice_.Pick(kMoves, [inBattle](const Move& move) { return inBattle ? move.weightInBattle : move.weightInMenus; });
  Trace(move.name);
  // Traced and counted before it is made, so that a move that throws still shows up in both.
  ++coverage_.totals[move.name];
  (this->*move.make)();
  game_->Run(dice_.Pick(kPauses));
}

// The weight is the favour divided by one more than the taps so far. An untapped control that
// leads into battle has 4, after three taps it has 1, and any other control after three taps has
// 0.25.
std::optional<ReachableControl> Monkey::ChooseControl() {
  const std::vector<ReachableControl> controls = ReachableControls();
  if (controls.empty()) return std::nullopt;
  const auto taps = [this](const ReachableControl& control) -> int& {
    // Controls that differ only in their numbers share one count, so a tap on one level makes the
    // others less likely as well. A control not seen before gets an entry of zero.
    return coverage_.controls[Coverage::ControlName(control.path)];
  };
  const ReachableControl& chosen = dice_.Pick(controls, [&](const ReachableControl& control) {
    return (LeadsIntoBattle(control) ? kBattleFavour : 1) / static_cast<float>(1 + taps(control));
  });
  ++taps(chosen);
  Trace("  " + chosen.path);
  // `chosen` refers into the local list, so the result has to be a copy.
  return chosen;
}

void Monkey::TapControl() {
  const std::optional<ReachableControl> control = ChooseControl();
  if (!control) return;
  game_->Tap(control->position);
  // The tap comes first, so that the field has been chosen by the time the text arrives.
  if (control->kind == "TextField") TypeText();
}

void Monkey::Hammer() {
  constexpr int kMostTaps = 6;
  const std::optional<ReachableControl> control = ChooseControl();
  // Makes 2 to 6 taps, with 1 to 6 steps after each. The position is taken once, so if the first
  // tap opens another screen, the rest land on whatever is there now.
  for (int taps = 2 + dice_.Below(kMostTaps - 1); control && taps > 0; --taps) {
    game_->Press(control->position);
    game_->Step();
    game_->Release(control->position);
    game_->Step(1 + dice_.Below(kMostTaps));
  }
}

void Monkey::TapAnywhere() { game_->Tap(dice_.Point()); }

void Monkey::Drag() {
  // Half of the drags start at the ship, or in the middle of the screen when there is none. The
  // end lies between -0.1 and 1.1 on both axes.
  const Vec2 from = dice_.OneIn(2) ? Driver::ShipPosition().value_or(Vec2(0.5F)) : dice_.Point();
  // A finger may leave the window.
  const Vec2 to = dice_.Point() * 1.2F - 0.1F;
  game_->Swipe(from, to, dice_.Between(0, 0.6F));
}

void Monkey::PressAndInterrupt() {
  const std::optional<ReachableControl> control = ChooseControl();
  if (!control) return;
  game_->Press(control->position);
  game_->Step();
  // The finger is still down while the back key or the loss of focus takes effect, so the release
  // may reach a different screen from the press.
  dice_.OneIn(2) ? PressBack() : LoseFocus();
  game_->Run(dice_.Pick(kPauses));
  game_->Release(control->position);
}

void Monkey::PressBack() { game_->Key("back"); }

void Monkey::PressKey() { game_->Key(dice_.Pick(kKeys)); }

void Monkey::TypeText() { game_->Type(dice_.Pick(kTexts)); }

void Monkey::Wait() { game_->Run(dice_.Between(1, 8)); }

void Monkey::LoseFocus() {
  game_->SetFocus(false);
  game_->Run(dice_.Pick(kPauses));
  // The focus has to come back, or the moves that follow would be made on a game in the
  // background.
  game_->SetFocus(true);
}

// The network is on after two calls in three.
void Monkey::SwitchNetwork() { Device::Current().OverrideNetwork(!dice_.OneIn(3)); }

void Monkey::JumpClock() {
  // The clock jumps while the game is out of focus, so that it meets the new time on its return,
  // as after a real absence.
  game_->SetFocus(false);
  Device::Current().AdvanceClock(TimeSpan::FromHours(dice_.Pick(kHoursAway)));
  game_->SetFocus(true);
}

void Monkey::Fly() {
  // The second argument makes the ship invulnerable, here in two flights out of three, so that
  // some flights get far into a level and others can end in defeat.
  game_->SetPilot(true, !dice_.OneIn(3));
  // Ends early when the ship is gone or time stops. The limit is the longest flight half of the
  // time, otherwise 1 to 30 seconds.
  game_->RunUntil([] { return !Driver::ShipPosition() || Time::scale == 0; },
                  dice_.OneIn(2) ? kLongestFlight : dice_.Between(1, 30));
  game_->SetPilot(false);
}

void Monkey::Draw() {
  // The list is thrown away: the move is there to run the drawing code, whose faults the next
  // `Check` finds.
  DrawList list;
  DrawFrame(list);
}

void Monkey::GoHome() {
  // The search may take many attempts within a single move. Checking after each finds a fault
  // where it arises, and also reports progress, so that a long search is not taken for a hang.
  const auto check = [this](std::string_view tried) {
    Trace(fmt::format("  {}", tried));
    Check();
  };
  if (!FindWayHome(*game_, kLongestWayHome, check)) throw std::runtime_error("no way out: home cannot be reached");
}

void Monkey::Restart() {
  // A restart must not hide a dead end.
  if (ReachableControls().empty() && !Driver::ShipPosition()) GoHome();
  Quit();
  // `Quit` has just set `launch_.now` to the present, so the absence is added after it and before
  // `Launch`. A negative one makes the next launch begin before the last one ended.
  launch_.now = launch_.now + TimeSpan::FromHours(dice_.Pick(kHoursAway));
  Launch();
}

}  // namespace ember
