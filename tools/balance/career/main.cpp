/*
 * Plays one career per seed, each in a process of its own, and reports how many failed through the
 * exit status.
 */
#include <CLI/CLI.hpp>

#include "balance/career/career.h"

namespace ember {
namespace {

int Main(int argc, char** argv) {
  uint64_t firstSeed = 1;
  int seeds = 1;
  int jobs = 1;
  bool unimproved = false;
  CLI::App app("Plays the campaign from an empty save, through the menus, on what it earns. See docs/balance.md.");
  app.add_option("--seed", firstSeed, "Of the first career");
  app.add_option("--seeds", seeds, "How many careers")->check(CLI::PositiveNumber);
  app.add_option("--jobs", jobs, "Careers at once")->check(CLI::PositiveNumber);
  app.add_flag("--unimproved", unimproved, "Buys nothing, and fails if that gets past the third sector");
  CLI11_PARSE(app, argc, argv);

  // Both functions share one signature, so a single pointer serves the whole run.
  const auto play = unimproved ? PlayUnimprovedCareer : PlayCareer;
  // Tasks are numbered from 0, so a first seed of 5 and three careers play the seeds 5, 6 and 7.
  return RunInParallel(
      seeds, jobs, [&](int number, const std::string& folder) { return play(firstSeed + number, folder); },
      [&](int number) { return "seed " + std::to_string(firstSeed + number); });
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) { return ember::RunProgram("career", ember::Main, argc, argv); }
