#include "balance/battle_watch.h"
#include "battle/game_manager_behavior.h"
#include "bench/figures.h"
#include "bench/meters.h"
#include "bench/stage.h"
#include "engine/core.h"
#include "platform/audio/speaker.h"
#include "platform/graphics/texture.h"

namespace ember {
namespace {

constexpr double kChangeBudgetMilliseconds = 100;
/// The frame that loads, the one in which everything starts, and the one that shows what the starts switched on.
constexpr int kFramesOfChange = 3;
constexpr int kBattles = 200;

double ChangeScene(Driver& game, SoftwareScreen& screen, const std::string& scene) {
  const double work = WorkOf([&] {
    RequestScene(scene);
    for (int frame = 0; frame < kFramesOfChange; ++frame) {
      game.Step();
      screen.Draw();
    }
  });
  if (Scenes::Name() != scene) throw std::runtime_error("could not load " + scene);
  game.Run(1);
  return work;
}

void ForgetPictures() {
  Texture::EndFrame();
  Texture::EndFrame();
  Texture::ReleaseUnused();
}

/// From the menu over the map to a victory, and home again.
void WinBattle(Driver& game, int level) {
  for (const std::string& scene : {std::string("Map_level"), fmt::format("Level{}", level)}) {
    RequestScene(scene);
    game.Run(1);
  }
  game.SetPilot(true, true);
  game.Run(15);
  GameManagerBehavior::Instance->Victory();
  if (!game.RunUntilText("VICTORY", 15)) throw std::runtime_error(fmt::format("level {} was not won", level));
  game.SetPilot(false);
  RequestScene("Main");
  game.Run(3);
}

}  // namespace

// Each scene is entered from the menu of a new game, so that none of its files or pictures has been read before.
Figures MeasureSceneChanges(const std::string& folder) {
  std::vector<std::string> scenes;
  {
    const Driver game({.dataFolder = folder});
    WriteVeteranSave();
    scenes = Scenes::AllNames();
  }
  const Speaker speaker(Speaker::Output::Loopback);
  std::vector<double> there;
  std::vector<double> back;
  for (const std::string& scene : scenes) {
    Driver game({.dataFolder = folder});
    SoftwareScreen screen;
    game.Start();
    game.Run(1);
    ForgetPictures();
    screen.Draw();
    there.push_back(ChangeScene(game, screen, scene));
    ForgetPictures();
    back.push_back(ChangeScene(game, screen, "Main"));
    ThrowOnFault();
  }
  const auto slowest = std::ranges::max_element(there);
  return {{fmt::format("Scene change with its first pictures, median of {} scenes", scenes.size()),
           Quantile(there, 0.5), "ms", kChangeBudgetMilliseconds},
          {fmt::format("The slowest of them ({})", scenes[slowest - there.begin()]), *slowest, "ms",
           kChangeBudgetMilliseconds},
          {"Back to the menu, the slowest", Quantile(back, 1), "ms", kChangeBudgetMilliseconds}};
}

namespace {

struct HeapReading {
  double kibibytes;
  std::int64_t blocks;
};

/// How much the heap after one sector grew, if it rose at each step rather than wavered by the few bytes with which the
/// C library rounds up a block when it does not split off a small remainder.
double Rise(const std::vector<std::vector<HeapReading>>& steps, std::size_t sector) {
  for (std::size_t step = 1; step < steps.size(); ++step) {
    if (steps[step][sector].kibibytes <= steps[step - 1][sector].kibibytes) return 0;
  }
  return steps.back()[sector].kibibytes - steps.front()[sector].kibibytes;
}

}  // namespace

// One level of each sector in turn. The first rounds fill the caches. Each reading is taken after the same sector of a
// round that ends at the same place in the cycle, since what the menu happens to show, such as the length of a
// count-down, varies. The bytes count as grown where they rose in both halves; the blocks are exact.
Figures MeasureGrowth(const std::string& folder) {
  constexpr int kWarmUpBattles = 5 * kSectors;
  Driver game({.dataFolder = folder});
  WriteVeteranSave();
  game.Start();
  game.Run(1);
  // All the readings' room is taken before the first of them, so that the measurement does not count itself.
  std::vector<std::vector<HeapReading>> steps(3);
  for (std::vector<HeapReading>& readings : steps) readings.reserve(kSectors);
  const auto fight = [&](int battles, std::vector<HeapReading>* readings) {
    for (int left = battles; left > 0; --left) {
      WinBattle(game, left % kSectors * kLevelsInSector + 1);
      if (readings && left <= kSectors) readings->push_back({HeapKibibytes(), HeapBlocks()});
    }
  };
  fight(kWarmUpBattles, nullptr);
  fight(kSectors, &steps[0]);
  const int objects = ObjectCount();
  fight(kBattles / 2, &steps[1]);
  fight(kBattles / 2, &steps[2]);
  std::vector<double> grown;
  std::int64_t blocks = 0;
  for (std::size_t sector = 0; sector < kSectors; ++sector) {
    grown.push_back(Rise(steps, sector));
    blocks = std::max(blocks, steps.back()[sector].blocks - steps.front()[sector].blocks);
  }
  return {{fmt::format("Growth over 200 battles of a heap of {:.0f} KiB", steps.front().front().kibibytes),
           Quantile(grown, 0.5), "KiB", 0},
          {fmt::format("Growth over 200 battles of {} heap blocks", steps.front().front().blocks),
           static_cast<double>(blocks), "", 0},
          {fmt::format("Growth over 200 battles of {} objects", objects), static_cast<double>(ObjectCount() - objects),
           "", 0}};
}

}  // namespace ember
