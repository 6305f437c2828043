#include <numeric>

#include "bench/figures.h"
#include "bench/meters.h"
#include "bench/stage.h"
#include "engine/core.h"
#include "engine/render/frame.h"

namespace ember {
namespace {

constexpr int kFrames = 40 * Time::kFramesPerSecond;
/// Its many bolts and their sparks fill the screen more than the beams of the later ships do.
constexpr int kShip = 6;

struct Fight {
  std::string wave;
  std::vector<double> frameMilliseconds;
  /// The sum over all frames.
  size_t shapes = 0;
};

/// The finger sways the ship from side to side; the pilot would cost more than the game does.
Fight Fly(const std::string& folder, const std::string& wave, bool drawn) {
  Driver game({.dataFolder = folder});
  StartStagedBattle(game, kShip, wave);
  if (!game.RunUntil([] { return CountWithTag("boss") > 0; }, 20)) throw std::runtime_error("no boss in " + wave);
  const Vec2 middle = Driver::ShipPosition().value();
  game.Press(middle);
  Fight fight{wave};
  SoftwareScreen screen;
  DrawList list;
  for (int frame = 0; frame < kFrames; ++frame) {
    game.Move(middle + Vec2(0.3F * std::sin(static_cast<float>(frame) * Time::kFrameSeconds), 0));
    fight.frameMilliseconds.push_back(WorkOf([&] {
      game.Step();
      if (drawn) screen.Draw();
    }));
    DrawFrame(list);
    fight.shapes += list.Shapes().size();
  }
  return fight;
}

}  // namespace

Figures MeasureBossBattle(const std::string& folder) {
  std::vector<std::string> files;
  {
    const Driver game({.dataFolder = folder});
    files = Content::List("waves/bosses", false);
  }
  Fight busiest;
  double slowest = 0;
  for (const std::string& file : files) {
    Fight fight = Fly(folder, file.substr(file.find('/') + 1), false);
    slowest = std::max(slowest, Quantile(fight.frameMilliseconds, 0.99));
    if (fight.shapes > busiest.shapes) busiest = std::move(fight);
  }
  const Fight drawn = Fly(folder, busiest.wave, true);
  return {{"Boss battle, 99th of 100 frames, not drawn (slowest boss)", slowest, "ms", 1},
          {fmt::format("The same, drawn in software at 540 x 960 (busiest: {})", busiest.wave),
           Quantile(drawn.frameMilliseconds, 0.99), "ms", 16}};
}

}  // namespace ember
