/*
 * Plants FIFOs, hard links, symbolic links and folders with loose rights where the game keeps its
 * files, then launches it and looks at what became of them. Many tests share one workload, which
 * touches the game's files and reports its outcome as a number, zero for success, so that it can
 * run under a time limit. Afterwards they check two sides: nothing outside the data folder has
 * changed, and what was played has been saved inside it.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/scene/faults.h"
#include "online/api_logger.h"
#include "online/pvp/pvp_statistics.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/services/services.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/pref_database.h"
#include "platform/storage/pref_store.h"
#include "playtest/driver.h"
#include "support/ordinary_user.h"
#include "support/run_within.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

using testing::HasSubstr;

// Opening a FIFO for reading blocks until a writer comes, and none does here. The limit turns such
// a hang into a failed test.
constexpr std::chrono::seconds kLongestLaunch(60);

// Uses `lstat`, so a symbolic link is described itself and not what it leads to. A path that
// cannot be examined gives nullopt.
std::optional<struct stat> Status(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

// Throws when nothing is at the path. The mask drops the file type and keeps the permission bits,
// including set-user-ID and sticky.
mode_t Rights(const std::string& path) { return Status(path).value().st_mode & ALLPERMS; }

bool IsFifo(const std::string& path) {
  const auto status = Status(path);
  return status && S_ISFIFO(status->st_mode);
}

/// A launch to the home screen, and a little of what reads and writes each of the game's files. `afterLaunch` runs
/// once the device is there, before anything is saved.
int LaunchAndPlay(const std::string& folder, const std::function<void()>& afterLaunch = nullptr) {
  Driver game({.dataFolder = folder});
  if (afterLaunch) afterLaunch();
  Prefs::SetString("UserName", "Tester");
  game.Start();
  // The numbers tell failures apart: 3 means that the home scene was not reached, 4 that a fault
  // was recorded on the way.
  if (!game.RunUntilScene("Main", 20)) return 3;
  game.Run(1);
  Prefs::SetInt("coins", 5);
  Device::Current().Commit();
  Device::Current().settings.deviceId = "id";
  Device::Current().Credentials().Set("password", "secret");
  Device::Current().GetServices().firebase->LogEvent("event", {});
  APILogger::Load();
  APILogger::Log("Login requested");
  APILogger::Save();
  PvpStatistics::Initialize();
  // Pending work has to finish before the faults are counted, or a late one would be missed.
  Device::Current().Settle();
  return Faults::All().empty() ? 0 : 4;
}

TEST(DataFolderTest, ReadingAnythingButAFileNeitherWaitsNorPassesForADiskFailure) {
  TempFolder folder;
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(RunWithin(kLongestLaunch,
                      [&] {
                        // Both a FIFO and a folder must raise `ForeignFile` with the path at the
                        // start of its message. A read that returns counts as a failure, and
                        // another kind of exception is not caught here.
                        for (const std::string& path : {folder / "fifo", folder.Path()}) {
                          try {
                            Files::Read(path);
                            return 1;
                          } catch (const ForeignFile& error) {
                            if (!std::string(error.what()).starts_with(path)) return 1;
                          }
                        }
                        return 0;
                      }),
            0);
}

class FifoAtAGameName : public testing::TestWithParam<const char*> {};

TEST_P(FifoAtAGameName, IsSetAsideAndTheGamePlaysOn) {
  TempFolder folder;
  const std::string fifo = folder / GetParam();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(RunWithin(kLongestLaunch, [&] { return LaunchAndPlay(folder.Path()); }), 0) << "hung or failed";
  // Checking the type on both names shows that the FIFO itself was moved, and that whatever the
  // game then wrote under the name is no FIFO.
  EXPECT_FALSE(IsFifo(fifo));
  EXPECT_TRUE(IsFifo(fifo + ".damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(EveryFileThatIsRead, FifoAtAGameName,
                         testing::Values("prefs.db", "prefs.good.db", "apilog.txt", "remote_values.json",
                                         "analytics.log", "PvpStatistics.dat", "credentials.dat", "credentials.key"),
                         [](const auto& file) {
                           std::string name = file.param;
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "prefs.db" becomes "prefs_db".
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

/// A real store outside the data folder, which SQLite would gladly open and write, and its bytes as it was made.
struct OutsideStore {
  explicit OutsideStore(const PrefTable& values) {
    PrefDatabase::Create(path, values);
    bytes = Files::Read(path).value();
  }

  // Declared before the path that is built from it. The store stays on disk as long as this object
  // lives.
  TempFolder folder;
  std::string path = folder / "store.db";
  std::string bytes;
};

TEST(DataFolderTest, NoFileOutsideChangesThroughAHardLinkInTheFolder) {
  const OutsideStore store({{"coins", 1}});
  TempFolder outside;
  const char* const names[] = {"prefs.db",           "prefs.good.db",   "prefs.db-wal",      "prefs.db-shm",
                               "prefs.db-journal",   "credentials.dat", "credentials.key",   "apilog.txt",
                               "remote_values.json", "analytics.log",   "PvpStatistics.dat", "device_id"};
  // One name for each round, in a new folder, so that a write through a link can be traced to that
  // file.
  for (const char* name : names) {
    SCOPED_TRACE(name);
    TempFolder folder;
    // A real store, which SQLite would gladly open and write, and a file of text for the others.
    const std::string target = outside / name;
    // The prefix also matches the -wal, -shm and -journal names, so these link to a complete store
    // as well.
    if (std::string(name).starts_with("prefs.db") || std::string(name) == "prefs.good.db") {
      std::filesystem::copy_file(store.path, target);
    } else {
      Files::Replace(target, "outside\n");
    }
    // Rights belong to the file and not to its name: if the game narrowed them through its link,
    // the outside file would show it too. 0644 makes such a change visible.
    chmod(target.c_str(), 0644);
    const std::string bytes = Files::Read(target).value();
    ASSERT_EQ(link(target.c_str(), (folder / name).c_str()), 0);

    ASSERT_EQ(RunWithin(kLongestLaunch, [&] { return LaunchAndPlay(folder.Path()); }), 0);
    EXPECT_TRUE(Files::Read(target) == bytes) << "written through the link";
    EXPECT_EQ(Rights(target), 0644);
    // What was played was kept nonetheless.
    const Device device({folder.Path()});
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
  }
}

TEST(DataFolderTest, AStoreThatSharesItsDataKeepsWhatItHoldsInAFileOfItsOwn) {
  const OutsideStore store({{"stars", 7}});
  TempFolder folder;
  ASSERT_EQ(link(store.path.c_str(), (folder / "prefs.db").c_str()), 0);
  {
    // The block closes the store before its file is examined below.
    PrefStore prefs(folder.Path());
    ASSERT_NE(prefs.Find("stars"), nullptr);
    EXPECT_EQ(*prefs.Find("stars"), PrefValue(7));
    prefs.Set("coins", 5);
    prefs.Commit();
  }
  struct stat own {};
  ASSERT_EQ(stat((folder / "prefs.db").c_str(), &own), 0);
  // One link means that the name in the folder now leads to a file of its own, so later writes
  // cannot reach the outside store.
  EXPECT_EQ(own.st_nlink, 1U);
  EXPECT_EQ(Files::Read(store.path), store.bytes);
  const PrefTable saved = PrefDatabase::Read(folder / "prefs.db");
  // The value that came through the link was carried over along with the new one.
  EXPECT_EQ(saved, (PrefTable{{"stars", 7}, {"coins", 5}}));
}

TEST(DataFolderTest, ASymbolicLinkAtTheStoreIsRefusedByTheOpenItself) {
  const OutsideStore store({{"coins", 1}});
  TempFolder folder;
  const std::string link = folder / "prefs.db";
  std::filesystem::create_symlink(store.path, link);
  // Writing and reading open the database separately, so each has to refuse the link. The refusal
  // is reported as damage, which the catch below checks.
  for (const auto& open : std::vector<std::function<void()>>{[&] { PrefDatabase{link}.Write({"coins"}, {}); },
                                                             [&] { PrefDatabase::Read(link); }}) {
    try {
      open();
      ADD_FAILURE() << "opened through the link";
    } catch (const PrefDatabaseError& error) {
      EXPECT_TRUE(error.damaged);
      EXPECT_THAT(error.what(), HasSubstr("symbolic link"));
    }
  }
  EXPECT_EQ(Files::Read(store.path), store.bytes);
}

TEST(DataFolderTest, AFolderReachedThroughALinkHoldsTheSaveAsAnyOther) {
  TempFolder parent;
  const std::string folder = parent / "linked";
  // A symbolic link may be made before its target exists; the next line supplies the folder.
  std::filesystem::create_symlink(parent / "real", folder);
  ASSERT_TRUE(std::filesystem::create_directory(parent / "real"));
  {
    Device device({folder});
    Prefs::SetInt("coins", 5);
  }
  const Device device({folder});
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  // Looks past the link: the save has to lie in the real folder.
  EXPECT_TRUE(Files::Exists(parent / "real/prefs.db"));
}

TEST(DataFolderTest, WhatIsSavedAfterALinkOrFolderOnTheWayChangesLandsInTheFolderFoundAtLaunch) {
  // In the player's home: the data folder as it is given, where the game finds it, and where it would lead later.
  struct Case {
    const char* what;
    const char* given;
    const char* found;
    // Handed to `LaunchAndPlay` as its `afterLaunch`, so the path changes when the device has
    // already found its folder but nothing has been saved yet.
    std::function<void(const TempFolder& home)> change;
    const char* later;
  };
  namespace fs = std::filesystem;
  const Case cases[] = {
      {"the link is pointed elsewhere", "link", "found",
       [](const TempFolder& home) {
         fs::create_directory(home / "other");
         fs::create_directory_symlink(home / "other", home / "link.new");
         // Renaming over the old link swaps it in one step, so there is no moment at which the
         // name is missing.
         fs::rename(home / "link.new", home / "link");
       },
       "other"},
      {"the folder above is renamed, and another put in its place", "above/data", "moved/data",
       [](const TempFolder& home) {
         // The folder in use moves along with its parent, from above/data to moved/data, while the
         // old path now leads to an empty newcomer.
         fs::rename(home / "above", home / "moved");
         fs::create_directories(home / "above/data");
       },
       "above/data"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    TempFolder home;
    // Each case gets the folders of both layouts. They have to be made before the handover below,
    // because the launch runs as the ordinary user and must be able to write in them.
    fs::create_directories(home / "found");
    fs::create_directories(home / "above/data");
    fs::create_directory_symlink(home / "found", home / "link");
    HandToOrdinaryUser(home.Path());
    EXPECT_EQ(
        AsOrdinaryUser([&] { return LaunchAndPlay(home / test.given, [&] { test.change(home); }); }, kLongestLaunch),
        0);
    // A save that looked up the given path again would have left its files here.
    EXPECT_TRUE(fs::is_empty(home / test.later));
    const std::string found = home / test.found;
    for (const char* file : {"prefs.db", "prefs.good.db", "credentials.dat", "credentials.key", "apilog.txt",
                             "analytics.log", "PvpStatistics.dat"}) {
      EXPECT_TRUE(Files::Exists(found + "/" + file)) << file;
    }
    // The checks above do not stop the test, so this guard keeps a missing store from raising an
    // exception on top of the failure.
    if (Files::Exists(found + "/prefs.db")) {
      EXPECT_EQ(PrefDatabase::Read(found + "/prefs.db").at("coins"), PrefValue(5));
    }
  }
}

TEST(DataFolderTest, AChosenFolderThatOthersMayChangeIsRefusedAndKeepsItsRights) {
  // A group's write, which is safe where the group is its owner's alone, is tried with the test's own accounts.
  for (const mode_t rights : {0777, 0702}) {
    TempFolder folder;
    // Set with `chmod`, which the umask does not touch. 0702 lets others write without being able
    // to list the folder.
    chmod(folder.Path().c_str(), rights);
    // The refusal has to fit on one line and name both the folder and the command that puts it
    // right.
    EXPECT_THAT([&] { Device({folder.Path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("--data " + folder.Path() + ": "),
                                                                          HasSubstr("chmod 700 " + folder.Path()),
                                                                          testing::Not(HasSubstr("\n")))))
        << std::oct << rights;
    EXPECT_EQ(Rights(folder.Path()), rights);
    // The refusal has to come before the first file is made.
    EXPECT_FALSE(Files::Exists(folder / "prefs.db"));
  }
  TempFolder readable;
  // Others may read here but not write, so the folder is accepted, and its rights stay as the
  // player set them.
  chmod(readable.Path().c_str(), 0755);
  EXPECT_NO_THROW(Device({readable.Path()}));
  EXPECT_EQ(Rights(readable.Path()), 0755);
}

TEST(DataFolderTest, TheGamesOwnFolderBecomesTheOwnersAlone) {
  TempFolder home;
  const char* const before = std::getenv("XDG_DATA_HOME");
  // Copied because `setenv` may invalidate the pointer. Afterwards `before` only tells whether the
  // variable was set.
  const std::string saved = before ? before : "";
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  const std::string folder = home / "emberwake";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  chmod(folder.c_str(), 0755);
  {
    // With no folder given, the device uses its own one under XDG_DATA_HOME. Unlike a chosen
    // folder, this one is narrowed, from 0755 to 0700.
    const Device device({});
    EXPECT_EQ(Rights(folder), 0700);
    EXPECT_EQ(device.ShownDataFolder(), folder);
    // Compared as files, since the two paths may be spelled differently.
    EXPECT_TRUE(SameFile(device.DataPath("emberwake.lock"), folder + "/emberwake.lock"));
  }
  // A variable that was unset has to be removed again, because an empty one is not the same.
  before ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace ember
