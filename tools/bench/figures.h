#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ember {

/// One row of the table that `make bench` prints.
struct Figure {
  std::string what;
  double value = 0;
  std::string unit;
  /// The most that the game allows itself.
  std::optional<double> budget;
};

using Figures = std::vector<Figure>;

// Each of these runs in a new process, so that nothing is cached at first. `folder` is empty and its own.
Figures MeasureShots(const std::string& folder);
Figures MeasureBossBattle(const std::string& folder);
Figures MeasureAllocations(const std::string& folder);
Figures MeasureSceneChanges(const std::string& folder);
Figures MeasureLaunch(const std::string& folder);
Figures MeasureIdling(const std::string& folder);
Figures MeasureResidentMemory(const std::string& folder);
Figures MeasureGrowth(const std::string& folder);
Figures MeasureCommits(const std::string& folder);

}  // namespace ember
