/*
 * Measures the game in a window: how long a launch takes, what an idle window costs and how much
 * memory a long tour needs. For the first two, PrepareHome plays the game in this process to write
 * a save and cut a strip out of the home screen, and then a separate process is launched on a
 * virtual desktop and watched until that strip appears. The memory is measured in this process
 * instead, with a Tour, because PeakResidentMebibytes reads only its own process.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "bench/figures.h"
#include "bench/meters.h"
#include "bench/stage.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "platform/audio/speaker.h"
#include "platform/window/window.h"
#include "support/pixels.h"
#include "support/virtual_desktop.h"

namespace ember {
namespace {

// The title of the first figure in MeasureLaunch spells this number out, so the two change
// together.
constexpr int kLaunches = 9;
constexpr int kMostWindows = 6;
constexpr const char* kHomeButton = "/home/content/start/adventure";

/// A strip across the menu's main button, where it will be on the desktop.
struct Landmark {
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 40;

  // The strip counts as shown when it differs from the desktop by less than a quarter of what it
  // differs from plain black. If it is 80 away from black, a difference of 19 passes and 20 does
  // not. A black desktop therefore never matches.
  bool IsOn(const VirtualDesktop& desktop) const {
    return MeanDifference(desktop.Look(corner.x, corner.y, kWidth, kHeight), pixels) <
           MeanDifference(Bitmap(kWidth, kHeight, 0xff000000), pixels) / 4;
  }

  glm::ivec2 corner{};
  Bitmap pixels{kWidth, kHeight};
};

// Gives up silently after kMostWindows presses; PrepareHome then fails at value(), and
// VisitScreens at a button it cannot tap.
void GoHome(Driver& game) {
  for (int windows = 0; windows < kMostWindows && !Driver::FindButton(kHomeButton); ++windows) {
    game.Key("back");
    game.Run(1.5F);
  }
}

/// Leaves a veteran's save in the folder, who has seen today's windows already.
Landmark PrepareHome(const std::string& folder) {
  // Takes the real date, so that windows tied to the day are dealt with here and not during a
  // launch. This game ends with the function, before any other is launched on the folder.
  Driver game({.dataFolder = folder, .now = DateTime::Now()});
  WriteVeteranSave();
  game.Start();
  game.Run(2);
  GoHome(game);
  const Vec2 button = Driver::FindButton(kHomeButton).value().position * Screen::Size();
  // Positions count upwards and bitmap rows downwards, so y is flipped: on a screen 800 high, a
  // button centred at y 200 lies at row 600, and its strip starts at row 580.
  const glm::ivec2 corner(button.x - Landmark::kWidth / 2.0F, Screen::Size().y - button.y - Landmark::kHeight / 2.0F);
  const Bitmap home = CaptureFrame();
  // Takes the window to be centred on the desktop: a picture 600 wide on a desktop of 1000 is
  // shifted by 200.
  Landmark landmark{corner +
                    glm::ivec2(VirtualDesktop::kWidth - home.width, VirtualDesktop::kHeight - home.height) / 2};
  for (int y = 0; y < Landmark::kHeight; ++y) {
    std::copy_n(home.Row(corner.y + y) + corner.x, Landmark::kWidth, landmark.pixels.Row(y));
  }
  return landmark;
}

void AwaitHome(const VirtualDesktop& desktop, const Landmark& landmark) {
  if (!Eventually([&] { return landmark.IsOn(desktop); }, 2)) throw std::runtime_error("the menu never appeared");
}

// After a second to settle, compares processor time with wall time over about three seconds: 90 ms
// of work in 3000 ms is 3 %. The elapsed time is measured because a sleep may last longer than
// asked. All threads count, so the result can exceed 100.
double PerCentOfCore(const Process& program) {
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double work = WorkMilliseconds(program.Id());
  const double began = WallMilliseconds();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  return 100 * (WorkMilliseconds(program.Id()) - work) / (WallMilliseconds() - began);
}

/// Plays with sound in a window, which shows a few frames of each second.
class Tour {
 public:
  explicit Tour(const std::string& folder) : game({.dataFolder = folder}) {
    WriteVeteranSave();
    game.Start();
    Watch(2);
  }

  void VisitScreens() {
    const std::vector<std::string_view> routes[] = {{"GARAGE"},
                                                    {"SHOP"},
                                                    {"SKILLS"},
                                                    {"WHEEL"},
                                                    {"VERSUS"},
                                                    {"/Header/profile"},
                                                    {"content/options"},
                                                    {"left/daily"},
                                                    {"MODES", "cards/boss"},
                                                    {"MODES", "cards/quickBattle"},
                                                    {"MODES", "cards/survival"}};
    // Each route starts from the home screen and taps its buttons in order, so a later name may be
    // one that appears only after the earlier tap.
    for (const auto& route : routes) {
      GoHome(game);
      for (const std::string_view button : route) {
        if (!game.TapButton(button)) throw std::runtime_error(fmt::format("no button \"{}\"", button));
        Watch(2);
      }
    }
  }

  void Visit(const std::string& scene, int seconds) {
    RequestScene(scene);
    Watch(1);
    game.SetPilot(true, true);
    Watch(seconds);
    game.SetPilot(false);
  }

 private:
  // Steps the game through a quarter of a second for each picture drawn, so Watch(2) draws 8
  // pictures.
  void Watch(int seconds) {
    constexpr int kPicturesInSecond = 4;
    for (int picture = 0; picture < seconds * kPicturesInSecond; ++picture) {
      game.Step(Time::kFramesPerSecond / kPicturesInSecond);
      DrawFrame(list);
      window.Present(list);
    }
  }

  // Declared before the game, so that the window and the speaker exist when it is made and outlive
  // it.
  Window window{"Emberwake"};
  Speaker speaker{Speaker::Output::Card};
  Driver game;
  DrawList list;
};

}  // namespace

Figures MeasureLaunch(const std::string& folder) {
  const Landmark landmark = PrepareHome(folder);
  const VirtualDesktop desktop;
  std::vector<double> waits;
  std::vector<double> work;
  for (int launch = 0; launch < kLaunches; ++launch) {
    // The previous launch's menu must be gone from the shared desktop first, or AwaitHome would
    // find it at once and the wait would come out near zero.
    Eventually([&] { return !landmark.IsOn(desktop); });
    const double began = WallMilliseconds();
    const Process program = desktop.LaunchGame(folder, "software");
    AwaitHome(desktop, landmark);
    waits.push_back(WallMilliseconds() - began);
    work.push_back(WorkMilliseconds(program.Id()));
  }
  // With nine samples, the share 0.5 picks the fifth smallest and 1 the largest.
  return {{"Launch to the drawn menu by the wall clock, median of 9", Quantile(waits, 0.5), "ms", 400},
          {"The slowest of them", Quantile(waits, 1), "ms", 400},
          {"The work of a launch, median", Quantile(work, 0.5), "ms"}};
}

Figures MeasureIdling(const std::string& folder) {
  const Landmark landmark = PrepareHome(folder);
  const VirtualDesktop desktop;
  const Process program = desktop.LaunchGame(folder, "software");
  AwaitHome(desktop, landmark);
  const double shown = PerCentOfCore(program);
  // Without a window manager nothing can be minimised, but the game treats a hidden window alike.
  if (!desktop.Do("search --name Emberwake windowunmap")) throw std::runtime_error("cannot hide the window");
  return {{"The animated home screen left alone, drawn in software", shown, "% of a core"},
          {"A hidden window", PerCentOfCore(program), "% of a core"}};
}

Figures MeasureResidentMemory(const std::string& folder) {
  const VirtualDesktop desktop;
  // SDL and OpenAL read these when they start up, so they are set before the Tour makes its window
  // and speaker.
  setenv("DISPLAY", desktop.Name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  Tour tour(folder);
  tour.VisitScreens();
  for (int sector = 1; sector <= kSectors; ++sector) {
    tour.Visit("Map_level", 1);
    // The last level of the sector: with 8 levels in each, sector 2 would give Level16.
    tour.Visit(fmt::format("Level{}", sector * kLevelsInSector), 60);
    tour.Visit("Main", 1);
  }
  // A second round, so that the peak also covers the menu's screens on top of what the battles
  // left resident.
  tour.VisitScreens();
  return {
      {"Most resident under Xvfb, over the menu's screens and all 13 sectors", PeakResidentMebibytes(), "MiB", 150}};
}

}  // namespace ember
