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
#include "support/virtual_desktop.h"

namespace ember {
namespace {

/// A button of the first screen that changes most of the picture. Nothing else here knows the menu.
constexpr std::string_view kButtonLabel = "CONFIRM";
constexpr float kSecondsToSettle = 2;
/// The window is made wider than the game, which leaves a bar of this width on each side.
constexpr int kBar = 100;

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
        [&] { return MeanDifference(desktop.Look(kBar, 0, expected.width, expected.height), expected) < tolerance; });
  }

  VirtualDesktop desktop;
  Bitmap before;
  Bitmap after;
  Vec2 button{};
};

TEST_P(RealWindow, ShowsTheMenuTakesAClickAndClosesCleanly) {
  const TempFolder data;
  Process program = desktop.LaunchGame(data.Path(), GetParam());
  ASSERT_TRUE(Eventually([&] {
    return desktop.Do(fmt::format("search --onlyvisible --name Emberwake windowmove 0 0 windowsize {} {}",
                                  before.width + 2 * kBar, before.height));
  }));
  ASSERT_TRUE(EventuallyShows(before));
  EXPECT_EQ(LargestDifference(desktop.Look(0, 0, kBar, before.height), Bitmap(kBar, before.height, 0xff000000)), 0);

  ASSERT_TRUE(desktop.Do(fmt::format("mousemove {:.0f} {:.0f} click 1", kBar + button.x, before.height - button.y)));
  EXPECT_TRUE(EventuallyShows(after));
  // SDL turns the signal into the same event as the window's close button.
  EXPECT_EQ(program.Terminate(), 0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RealWindow, testing::Values("software", "opengl"));

/// The real program, with its standard error going to the file `errors`.
Process Launch(const std::vector<std::string>& options, const std::string& errors,
               std::vector<std::string> environment = {}) {
  std::vector<std::string> command = {"sh", "-c", "exec \"$@\" 2>\"$0\"", errors, ProgramFolder() + "/emberwake"};
  command.insert(command.end(), options.begin(), options.end());
  environment.emplace_back("ALSOFT_DRIVERS=null");
  return Process(command, environment);
}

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

TEST(CommandLine, BadSettingsAreRefusedInOneLineBeforeAnyWindowOpens) {
  const TempFolder folder;
  Files::Replace(folder / "twice.yaml", "cheats: true\ncheats: false\n");
  Files::Replace(folder / "two.yaml", "cheats: true\n---\ncheats: false\n");
  Files::Replace(folder / "nothing.pem", "not a certificate\n");
  Files::Replace(folder / "ca.yaml", "caFile: " + folder / "nothing.pem");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--data", folder / "data", "--settings", folder / "twice.yaml"}, "twice.yaml:2: cheats: given twice"},
      {{"--data", folder / "data", "--settings", folder / "two.yaml"}, "two.yaml:2: a second document"},
      {{"--data", folder / "data", "--settings", folder / "ca.yaml"}, "ca.yaml:1: caFile: expected the path of a file"},
      {{"--data", ""}, "--data: expected a folder, not an empty path"},
  };
  for (const auto& [options, refusal] : cases) {
    SCOPED_TRACE(refusal);
    // Without a display, getting as far as the window would fail otherwise.
    EXPECT_EQ(Launch(options, folder / "errors", {"DISPLAY="}).Wait(), 1);
    const std::string errors = Files::Read(folder / "errors").value();
    EXPECT_THAT(errors, testing::HasSubstr(refusal));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_FALSE(Files::Exists(folder / "data"));
  }
}

TEST(CommandLine, ASecondInstanceOnTheSameFolderIsRefusedInABox) {
  const VirtualDesktop desktop;
  const TempFolder data;
  Process first = desktop.LaunchGame(data.Path(), "software");
  ASSERT_TRUE(Eventually([&] { return desktop.Do("search --onlyvisible --name '^Emberwake$'"); }));

  // The box bears no class, unlike the game's window, and xdotool cannot read its title. The first of such windows
  // is the desktop itself.
  const std::string box = "search --onlyvisible --maxdepth 1 --classname '^$' ";
  Process second = Launch({"--data", data.Path()}, data / "errors", {"DISPLAY=" + desktop.Name()});
  ASSERT_TRUE(Eventually([&] { return desktop.Do(box + "getwindowgeometry %2"); }));
  EXPECT_THAT(Files::Read(data / "errors").value(), testing::HasSubstr("already running on this folder\n"));
  ASSERT_TRUE(desktop.Do(box + "key --window %2 Return"));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_EQ(first.Terminate(), 0);
}

}  // namespace
}  // namespace ember
