#include "platform/storage/folder_lock.h"

#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/files.h"
#include "support/nfs_flock.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

constexpr std::chrono::seconds kLongestLaunch(60);

/// Each case runs its steps as the ordinary user in a folder of theirs; a check that fails prints what it checked.
class FolderLockTest : public testing::Test {
 protected:
  FolderLockTest() {
    std::filesystem::create_directory(folder);
    HandToOrdinaryUser(home.Path());
  }

  static int Fails(const char* check) {
    std::fprintf(stderr, "%s\n", check);
    return 1;
  }

  /// Whether another instance, which would take the folder now, is kept out.
  int SecondIsKeptOut() const {
    try {
      const FolderLock second(folder);
      return Fails("a second instance is kept out");
    } catch (const FolderInUse&) {
      return 0;
    }
  }

  /// The steps as over NFS, once the filter is seen to refuse a lock as NFS does.
  std::optional<int> OverNfs(const std::function<int()>& steps) const {
    return AsOrdinaryUser(
        [&] {
          LockAsOverNfs();
          const Descriptor reading(folder, O_RDONLY | O_DIRECTORY);
          if (flock(reading.number, LOCK_EX | LOCK_NB) == 0 || errno != EBADF) {
            return Fails("a descriptor for reading only gets EBADF");
          }
          const Descriptor writing(home / "probe", O_WRONLY | O_CREAT);
          if (flock(writing.number, LOCK_EX | LOCK_NB) != 0) return Fails("a descriptor for writing is locked");
          return steps();
        },
        kLongestLaunch);
  }

  TempFolder home;
  const std::string folder = home / "data";
  const std::string lockFile = folder + "/emberwake.lock";
};

TEST_F(FolderLockTest, OverNfsKeepsASecondInstanceOutAndClearsTheDrafts) {
  // Not the store's: with no store beside it, that may be a repair to finish.
  const std::string draft = folder + "/credentials.dat.new";
  EXPECT_EQ(OverNfs([&] {
              Files::Replace(draft, "half");
              const FolderLock first(folder);
              if (Files::Exists(draft)) return Fails("the drafts of an earlier run are cleared");
              return SecondIsKeptOut();
            }),
            0);
}

TEST_F(FolderLockTest, AnEarlierVersionsLockOnTheFolderItselfKeepsANewInstanceOut) {
  EXPECT_EQ(AsOrdinaryUser(
                [&] {
                  const Descriptor earlier(folder, O_RDONLY | O_DIRECTORY);
                  if (flock(earlier.number, LOCK_EX | LOCK_NB) != 0) return Fails("the earlier version locks");
                  return SecondIsKeptOut();
                },
                kLongestLaunch),
            0);
}

TEST_F(FolderLockTest, ALinkFifoOrFolderAtTheLocksNameIsSetAsideUnfollowedAndTheLockHeld) {
  const std::string outside = home / "outside";
  Files::Replace(outside, "the player's");
  chmod(outside.c_str(), 0644);
  const std::vector<std::pair<const char*, std::function<void()>>> things = {
      {"link", [&] { std::filesystem::create_symlink(outside, lockFile); }},
      {"FIFO", [&] { mkfifo(lockFile.c_str(), 0600); }},
      {"folder", [&] { std::filesystem::create_directory(lockFile); }},
  };
  for (const auto& [what, make] : things) {
    SCOPED_TRACE(what);
    make();
    HandToOrdinaryUser(home.Path());
    EXPECT_EQ(OverNfs([&] {
                const FolderLock first(folder);
                return SecondIsKeptOut();
              }),
              0)
        << "hung or failed";
    EXPECT_EQ(KindAt(lockFile), FileKind::Unshared);
    EXPECT_EQ(KindAt(lockFile + ".damaged-1"), FileKind::Foreign);
    EXPECT_EQ(Files::Read(outside), "the player's");
    struct stat status {};
    ASSERT_EQ(stat(outside.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & ALLPERMS, 0644U);
    for (const std::string& path : {lockFile, lockFile + ".damaged-1"}) std::filesystem::remove_all(path);
  }
}

TEST_F(FolderLockTest, ABackupMadeWithHardLinksIsNotHeldByTheInstanceOfTheOriginal) {
  const std::string backup = home / "backup";
  EXPECT_EQ(AsOrdinaryUser(
                [&] {
                  const FolderLock first(folder);
                  std::filesystem::create_directory(backup);
                  if (link(lockFile.c_str(), (backup + "/emberwake.lock").c_str()) != 0) {
                    return Fails("the backup is made");
                  }
                  try {
                    const FolderLock other(backup);
                  } catch (const FolderInUse&) {
                    return Fails("the backup can be played while the original is");
                  }
                  if (KindAt(lockFile) != FileKind::Unshared) return Fails("the folders no longer share a lock");
                  return SecondIsKeptOut();
                },
                kLongestLaunch),
            0);
}

TEST_F(FolderLockTest, AFolderThatMayNotBeWrittenIsStillLockedWhereTheDiskAllows) {
  chmod(folder.c_str(), 0500);
  // On a local disk the folder itself holds the lock.
  EXPECT_EQ(AsOrdinaryUser(
                [&] {
                  const FolderLock first(folder);
                  return SecondIsKeptOut();
                },
                kLongestLaunch),
            0);
  // Over NFS nothing there can be opened for writing: the game plays on, unsaved, as on any folder it cannot write.
  EXPECT_EQ(OverNfs([&] {
              const FolderLock first(folder);
              return 0;
            }),
            0);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace ember
