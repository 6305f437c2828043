/*
 * Measures what many shots in flight cost, in time and in heap allocations. MeasureShots registers
 * a whole game frame and a bare loop for each shot count with Google Benchmark, collects the
 * medians through Medians and sets them against each other. MeasureAllocations reads
 * AllocationCount around 300 frames, first for a Barrage and then for a staged battle with each
 * ship, and finally checks a log line with LogProbe. Barrage, used by both, refills its shots
 * before each step so that the load stays even.
 */
#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>
#include <fmt/format.h>

#include <map>

#include "arsenal/shots/bullet_behavior.h"
#include "arsenal/weapons/laser_weapon.h"
#include "balance/equipment.h"
#include "bench/figures.h"
#include "bench/meters.h"
#include "bench/stage.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "platform/log.h"

namespace ember {

/// Counts how often it has been made for a log line, and how often put into words.
struct LogProbe {
  static LogProbe Make() {
    ++timesMade;
    return {};
  }

  static inline int timesMade = 0;
  static inline int timesFormatted = 0;
};

}  // namespace ember

// Lets the probe be an argument of a log line. The number it prints is the count of formattings,
// this one included.
template <>
struct fmt::formatter<ember::LogProbe> : formatter<int> {
  auto format(ember::LogProbe /*probe*/, format_context& context) const {
    return formatter<int>::format(++ember::LogProbe::timesFormatted, context);
  }
};

namespace ember {
namespace {

constexpr int kEnemies = 50;
constexpr int kEnemiesInRow = 10;
// Both radii serve the bare loop only; the real battle uses the sizes of its own objects.
constexpr float kEnemyRadius = 0.26F;
constexpr float kShotRadius = 0.1F;
constexpr float kShotSpeed = 10;
constexpr Box kField{{-2.8F, -5}, {2.8F, 5}};
// Must contain kMostShots, because its median is looked up by name and a missing one would read as
// 0.
constexpr int kShotCounts[] = {500, 2000, 5000};
constexpr int kMostShots = 5000;
constexpr int kWarmUpFrames = 180;
// The titles in MeasureAllocations spell this number out.
constexpr int kFrames = 300;
constexpr int kRepetitions = 5;
/// Long enough for each list of the battle to have grown to what the guns need.
constexpr float kSettlingSeconds = 10;

// Fills rows of ten from the left, each row above the last: index 23 is column 3 of row 2, at
// (-0.85, 2.4).
Vec2 EnemyPlace(int index) {
  const int row = index / kEnemiesInRow;
  return Vec2(-2.5F, 1) + Vec2(index % kEnemiesInRow, row) * Vec2(0.55F, 0.7F);
}

void PlaceEnemies() {
  for (int i = 0; i < kEnemies; ++i) {
    MoveEnemy& enemy = Spawn(Template("enemies/moth"), WithZ(EnemyPlace(i))).Get<MoveEnemy>();
    // Enough health to outlast the shots, so that the number of enemies stays the same throughout.
    enemy.Heath = 1e9F;
    enemy.standby = true;
  }
}

/// Keeps so many of the start ship's bolts in flight from the bottom of the field, in a real battle.
class Barrage {
 public:
  Barrage(const std::string& folder, int count) : game({.dataFolder = folder}), count(count) {
    StartStagedBattle(game, 0);
    PlaceEnemies();
    // Room for all the shots at once, so that this list does not allocate during the frames being
    // counted.
    shots.reserve(count);
    // The first shots are spread over the lower half of the field, so that they do not all end
    // together. Later ones start in its lowest unit, between -5 and -4.
    Refill(0);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Frame();
  }

  /// Answers the milliseconds of work: firing anew for the shots that ended, and the game's whole frame.
  double Frame() {
    // Left outside the timed work, since it is the benchmark's own bookkeeping.
    std::erase_if(shots, [](const Ref<Object>& shot) { return !shot->IsActive(); });
    return WorkOf([&] {
      Refill(kField.min.y + 1);
      game.Step();
    });
  }

 private:
  void Refill(float highest) {
    while (std::ssize(shots) < count) {
      const Vec3 start(Random::Float(kField.min.x, kField.max.x), Random::Float(kField.min.y, highest), 0);
      Object& shot = Spawn(*bolt, start);
      // The second point lies straight above the first, far beyond the field's height of 10.
      shot.Get<BulletBehavior>().Initialize(start, start + Vec3(0, 100, 0), 1, 1, kShotSpeed);
      shots.emplace_back(shot);
    }
  }

  // Declared first, so that the game exists before the template is fetched and outlives the
  // references to its objects.
  Driver game;
  Ref<Object> bolt = Template("shots/bolt");
  int count;
  std::vector<Ref<Object>> shots;
};

// The library calls this anew for each repetition, so each has a fresh battle, whose warm-up stays
// outside the loop. Iteration times are given in seconds, hence the division.
void WholeFrame(benchmark::State& state, const std::string& folder, int count) {
  Barrage barrage(folder, count);
  for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(barrage.Frame() / 1000);
}

b2AABB BoxRound(Vec2 centre, float radius) {
  return {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
}

/// The least that any engine must do: move the points, and ask a tree what each one touches.
void BareLoop(benchmark::State& state, int count) {
  struct {
    // Box2D ends a query when this returns false; the count is above zero after the increment, so
    // each query runs to its end.
    bool QueryCallback(int /*proxy*/) { return ++touches > 0; }
    long touches = 0;
  } counter;
  b2DynamicTree tree;
  for (int i = 0; i < kEnemies; ++i) tree.CreateProxy(BoxRound(EnemyPlace(i), kEnemyRadius), nullptr);
  std::vector<Vec2> points(count);
  for (Vec2& point : points) {
    point = {Random::Float(kField.min.x, kField.max.x), Random::Float(kField.min.y, kField.max.y)};
  }
  const auto frame = [&] {
    for (Vec2& point : points) {
      point.y += kShotSpeed * Time::kFrameSeconds;
      // A point that leaves at the top comes back at the bottom, 5.1 becoming -4.9, which keeps
      // the number of points constant.
      if (point.y > kField.max.y) point.y -= kField.max.y - kField.min.y;
      tree.Query(&counter, BoxRound(point, kShotRadius));
    }
    // Keeps the compiler from dropping queries whose result nobody reads.
    benchmark::DoNotOptimize(counter.touches);
  };
  for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(WorkOf(frame) / 1000);
}

/// Keeps each benchmark's median, in milliseconds.
struct Medians : benchmark::BenchmarkReporter {
  // Returning false would keep the benchmarks from running.
  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Single repetitions arrive here too and are passed over. The function name lacks the
      // suffixes for iterations and repetitions, so it equals the registered name by which
      // MeasureShots looks it up.
      if (run.aggregate_name == "median") of[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }

  std::map<std::string, double> of;
};

}  // namespace

Figures MeasureShots(const std::string& folder) {
  const auto frameName = [](int count) { return fmt::format("Frame with {} shots and {} enemies", count, kEnemies); };
  const auto bareName = [](int count) { return fmt::format("Bare loop over {} points", count); };
  for (const int count : kShotCounts) {
    for (auto* entry : {benchmark::RegisterBenchmark(frameName(count).c_str(), WholeFrame, folder, count),
                        benchmark::RegisterBenchmark(bareName(count).c_str(), BareLoop, count)}) {
      entry->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(kRepetitions);
    }
  }
  Medians medians;
  benchmark::RunSpecifiedBenchmarks(&medians);

  Figures figures;
  for (const int count : kShotCounts) {
    for (const std::string& name : {frameName(count), bareName(count)})
      figures.push_back({name, medians.of[name], "ms"});
  }
  const double most = medians.of[frameName(kMostShots)];
  figures.push_back({"5000 shots against the bare loop", most / medians.of[bareName(kMostShots)], "times", 4});
  // Ten times the shots may cost up to twelve times as much, a little more than in proportion.
  figures.push_back({"5000 shots against 500", most / medians.of[frameName(kShotCounts[0])], "times", 12});
  return figures;
}

Figures MeasureAllocations(const std::string& folder) {
  const auto countIn = [](const auto& frame) {
    const size_t before = AllocationCount();
    for (int i = 0; i < kFrames; ++i) frame();
    return static_cast<double>(AllocationCount() - before);
  };
  Figures figures;
  {
    // In a block of its own, so that this game has ended before the loop below makes the next. The
    // constructor's warm-up comes before the counting.
    Barrage barrage(folder, kMostShots);
    figures.push_back({"Allocations in 300 frames with 5000 shots", countIn([&] { barrage.Frame(); }), "", 0});
  }
  // A ship with beams is measured again with its beams switched off, so that its other guns answer for themselves.
  double mostWithShots = 0;
  double mostWithBeams = 0;
  for (int ship = 0; ship < Equipment::kKinds; ++ship) {
    Driver game({.dataFolder = folder});
    StartStagedBattle(game, ship);
    PlaceEnemies();
    game.Run(kSettlingSeconds);
    const std::vector<Ref<PlayerLaserWeapon>> beams = FindAllOfType<PlayerLaserWeapon>();
    if (!beams.empty()) {
      mostWithBeams = std::max(mostWithBeams, countIn([&] { game.Step(); }));
      for (const Ref<PlayerLaserWeapon>& beam : beams) beam->SetEnabled(false);
      // Settles again, so that the effects of switching the beams off are not counted below.
      game.Run(kSettlingSeconds);
    }
    mostWithShots = std::max(mostWithShots, countIn([&] { game.Step(); }));
  }
  figures.push_back({"The same, each ship's own guns at their best but beams (worst ship)", mostWithShots, "", 0});
  figures.push_back({"The same with beams, which are not pooled (worst ship)", mostWithBeams, ""});
  // The probe is made inside the macro's argument, so a line that evaluated its arguments before
  // checking the level would already raise the sum to 1.
  EMBER_LOG_DEBUG("{}", LogProbe::Make());
  figures.push_back({"Log lines switched off whose arguments were made or formatted",
                     static_cast<double>(LogProbe::timesMade + LogProbe::timesFormatted), "", 0});
  return figures;
}

}  // namespace ember
