#include <chrono>
#include <cstring>
#include <thread>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "engine/ui/inspection.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/engine_test.h"
#include "support/pixels.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

/// A button of the first screen that changes most of the picture. Nothing else here knows the menu.
constexpr std::string_view kButtonLabel = "CONFIRM";
constexpr float kSecondsToSettle = 2;
/// The window is made wider than the game, which leaves a bar of this width on each side.
constexpr int kBar = 100;

bool Eventually(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

double MeanDifference(const Bitmap& a, const Bitmap& b) {
  constexpr size_t kStride = 37;
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); i += kStride) sum += Difference(a.pixels[i], b.pixels.at(i));
  return sum * kStride / static_cast<double>(a.pixels.size());
}

/// An X server of the test's own.
class VirtualDesktop {
 public:
  VirtualDesktop()
      : server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x1024x24", "-fbdir", folder.Path(), "-nocursor",
                "-noreset", "-nolisten", "tcp"},
               {}, folder / "display") {
    if (!Eventually([&] { return Number().ends_with('\n'); })) throw std::runtime_error("Xvfb did not start");
  }

  std::string Variable() const { return fmt::format("DISPLAY=:{}", std::stoi(Number())); }

  /// Runs xdotool.
  bool Do(const std::string& commands) const {
    return Process({"sh", "-c", "xdotool " + commands}, {Variable()}, "/dev/null").Wait() == 0;
  }

  /// Xvfb keeps its screen in a file: a header of big-endian words, a palette, and the rows.
  Bitmap Look(int left, int width, int height) const {
    const std::string dump = Files::Read(folder / "Xvfb_screen0").value();
    const auto word = [&](size_t index) {
      size_t value = 0;
      for (const char byte : dump.substr(index * 4, 4)) value = value << 8 | static_cast<uint8_t>(byte);
      return value;
    };
    const size_t firstRow = word(0) + word(19) * 12;
    const size_t rowBytes = word(12);
    Bitmap seen(width, height);
    for (int y = 0; y < height; ++y) {
      std::memcpy(seen.Row(y), &dump.at(firstRow + y * rowBytes + left * sizeof(Pixel)), width * sizeof(Pixel));
    }
    for (Pixel& pixel : seen.pixels) pixel |= 0xff000000;
    return seen;
  }

 private:
  std::string Number() const { return Files::Read(folder / "display").value_or(""); }

  TempFolder folder;
  Process server;
};

/// Plays a tap without a window first, and then expects the same pictures of the real program, with each back end.
class RealWindow : public EngineTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    game->Launch();
    RunFor(kSecondsToSettle);
    before = CaptureFrame();
    const std::vector<ReachableControl> controls = ReachableControls();
    const auto found = std::ranges::find(controls, kButtonLabel, &ReachableControl::label);
    ASSERT_NE(found, controls.end());
    button = found->position * Screen::Size();
    Input::Press(button);
    Step(3);
    Input::Release(button);
    RunFor(kSecondsToSettle);
    after = CaptureFrame();
    ASSERT_GT(MeanDifference(before, after), 5);
  }

  bool EventuallyShows(const Bitmap& expected) const {
    const double tolerance = MeanDifference(before, after) / 3;
    return Eventually(
        [&] { return MeanDifference(desktop.Look(kBar, expected.width, expected.height), expected) < tolerance; });
  }

  VirtualDesktop desktop;
  Bitmap before;
  Bitmap after;
  Vec2 button{};
};

TEST_P(RealWindow, ShowsTheMenuTakesAClickAndClosesCleanly) {
  const TempFolder data;
  // The display libraries keep some memory until the process ends.
  Process program({ProgramFolder() + "/emberwake", "--data", data.Path()},
                  {desktop.Variable(), "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=" + GetParam(), "ALSOFT_DRIVERS=null",
                   "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_TRUE(Eventually([&] {
    return desktop.Do(fmt::format("search --onlyvisible --name Emberwake windowmove 0 0 windowsize {} {}",
                                  before.width + 2 * kBar, before.height));
  }));
  ASSERT_TRUE(EventuallyShows(before));
  EXPECT_EQ(LargestDifference(desktop.Look(0, kBar, before.height), Bitmap(kBar, before.height, 0xff000000)), 0);

  ASSERT_TRUE(desktop.Do(fmt::format("mousemove {:.0f} {:.0f} click 1", kBar + button.x, before.height - button.y)));
  EXPECT_TRUE(EventuallyShows(after));
  // SDL turns the signal into the same event as the window's close button.
  EXPECT_EQ(program.Terminate(), 0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RealWindow, testing::Values("software", "opengl"));

TEST(CommandLine, HelpSucceedsAndBadOptionsFail) {
  const TempFolder folder;
  const auto run = [&](const std::string& option) {
    return Process({ProgramFolder() + "/emberwake", "--data", folder.Path(), option}, {}, folder / "out").Wait();
  };
  EXPECT_EQ(run("--help"), 0);
  EXPECT_THAT(Files::Read(folder / "out").value(), testing::HasSubstr("--settings"));
  EXPECT_EQ(run("--fast"), 1);
  EXPECT_EQ(run("--settings=" + folder / "missing.yaml"), 1);
}

}  // namespace
}  // namespace ember
