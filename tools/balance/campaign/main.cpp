/*
 * Turns the command line into a list of flights, one for each level, tier and seed asked for, and
 * flies them through RunInParallel, each in a process of its own. A flight writes its equipment
 * and progress to an empty save, goes straight to the level's scene without the menus, and lets
 * the pilot play. RunInParallel knows a flight by its index in the list, which also leads back to
 * its level and tier for the report.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>

#include "balance/battle_watch.h"
#include "balance/equipment.h"
#include "balance/parallel.h"
#include "hangar/map/adventure_progress.h"
#include "menu/setup.h"
#include "playtest/driver.h"

namespace ember {
namespace {

constexpr std::array kTierNames{"normal", "hard", "insane"};
constexpr float kResultScreenSeconds = 15;

struct Options {
  std::pair<int, int> levels{1, adventure::kLevelCount};
  std::vector<int> tiers{0, 1, 2};
  int seeds = 1;
  int jobs = 1;
  bool mortal = false;
  std::vector<int> equipment;
};

struct Flight {
  int level;
  int tier;
  uint64_t seed;
};

std::vector<Flight> ListFlights(const Options& options) {
  std::vector<Flight> flights;
  // If the first level is above the last, as with 5 and 3, the list stays empty and nothing is
  // flown.
  for (int level = options.levels.first; level <= options.levels.second; ++level) {
    for (const int tier : options.tiers) {
      for (int seed = 1; seed <= options.seeds; ++seed) flights.push_back({level, tier, static_cast<uint64_t>(seed)});
    }
  }
  return flights;
}

Equipment EquipmentFor(const Flight& flight, const std::vector<int>& given) {
  if (given.empty()) return Equipment::Fitting(flight.level, flight.tier);
  // Follows the field order of Equipment. The option's expected(7) makes sure that a list that is
  // not empty holds all seven numbers.
  return {given[0], given[1], given[2], given[3], given[4], given[5], given[6]};
}

TaskResult Fly(const Flight& flight, const Options& options, const std::string& folder) {
  // Gives each pair of seed and level a number of its own, while the tiers of a level share it.
  // With 100 levels, seed 2 at level 5 would get 205.
  Driver game({.dataFolder = folder, .seed = flight.seed * adventure::kLevelCount + flight.level});
  const Equipment equipment = EquipmentFor(flight, options.equipment);
  equipment.Grant();
  // Level 5 needs four completed levels, and its stars sit at index 4 because they are stored from
  // 0. This has to be in the save before the scene starts.
  adventure::SetCompleted(flight.level - 1);
  adventure::SetStars(flight.level - 1, flight.tier);
  setup::adventure_lastIndex = flight.level - 1;
  game.Start(fmt::format("Level{}", flight.level), GameState::AdventureScene);
  game.Step();

  const BattleReport battle = FlyBattle(game, !options.mortal);
  // A win also has to reach its result screen in time. A defeat passes only with --mortal, and a
  // stall fails either way.
  const bool passed = battle.outcome == BattleReport::Outcome::Won
                          ? game.RunUntilText("VICTORY", kResultScreenSeconds)
                          : battle.outcome == BattleReport::Outcome::Lost && options.mortal;
  ThrowOnFault();
  return {passed, equipment.Summary() + "  " + battle.Summary()};
}

int Main(int argc, char** argv) {
  Options options;
  CLI::App app("Has the pilot fly every level at every tier. Fails on a stall or a fault. See docs/balance.md.");
  app.add_option("--levels", options.levels, "The first and the last")->check(CLI::Range(1, adventure::kLevelCount));
  app.add_option("--tiers", options.tiers, "0 Normal, 1 Hard, 2 Insane")->check(CLI::Range(0, 2));
  app.add_option("--seeds", options.seeds, "Flights of each level tier")->check(CLI::PositiveNumber);
  app.add_option("--jobs", options.jobs, "Flights at once")->check(CLI::PositiveNumber);
  app.add_flag("--mortal", options.mortal, "The ship can be hit; a defeat is reported, and is no failure");
  app.add_option("--equipment", options.equipment, "Ship, power, fire, skin, shield, drone and skill for all flights")
      ->expected(7);
  CLI11_PARSE(app, argc, argv);

  const std::vector<Flight> flights = ListFlights(options);
  const int failures = RunInParallel(
      static_cast<int>(flights.size()), options.jobs,
      [&](int number, const std::string& folder) { return Fly(flights[number], options, folder); },
      [&](int number) {
        return fmt::format("level {:3} {:<6}", flights[number].level, kTierNames.at(flights[number].tier));
      });
  std::cout << flights.size() << " flights, " << failures << " failed\n";
  return failures;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) { return ember::RunProgram("campaign", ember::Main, argc, argv); }
