/*
 * Runs the measurements named on the command line and prints their figures as rows of a Markdown
 * table. Main picks entries of kMeasurements and hands them to RunInParallel, whose task calls
 * Take; Take runs one and formats its figures with Row. A figure over its budget is only marked in
 * its row and leaves the exit status alone.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "balance/battle_watch.h"
#include "balance/parallel.h"
#include "bench/figures.h"

namespace ember {
namespace {

struct Measurement {
  std::string_view name;
  Figures (*take)(const std::string& folder);
};

// The table follows this order, whatever the order of the names given.
constexpr Measurement kMeasurements[] = {
    {"shots", MeasureShots},           {"boss", MeasureBossBattle}, {"allocations", MeasureAllocations},
    {"scenes", MeasureSceneChanges},   {"launch", MeasureLaunch},   {"idle", MeasureIdling},
    {"memory", MeasureResidentMemory}, {"growth", MeasureGrowth},   {"commits", MeasureCommits},
};

std::string Row(const Figure& figure) {
  const auto amount = [&](double value) {
    // 3.14159 becomes 3.14 and 1234.6 becomes 1235.
    const std::string number = std::abs(value) < 100 ? fmt::format("{:.3g}", value) : fmt::format("{:.0f}", value);
    return figure.unit.empty() ? number : number + " " + figure.unit;
  };
  // A value equal to its budget is not over it, so a budget of 0 allows exactly 0.
  const bool over = figure.budget && figure.value > *figure.budget;
  return fmt::format("| {} | {}{} | {} |", figure.what, amount(figure.value), over ? " **over**" : "",
                     figure.budget ? amount(*figure.budget) : "");
}

TaskResult Take(const Measurement& measurement, const std::string& folder) {
  std::string rows;
  for (const Figure& figure : measurement.take(folder)) rows += (rows.empty() ? "" : "\n  ") + Row(figure);
  ThrowOnFault();
  return {true, rows};
}

int Main(const std::vector<std::string_view>& names) {
  std::vector<Measurement> chosen;
  for (const Measurement& measurement : kMeasurements) {
    if (names.empty() || std::ranges::count(names, measurement.name) > 0) chosen.push_back(measurement);
  }
  // An unknown name leaves fewer chosen than named. So does a repeated one: "shots shots" chooses
  // a single entry for two names and ends here too.
  if (chosen.size() < names.size()) {
    std::cerr << "Measures the game; see docs/speed.md. Name none or some of:";
    for (const Measurement& measurement : kMeasurements) std::cerr << ' ' << measurement.name;
    std::cerr << '\n';
    return 1;
  }

  // Flushed, so that the header is out before the first measurement starts.
  std::cout << "  | What | Measured | Budget |\n  |---|---|---|" << std::endl;
  const int failures = RunInParallel(
      static_cast<int>(chosen.size()), 1,
      [&](int number, const std::string& folder) { return Take(chosen[number], folder); }, [](int) { return ""; });
  if (double load = 0; getloadavg(&load, 1) == 1) std::cout << fmt::format("\nLoad of the machine: {:.1f}\n", load);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  try {
    return ember::Main({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
  }
}
