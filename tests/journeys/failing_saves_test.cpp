#include <memory>

#include "engine/ui/inspection.h"
#include "platform/files.h"
#include "support/disk_trouble.h"
#include "support/road.h"

namespace ember {
namespace {

constexpr std::string_view kNotice = "not saved";
constexpr std::string_view kClaim = "Your progress is saved.";

enum class Trouble { ReadOnlyFolder, FullDisk, FolderThatCannotBeCreated };

/// Saves fail, from launch on, for as long as the result lives.
std::shared_ptr<void> Begin(Trouble trouble, const std::string& dataFolder) {
  switch (trouble) {
    case Trouble::ReadOnlyFolder: return std::make_shared<ReadOnlyFolder>(dataFolder);
    case Trouble::FullDisk: return std::make_shared<FullDisk>();
    case Trouble::FolderThatCannotBeCreated:
      return std::make_shared<ReadOnlyFolder>(std::filesystem::path(dataFolder).parent_path());
  }
  return nullptr;
}

class FailingSaves : public Road, public testing::WithParamInterface<Trouble> {
 protected:
  FailingSaves() {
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
    const auto question =
        std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("Leave"); });
    Tap("NO");
    return *question;
  }
};

TEST_P(FailingSaves, AreShownWhileTheyLastAndWhatWasUnsavedIsWrittenAfter) {
  game.reset();
  {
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
  EXPECT_TRUE(game->RunUntil([] { return !Driver::Shows(kNotice); }, 2)) << Situation();
  EXPECT_THAT(AskToQuit(), testing::HasSubstr(kClaim));
  Reopen();
  game->Start();
  EXPECT_EQ(Prefs::GetInt("Music", 1), 0);
  EXPECT_EQ(Prefs::GetString("UserName"), "Tester");
  EXPECT_FALSE(Files::Exists(options.dataFolder + "/prefs.db.damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(Troubles, FailingSaves,
                         testing::Values(Trouble::ReadOnlyFolder, Trouble::FullDisk,
                                         Trouble::FolderThatCannotBeCreated));

}  // namespace
}  // namespace ember
