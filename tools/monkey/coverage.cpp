/*
 * Counts which scenes, states and controls play has reached, and carries the counts from one
 * process to another as text. `Look` adds what is present at the moment, `Write` puts the maps out
 * as lines, `Add` sums such lines into another `Coverage`, and `Print` reports the sum.
 */
#include "monkey/coverage.h"

#include <fmt/ranges.h>

#include <iomanip>
#include <sstream>

#include "battle/game_state.h"
#include "engine/core.h"
#include "engine/ui/controls/control.h"

namespace ember {
namespace {

// A place in this array is the number that starts a line of `Write` and that `Add` looks up, so
// both sides must agree on the order.
constexpr std::array kTallies{&Coverage::scenes, &Coverage::states, &Coverage::controls, &Coverage::totals};

void PrintReached(std::string_view what, const std::vector<std::string>& all, const std::map<std::string, int>& seen) {
  std::vector<std::string> reached;
  std::vector<std::string> missed;
  for (const std::string& name : all) (seen.contains(name) ? reached : missed).push_back(name);
  fmt::print("{}: {} of {}: {}\n", what, reached.size(), all.size(), fmt::join(reached, " "));
  if (!missed.empty()) fmt::print("  not reached: {}\n", fmt::join(missed, " "));
}

std::vector<std::string> StateNames() {
  std::vector<std::string> names;
  std::istringstream list(EnumNames(GameState{}));
  for (std::string name; list >> name;) names.push_back(name);
  return names;
}

}  // namespace

// A run of digits shrinks to one '#', so ".../level7" and ".../level12" both become ".../level#".
std::string Coverage::ControlName(const std::string& path) {
  std::string name;
  for (const char letter : path) {
    const bool digit = letter >= '0' && letter <= '9';
    if (!digit || !name.ends_with('#')) name += digit ? '#' : letter;
  }
  return name;
}

void Coverage::Look() {
  ++states[std::string(NameOf(TrackingSceneController::State()))];
  // The state is counted at every look, a scene only when its name differs from that of the look
  // before. Its count is thus of visits, and a reload of the same scene between two looks adds
  // nothing.
  if (std::exchange(lastScene_, Scenes::Name()) == Scenes::Name()) return;
  ++scenes[Scenes::Name()];
  for (const Ref<Control>& control : FindAllOfType<Control>(true)) {
    // Enters a control with zero taps and leaves an existing count alone. Without these zeros
    // `Print` could not tell how many were passed by.
    if (control->AnswersTaps()) controls.try_emplace(ControlName(control->object().Path()));
  }
}

void Coverage::Write(std::ostream& out) const {
  for (size_t tally = 0; tally < kTallies.size(); ++tally) {
    for (const auto& [name, count] : this->*kTallies[tally]) {
      // Names such as "taps on a control" hold spaces, so they need the quotes to be read back
      // whole.
      out << tally << ' ' << std::quoted(name) << ' ' << count << '\n';
    }
  }
}

void Coverage::Add(std::istream& in) {
  size_t tally = 0;
  int count = 0;
  // An empty or unopened stream ends the loop at once and adds nothing. A tally number out of
  // range throws.
  for (std::string name; in >> tally >> std::quoted(name) >> count;) (this->*kTallies.at(tally))[name] += count;
}

void Coverage::Print(bool everyControl) const {
  for (const auto& [name, count] : totals) fmt::print("{:>10} {}\n", count, name);
  std::vector<std::string> names;
  for (const auto& [name, visits] : scenes) names.push_back(name);
  fmt::print("scenes: {}: {}\n", names.size(), fmt::join(names, " "));
  PrintReached("states", StateNames(), states);
  const auto tapped = std::ranges::count_if(controls, [](const auto& control) { return control.second > 0; });
  fmt::print("controls: {} of the {} in those scenes were tapped\n", tapped, controls.size());
  if (!everyControl) return;
  for (const auto& [name, taps] : controls) fmt::print("{:>10} {}\n", taps, name);
}

}  // namespace ember
