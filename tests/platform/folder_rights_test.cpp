/*
 * Checks who may reach, change and lock the data folder that a player names with `--data`, and the
 * one that the game picks for itself. Some cases start the real programs through `RunOn` and judge
 * the exit status and standard error. Others construct `Device` or `FolderLock` directly, where a
 * refusal is an exception. Rights and owners are set up by the test process, and steps that must
 * run with a player's own permissions go through `AsOrdinaryUser` or `AsPlayer`, which hand back
 * their status. A refusal has to be one line that starts with the path as it was given, and must
 * leave the folder untouched.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/storage/folder_lock.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"
#include "support/test_accounts.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The time limit for the steps of one child. Their status comes back as an optional, and an empty
// one equals no number, so a run without a status fails every comparison with an expected value.
constexpr std::chrono::seconds kLongestLaunch(60);

// Follows links and keeps the sticky, set-user and set-group bits along with the nine permission
// bits. A path that cannot be examined gives 0, the same as a folder without any rights, so
// compare only with rights other than 0.
mode_t Rights(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_mode & ALLPERMS : 0;
}

/// A folder of the ordinary user's with the given rights, in a home of theirs.
struct OrdinaryFolder {
  OrdinaryFolder(const std::string& name, mode_t rights) : path(home / name) {
    std::filesystem::create_directory(path);
    HandToOrdinaryUser(home.Path());
    // Set last and by chmod, because the umask would take bits away from the rights at creation:
    // with umask 022, 0333 would become 0311.
    chmod(path.c_str(), rights);
  }

  // Must stay declared before `path`, whose initializer uses it: members are initialized in the
  // order of their declaration.
  TempFolder home;
  const std::string path;
};

struct Outcome {
  std::optional<int> status;
  std::string errors;
};

/// One of the real programs as the ordinary user, started in `home` with `--data data`, with nothing to do: its exit
/// status and standard error.
Outcome RunOn(const std::string& name, const TempFolder& home, const std::string& data) {
  const std::string errors = home / "errors";
  const std::string program = ProgramFolder() + "/" + name;
  const auto status = AsOrdinaryUser(
      [&] {
        // Opened within the steps, so the file is created with the ordinary user's permissions in
        // the home that was handed to them.
        const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nothing = open("/dev/null", O_RDONLY);
        // A setup that fails ends with 3, which cannot pass for the 0 or 1 that the tests expect
        // of a program.
        if (file < 0 || nothing < 0 || dup2(file, STDERR_FILENO) < 0 || dup2(nothing, STDIN_FILENO) < 0) return 3;
        // Relative data paths such as "open/link" are resolved from the home.
        if (chdir(home.Path().c_str()) != 0) return 3;
        execl(program.c_str(), program.c_str(), "--data", data.c_str(), nullptr);
        // Reached only if execl fails, since on success the program replaces this process.
        return 127;
      },
      kLongestLaunch);
  std::ostringstream text;
  // Inserting an empty file sets the fail bit of `text`, but `str()` still returns the empty
  // string that a silent program should give.
  text << std::ifstream(errors).rdbuf();
  // One home may serve several runs, so a program's messages must not be left for the outcome of
  // the next.
  std::filesystem::remove(errors);
  return {status, text.str()};
}

Outcome PlaytestOn(const OrdinaryFolder& folder) { return RunOn("playtest", folder.home, folder.path); }

TEST(FolderRightsTest, AChosenFolderThatItsOwnerCannotReadIsRefusedInOneLineAndNeverShared) {
  // Both let the owner write and enter but not list the folder; 0333 gives everyone else the same.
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
                    // Turns a refusal into null and keeps a lock that was taken alive in the
                    // pointer, so that `first` is still held while `second` is tried.
                    const auto take = [&]() -> std::unique_ptr<FolderLock> {
                      try {
                        return std::make_unique<FolderLock>(folder.path);
                      } catch (const std::runtime_error&) {
                        return nullptr;
                      }
                    };
                    const auto first = take();
                    const auto second = take();
                    // Fails only if both hold the folder at once. One instance or none is
                    // accepted, as the folder may be refused outright.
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
                    // Makes the folder "emberwake" in this home the game's own one, as no data
                    // folder is given to `Device`. The steps run in a child process, so the
                    // variable does not reach other tests.
                    setenv("XDG_DATA_HOME", folder.home.Path().c_str(), 1);
                    const Device device({});
                    // From 0300 the owner gains the right to read; from 0333 the others must also
                    // lose theirs.
                    if (Rights(folder.path) != 0700) return 3;
                    try {
                      // `device` is still in scope and holds the folder, so this has to throw
                      // `FolderInUse`.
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
  // `outer` holds `inner`, which holds the data folder. In the first case only `inner` has 0777,
  // so the refusal must name "outer/inner"; in the second it must name "outer", although the
  // direct parent is 0755.
  const Case cases[] = {
      {"others may write the parent", 0755, 0777, "outer/inner"},
      {"others may write further up", 0777, 0755, "outer"},
      {"a sticky parent, as /tmp", 0755, 01777, nullptr},
      {"a sticky folder further up", 01777, 0755, nullptr},
  };
  for (const Case& test : cases) {
    for (const Reach reach : {Reach::Made, Reach::ToBeMade, Reach::ThroughALink}) {
      SCOPED_TRACE(testing::Message() << test.what << ", reached as " << static_cast<int>(reach));
      const TempFolder top;
      const std::string real = top / "outer/inner/data";
      // For `ToBeMade` the chain stops at the parent, so the data folder is missing and a refusal
      // must come before it is made.
      std::filesystem::create_directories(reach == Reach::ToBeMade ? top / "outer/inner" : real);
      chmod((top / "outer").c_str(), test.outer);
      chmod((top / "outer/inner").c_str(), test.inner);
      const std::string given = reach == Reach::ThroughALink ? top / "link" : real;
      if (reach == Reach::ThroughALink) std::filesystem::create_directory_symlink(real, given);

      if (!test.atFault) {
        // The temporary `Device` is destroyed at the end of the statement, before the next round.
        EXPECT_NO_THROW(Device({given}));
        continue;
      }
      // The message starts with the path as given but names the folder at fault by its real path.
      // Through the link, it starts with "--data", then `top / "link"`, yet blames the resolved
      // "outer/inner".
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

// Checking only the resolved path is not enough: "chain" leads to "open/link" and on to "private",
// and "open" is not above "private" on the real path. Whoever can write "open" could swap the
// link, so with 0777 it has to be refused.
TEST(FolderRightsTest, EveryFolderThatHoldsALinkOnTheWayIsCheckedAsThoseOnTheRealPathAre) {
  // In the player's home: "private", theirs alone; "open", with the case's rights, which holds "link" to "private", a
  // folder "real" and "theirs", a link to "private" that another user owns; and "chain", a link to "open/link".
  struct Case {
    const char* what;
    mode_t open;
    const char* data;
    // The braces take the real path of the home.
    const char* refusal;  // Or none when the data folder is taken.
  };
  const Case cases[] = {
      {"a link in a folder that others may change", 0777, "open/link", "the folder {}/open above it may be changed"},
      {"a folder there", 0777, "open/real", "the folder {}/open above it may be changed"},
      {"a link there that leads on through a second", 0777, "chain", "the folder {}/open above it may be changed"},
      {"a chain of links in folders of the player's", 0755, "chain", nullptr},
      {"a link of the player's in a sticky folder, as in /tmp", 01777, "open/link", nullptr},
      {"another user's link in a sticky folder", 01777, "open/theirs",
       "the link {}/open/theirs in a sticky folder belongs to another user"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const TempFolder home;
    const std::string real = std::filesystem::canonical(home.Path());
    for (const char* folder : {"private", "open", "open/real"}) std::filesystem::create_directory(home / folder);
    std::filesystem::create_directory_symlink(real + "/private", home / "open/link");
    std::filesystem::create_directory_symlink(real + "/private", home / "open/theirs");
    // A relative target is resolved from the folder that holds the link, here the home.
    std::filesystem::create_directory_symlink("open/link", home / "chain");
    HandToOrdinaryUser(home.Path());
    constexpr uid_t kAnotherUser = kOrdinaryUser - 1;
    // Changes the link itself, not "private" behind it. It follows the handover of the home so
    // that this owner is the one that stays.
    ASSERT_EQ(lchown((home / "open/theirs").c_str(), kAnotherUser, kAnotherUser), 0);
    chmod((home / "open").c_str(), test.open);

    if (!test.refusal) {
      const Outcome playtest = RunOn("playtest", home, test.data);
      EXPECT_EQ(playtest.status, 0) << playtest.errors;
      // The lock file is found in "private", which shows that the link was followed to its end.
      EXPECT_TRUE(Files::Exists(home / "private/emberwake.lock"));
      continue;
    }
    // Both programs refuse, before the window opens.
    for (const char* program : {"playtest", "emberwake"}) {
      SCOPED_TRACE(program);
      const Outcome outcome = RunOn(program, home, test.data);
      EXPECT_EQ(outcome.status, 1);
      EXPECT_THAT(outcome.errors, AllOf(StartsWith(fmt::format("{}: --data {}: ", program, test.data)),
                                        HasSubstr(fmt::format(fmt::runtime(test.refusal), real))));
      EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
    // Nothing was made or written where the links lead.
    EXPECT_TRUE(std::filesystem::is_empty(home / "private"));
    EXPECT_TRUE(std::filesystem::is_empty(home / "open/real"));
  }
}

TEST(FolderRightsTest, EveryFolderOnTheWayIsRootsOrThePlayersAndOnlyTheirOwnGroupMayWriteIt) {
  using Accounts = TestAccounts;
  constexpr uid_t kPlayer = Accounts::kPlayer, kOther = Accounts::kOther;
  constexpr gid_t kShared = Accounts::kShared;
  struct Case {
    const char* what;
    const char* folder;  // The one that the case is about.
    uid_t owner;
    gid_t group;
    mode_t rights;
    const char* refusal;        // Or none when the data folder is taken.
    // The prefix up to the first colon chooses the file; the rest is a line in the usual format.
    // The guest's fourth field, 64001, is the first group, so that user belongs to the player's
    // group without being listed in it.
    const char* accounts = "";  // A line of the case's own: a user's, or a group's that stands before the usual one.
  };
  constexpr const char* kChangeable = "above it may be changed by other users";
  constexpr const char* kOthers = "above it belongs to another user";
  const Case cases[] = {
      {"the player's own group may write the parent, as umask 002 makes it", "outer/inner", kPlayer, kPlayer, 0775,
       nullptr},
      {"root's own group may write the parent", "outer/inner", 0, 0, 0775, nullptr},
      {"the player's own group may write the data folder", "data", kPlayer, kPlayer, 0770, nullptr},
      {"a group that another user is in may write the parent", "outer/inner", kPlayer, kShared, 0775, kChangeable},
      {"a group that another user is in may write further up", "outer", kPlayer, kShared, 0775, kChangeable},
      {"a group that another user is in may write the data folder", "data", kPlayer, kShared, 0770, "chmod 700"},
      {"the player's group lists another member", "outer/inner", kPlayer, kPlayer, 0775, kChangeable,
       "group:player:x:64001:other"},
      {"another user has the player's group as their first", "outer/inner", kPlayer, kPlayer, 0775, kChangeable,
       "passwd:guest:x:64005:64001::/nonexistent:/bin/sh"},
      {"root's group, which the player is in", "outer/inner", 0, 0, 0775, kChangeable, "group:root:x:0:player"},
      {"a group that no user has", "outer/inner", kPlayer, 64009, 0775, kChangeable},
      {"another user owns the parent, unwritable to others", "outer/inner", kOther, kOther, 0755, kOthers},
      {"another user owns a sticky folder further up", "outer", kOther, kOther, 01777, kOthers},
      {"another user owns the data folder", "data", kOther, kOther, 0755, "the folder belongs to another user"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const TempFolder top;
    // The player must be able to pass through the top folder to reach the data, and others must
    // not be able to write it, or it would be at fault itself.
    chmod(top.Path().c_str(), 0755);
    const std::string data = top / "outer/inner/data";
    std::filesystem::create_directories(data);
    for (const std::string folder : {"outer", "outer/inner", "outer/inner/data"}) {
      // True for exactly one of the three folders: "outer/inner" ends with "outer/inner" but not
      // with "outer". The other two get the player's ownership and harmless rights.
      const bool atIssue = folder.ends_with(test.folder);
      ASSERT_EQ(chown((top / folder).c_str(), atIssue ? test.owner : kPlayer, atIssue ? test.group : kPlayer), 0);
      chmod((top / folder).c_str(), atIssue ? test.rights : folder.ends_with("data") ? 0700 : 0755);
    }
    Accounts accounts;
    const std::string line = test.accounts;
    if (line.starts_with("passwd:")) accounts.passwd += line.substr(7) + "\n";
    // Of two lines for one group, the first counts.
    if (line.starts_with("group:")) accounts.group = line.substr(6) + "\n" + accounts.group;
    // Above the data folder, the refusal names the folder at fault.
    const std::string refusal = !test.refusal ? ""
                                : std::string(test.folder) == "data"
                                    ? test.refusal
                                    : "the folder " + top / test.folder + " " + test.refusal;
    const auto status = accounts.AsPlayer(
        [&] {
          try {
            const FolderLock lock(data);
            // An empty `refusal` means that the lock should be taken, so getting here with any
            // other is a failure.
            return refusal.empty() ? 0 : 1;
          } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            if (!refusal.empty() && message.starts_with("--data " + data + ": ") &&
                message.find(refusal) != std::string::npos && message.find('\n') == std::string::npos) {
              return 0;
            }
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
          }
        },
        kLongestLaunch);
    // Ends the whole test, not just this case, since the remaining ones need the same accounts.
    if (status == Accounts::kUnmounted) GTEST_SKIP() << "The test's accounts take a mount namespace and CAP_SYS_ADMIN";
    EXPECT_EQ(status, 0) << (refusal.empty() ? "refused" : "taken, or refused for another reason");
    // A refused folder is left as it was.
    EXPECT_TRUE(refusal.empty() || std::filesystem::is_empty(data));
  }
}

}  // namespace
}  // namespace ember
