#include <numeric>

#include "bench/figures.h"
#include "bench/meters.h"
#include "bench/stage.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace ember {

/// A purchase in the veteran's save, committed alone as the end of its frame commits it. The mean counts the
/// checkpoints that copy the log into the file now and then.
Figures MeasureCommits(const std::string& folder) {
  constexpr int kCommits = 3000;
  const Driver game({.dataFolder = folder});
  WriteVeteranSave();
  Device& device = Device::Current();
  device.Commit();
  const size_t keys = Prefs::All().size();
  std::vector<double> microseconds;
  for (int commit = 0; commit < kCommits; ++commit) {
    Prefs::AddInt("Coins", -10);
    Prefs::AddInt("goldLootBox", 1);
    microseconds.push_back(1000 * WorkOf([&] { device.Commit(); }));
  }
  const double mean = std::accumulate(microseconds.begin(), microseconds.end(), 0.0) / kCommits;
  return {{fmt::format("A commit of two changed keys of {}: median", keys), Quantile(microseconds, 0.5), "µs", 1000},
          {"The same: mean", mean, "µs", 1000}};
}

}  // namespace ember
