#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/device.h"
#include "platform/paths.h"
#include "platform/storage/folder_lock.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::chrono::seconds kLongestLaunch(60);

mode_t Rights(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_mode & ALLPERMS : 0;
}

/// A folder of the ordinary user's with the given rights, in a home of theirs.
struct OrdinaryFolder {
  OrdinaryFolder(const std::string& name, mode_t rights) : path(home / name) {
    std::filesystem::create_directory(path);
    HandToOrdinaryUser(home.Path());
    chmod(path.c_str(), rights);
  }

  TempFolder home;
  const std::string path;
};

struct Outcome {
  std::optional<int> status;
  std::string errors;
};

/// The real program as the ordinary user on the folder, with nothing to do: its exit status and standard error.
Outcome PlaytestOn(const OrdinaryFolder& folder) {
  const std::string errors = folder.home / "errors";
  const std::string program = ProgramFolder() + "/playtest";
  const auto status = AsOrdinaryUser(
      [&] {
        const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nothing = open("/dev/null", O_RDONLY);
        if (file < 0 || nothing < 0 || dup2(file, STDERR_FILENO) < 0 || dup2(nothing, STDIN_FILENO) < 0) return 3;
        execl(program.c_str(), program.c_str(), "--data", folder.path.c_str(), nullptr);
        return 127;
      },
      kLongestLaunch);
  std::ostringstream text;
  text << std::ifstream(errors).rdbuf();
  return {status, text.str()};
}

TEST(FolderRightsTest, AChosenFolderThatItsOwnerCannotReadIsRefusedInOneLineAndNeverShared) {
  for (const mode_t rights : {0333, 0300}) {
    SCOPED_TRACE(testing::Message() << std::oct << rights);
    const OrdinaryFolder folder("data", rights);
    const Outcome playtest = PlaytestOn(folder);
    EXPECT_EQ(playtest.status, 1);
    EXPECT_THAT(playtest.errors,
                AllOf(StartsWith("playtest: --data " + folder.path + ": "), HasSubstr("Permission denied")));
    EXPECT_EQ(std::ranges::count(playtest.errors, '\n'), 1) << playtest.errors;

    // Two instances at once, each of which takes what it can of the folder.
    EXPECT_EQ(AsOrdinaryUser(
                  [&] {
                    const auto take = [&]() -> std::unique_ptr<FolderLock> {
                      try {
                        return std::make_unique<FolderLock>(folder.path);
                      } catch (const std::runtime_error&) {
                        return nullptr;
                      }
                    };
                    const auto first = take();
                    const auto second = take();
                    return first && second ? 1 : 0;
                  },
                  kLongestLaunch),
              0)
        << "both ran";
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
    EXPECT_EQ(Rights(folder.path), rights);
  }
}

TEST(FolderRightsTest, TheGamesOwnFolderThatItsOwnerCannotReadBecomesTheirsAloneAndLocked) {
  for (const mode_t rights : {0300, 0333}) {
    SCOPED_TRACE(testing::Message() << std::oct << rights);
    const OrdinaryFolder folder("emberwake", rights);
    EXPECT_EQ(AsOrdinaryUser(
                  [&] {
                    setenv("XDG_DATA_HOME", folder.home.Path().c_str(), 1);
                    const Device device({});
                    if (Rights(folder.path) != 0700) return 3;
                    try {
                      const FolderLock second(folder.path, FolderLock::Owner::Game);
                      return 4;
                    } catch (const FolderInUse&) {
                      return 0;
                    }
                  },
                  kLongestLaunch),
              0)
        << "3: its rights stayed, 4: a second instance took it too";
  }
}

/// How the chosen folder is reached: made beforehand, made by the game, or through a link to it.
enum class Reach { Made, ToBeMade, ThroughALink };

TEST(FolderRightsTest, AChosenFolderUnderOneThatOthersMayChangeIsRefusedUnlessThatOneIsSticky) {
  struct Case {
    const char* what;
    mode_t outer;
    mode_t inner;
    const char* atFault;  // Or none when the folder is taken.
  };
  const Case cases[] = {
      {"others may write the parent", 0755, 0777, "outer/inner"},
      {"the group may write the parent", 0755, 0770, "outer/inner"},
      {"others may write further up", 0777, 0755, "outer"},
      {"a sticky parent, as /tmp", 0755, 01777, nullptr},
      {"a sticky folder further up", 01777, 0755, nullptr},
  };
  for (const Case& test : cases) {
    for (const Reach reach : {Reach::Made, Reach::ToBeMade, Reach::ThroughALink}) {
      SCOPED_TRACE(testing::Message() << test.what << ", reached as " << static_cast<int>(reach));
      const TempFolder top;
      const std::string real = top / "outer/inner/data";
      std::filesystem::create_directories(reach == Reach::ToBeMade ? top / "outer/inner" : real);
      chmod((top / "outer").c_str(), test.outer);
      chmod((top / "outer/inner").c_str(), test.inner);
      const std::string given = reach == Reach::ThroughALink ? top / "link" : real;
      if (reach == Reach::ThroughALink) std::filesystem::create_directory_symlink(real, given);

      if (!test.atFault) {
        EXPECT_NO_THROW(Device({given}));
        continue;
      }
      const std::string atFault = std::filesystem::canonical(top.Path()) / test.atFault;
      EXPECT_THAT([&] { Device({given}); },
                  testing::ThrowsMessage<std::runtime_error>(AllOf(StartsWith("--data " + given + ": "),
                                                                   HasSubstr("the folder " + atFault + " above it"),
                                                                   Not(HasSubstr("\n")))));
      // Nothing was made or written there.
      EXPECT_TRUE(reach == Reach::ToBeMade ? !std::filesystem::exists(real) : std::filesystem::is_empty(real));
      // The game's own folder is its owner's to place.
      EXPECT_NO_THROW(FolderLock(given, FolderLock::Owner::Game));
    }
  }
}

}  // namespace
}  // namespace ember
