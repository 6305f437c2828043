/*
 * Makes saving fail in several ways and checks that the player is told for as long as it lasts,
 * and that the held-back changes are written once it ends. Inside the test process, an object
 * whose lifetime is the trouble stands beside the running game. The last test repeats the journey
 * with the separate program on a small disk, steering it by commands and reading texts, faults and
 * preferences from its replies.
 */
#include <memory>

#include "engine/scene/find.h"
#include "engine/ui/inspection.h"
#include "platform/files.h"
#include "support/disk_trouble.h"
#include "support/drawn_widgets.h"
#include "support/road.h"
#include "support/small_disk.h"

namespace ember {
namespace {

constexpr std::string_view kNotice = "not saved";
constexpr std::string_view kClaim = "Your progress is saved.";

enum class Trouble { ReadOnlyFolder, FullDisk, FolderThatCannotBeCreated };

/// Saves fail, from launch on, for as long as the result lives.
std::shared_ptr<void> Begin(Trouble trouble, const std::string& dataFolder) {
  // A shared_ptr<void> still runs the destructor of the type it was made with, so one return type
  // can hold either class and end its trouble properly.
  switch (trouble) {
    case Trouble::ReadOnlyFolder: return std::make_shared<ReadOnlyFolder>(dataFolder);
    case Trouble::FullDisk: return std::make_shared<FullDisk>();
    case Trouble::FolderThatCannotBeCreated:
      // Locking the parent is what keeps the data folder from being created.
      return std::make_shared<ReadOnlyFolder>(std::filesystem::path(dataFolder).parent_path());
  }
  return nullptr;
}

class FailingSaves : public Road, public testing::WithParamInterface<Trouble> {
 protected:
  FailingSaves() {
    // The extra level gives this case a parent of its own to lock: for folder/locked/data that is
    // folder/locked, and the test's own folder stays writable.
    if (GetParam() == Trouble::FolderThatCannotBeCreated) options.dataFolder = folder / "locked/data";
  }

  /// A change that wants saving, made with the finger.
  void SwitchTheMusicOff() {
    Tap("/home/content/options");
    Tap("OptionsPanel.ToggleMusic");
    game->Step(2);
  }

  /// What the quit question says, once it is closed again.
  std::string AskToQuit() {
    Tap("/home/content/quit");
    AwaitText("Leave Emberwake?");
    const auto texts = VisibleTexts();
    // AwaitText has just seen such a text, so the search finds one. The texts are taken before NO
    // closes the question.
    const auto question =
        std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("Leave"); });
    Tap("NO");
    return *question;
  }
};

TEST_P(FailingSaves, AreShownWhileTheyLastAndWhatWasUnsavedIsWrittenAfter) {
  // The fixture's game is closed first, so that the new one meets the trouble from its very
  // launch.
  game.reset();
  {
    // Lives until the closing brace while the game, made inside the same block, runs on after it.
    const auto trouble = Begin(GetParam(), options.dataFolder);
    game = std::make_unique<Driver>(options);
    Prefs::SetString("UserName", "Tester");
    ReachHome();
    SwitchTheMusicOff();
    EXPECT_TRUE(Driver::Shows(kNotice)) << Situation();
    Tap("OptionsPanel.Close");
    EXPECT_THAT(AskToQuit(), testing::AllOf(testing::HasSubstr(kNotice), testing::Not(testing::HasSubstr(kClaim))));
    game->Run(3);
    EXPECT_TRUE(Driver::Shows(kNotice)) << Situation();
    // It stands clear of the buttons.
    Tap("ADVENTURE");
    AwaitMap();
    EXPECT_TRUE(Driver::Shows(kNotice)) << Situation();
    Tap("HOME");
    ReachHome();
  }
  // Nothing is changed after the trouble ends, so the game has to try the save again by itself.
  EXPECT_TRUE(game->RunUntil([] { return !Driver::Shows(kNotice); }, 2)) << Situation();
  EXPECT_THAT(AskToQuit(), testing::HasSubstr(kClaim));
  Reopen();
  game->Start();
  // The default differs from the expected value, so a lost setting fails here too.
  EXPECT_EQ(Prefs::GetInt("Music", 1), 0);
  EXPECT_EQ(Prefs::GetString("UserName"), "Tester");
  EXPECT_FALSE(Files::Exists(options.dataFolder + "/prefs.db.damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(Troubles, FailingSaves,
                         testing::Values(Trouble::ReadOnlyFolder, Trouble::FullDisk,
                                         Trouble::FolderThatCannotBeCreated));

/// The texts whose letters lie under the notice of failing saves, which is drawn over everything.
std::vector<std::string> TextsUnderTheNotice() {
  const Object* const notice = Find("/saveNotice/notice");
  // An entry that names the problem makes the callers' check for an empty list fail, where an
  // empty list would pass without having compared anything.
  if (!notice) return {"no notice"};
  const Box chip = UiFrame::Of(*notice).Bounds();
  std::vector<std::string> under;
  for (const PlacedWidget& placed : PlaceWidgets()) {
    const Object& object = placed.widget->object();
    if (object.IsWithin(*notice) || !dynamic_cast<const Text*>(placed.widget) || !IsDrawn(placed)) continue;
    // Compares the ink and not the whole frame, since a text's frame may reach under the notice
    // while its letters stay clear.
    if (HasArea(Intersection(InkOf(placed), chip))) under.push_back(object.Path());
  }
  return under;
}

/// The screens that reach up closest to the header, at both shapes of screen.
class NoticeOfFailingSaves : public Road, public testing::WithParamInterface<int> {};

TEST_P(NoticeOfFailingSaves, CoversNoTextOfTheScreensThatReachUpToIt) {
  // Set before reopening, so that the new game starts with this height.
  options.height = GetParam();
  Reopen();
  Prefs::SetString("UserName", "Tester");
  ReachHome();
  // Held to the end of the test, so that the notice stays up on every screen visited.
  const FullDisk full;
  Tap("/home/content/options");
  Tap("OptionsPanel.ToggleMusic");
  game->Run(1);
  ASSERT_TRUE(Driver::Shows(kNotice)) << Situation();
  EXPECT_THAT(TextsUnderTheNotice(), testing::IsEmpty()) << "options";
  Tap("OptionsPanel.Close");
  for (const char* screen : {"/home/content/left/daily", "/headerUI/Header/profile", "/home/DownDoc/garage",
                             "/home/DownDoc/shop", "/home/DownDoc/modes"}) {
    ReachHome();
    Tap(screen);
    game->Run(1);
    EXPECT_THAT(TextsUnderTheNotice(), testing::IsEmpty()) << screen;
    PressBack();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, NoticeOfFailingSaves, testing::Values(960, 1260));

/// The same journey in the real program, on a disk that fills and refuses writes with ENOSPC.
TEST(FilledDisk, ShowsThatProgressIsNotSavedUntilThereIsRoomAgainAndThenSavesIt) {
  using testing::HasSubstr;
  const TempFolder folder;
  const std::string dataFolder = folder / "data";
  std::filesystem::create_directory(dataFolder);
  // Asked before the game is made, so that a machine without the needed rights skips the test
  // instead of failing it.
  if (!GameOnASmallDisk::CanMount(dataFolder))
    GTEST_SKIP() << "Mounting a tmpfs in a mount namespace is refused here: it takes unshare, mount and CAP_SYS_ADMIN";
  GameOnASmallDisk game(dataFolder);
  const auto texts = [&] { return game.Do({{"do", "look"}})["texts"].get<std::vector<std::string>>(); };
  const auto tap = [&](std::string_view button) { game.Do({{"do", "tapButton"}, {"match", button}}); };
  game.Do({{"do", "set"}, {"key", "UserName"}, {"value", "Tester"}});
  game.Do({{"do", "start"}});
  ASSERT_TRUE(game.Do({{"do", "run"}, {"seconds", 5}, {"until", "ADVENTURE"}})["found"]);

  // The filler lies on the same small disk as the saves, so its size decides whether they find
  // room.
  const std::string filler = game.Data() + "/filler";
  FillUp(filler);
  tap("/home/content/options");
  tap("OptionsPanel.ToggleMusic");
  // The failed save lets go of the store's side files; the room they leave is taken too, or the next try would use it.
  FillUp(filler);
  tap("OptionsPanel.Close");
  game.Do({{"do", "run"}, {"seconds", 2}});
  EXPECT_THAT(texts(), testing::Contains(HasSubstr(kNotice)));
  game.Do({{"do", "key"}, {"name", "back"}});
  ASSERT_TRUE(game.Do({{"do", "run"}, {"seconds", 2}, {"until", "Leave Emberwake?"}})["found"]);
  EXPECT_THAT(texts(), testing::Each(testing::Not(HasSubstr(kClaim))));
  tap("NO");

  // Removing the filler is the only thing that makes room again; the game gets 1.5 seconds to save
  // without another tap.
  std::filesystem::remove(filler);
  game.Do({{"do", "run"}, {"seconds", 1.5}});
  const auto look = game.Do({{"do", "look"}});
  EXPECT_THAT(look["texts"].get<std::vector<std::string>>(), testing::Each(testing::Not(HasSubstr(kNotice))));
  EXPECT_THAT(look["faults"].get<std::vector<std::string>>(), testing::IsEmpty());
  game.Do({{"do", "quit"}});
  // The program still answers after the first quit, so the preferences are asked for once the game
  // has ended. The second quit ends the program itself, whose exit code is then awaited.
  const auto kept = game.Do({{"do", "prefs"}})["prefs"];
  EXPECT_EQ(kept.value("Music", 1), 0);
  EXPECT_EQ(kept.value("UserName", ""), "Tester");
  game.Do({{"do", "quit"}});
  EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
}  // namespace ember
