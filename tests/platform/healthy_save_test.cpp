/*
 * Launches the game's device on temporary folders, damages, blocks, hides or hard-links its save,
 * and checks what the next launch plays with, tells the player and leaves on disk. The usual path
 * is a launch that saves coins, an act on the files, then a launch that reads the coins back
 * through the static calls of Prefs. Within a process one Device is destroyed before the next is
 * made, and that destruction is the clean stop. A run that has to end without one lives in a
 * forked child that is killed once a pipe, or a delay, says so. Folder snapshots taken before and
 * after show whether files were moved or written.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/pref_database.h"
#include "support/ordinary_user.h"
#include "support/run_within.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

/// A file by what any change, or a move, changes: its size, its inode and its time of change.
using Fingerprint = std::tuple<off_t, ino_t, int64_t>;

/// Every file in the folder, even those that cannot be read.
std::map<std::string, Fingerprint> Contents(const std::string& folder) {
  std::map<std::string, Fingerprint> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    struct stat status {};
    // lstat describes a symbolic link itself, not its target, and needs no right to read the file,
    // so files with mode 0 are listed too.
    lstat(entry.path().c_str(), &status);
    // The key is the bare file name, so the snapshots of two folders, or of one folder before and
    // after it is renamed, can be compared. The time is in nanoseconds: 3 s and 5 ns give
    // 3000000005.
    files[entry.path().filename()] = {status.st_size, status.st_ino,
                                      status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
  }
  return files;
}

// Gives full paths in no particular order. The mark is looked for anywhere in the name, so a log
// set aside as "prefs.db.damaged-1-wal" counts as well as the store itself.
std::vector<std::string> SetAside(const std::string& folder) {
  std::vector<std::string> aside;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().native().find(".damaged-") != std::string::npos) aside.push_back(entry.path());
  }
  return aside;
}

// The number of hard links to the file, or 0 if nothing can be found at the path.
nlink_t Names(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? status.st_nlink : 0;
}

/// A backup as `cp -al` makes it: a second name for every file.
void BackUpWithHardLinks(const std::string& folder, const std::string& backup) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    // A hard link cannot cross file systems, so both folders have to lie on the same one. A failed
    // assertion leaves this helper but not the test that called it.
    ASSERT_EQ(link(entry.path().c_str(), (fs::path(backup) / entry.path().filename()).c_str()), 0);
  }
}

/// Saves the coins and is killed, which leaves them in the store's log alone.
void SaveAndBeKilled(const std::string& folder, int coins) {
  int saved[2];
  // The pipe carries no data. The child closes its writing end once the commit has returned, and
  // the parent takes the end of the stream as the signal.
  ASSERT_EQ(pipe(saved), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Device device({folder});
    Prefs::SetInt("coins", coins);
    device.Commit();
    close(saved[1]);
    // Keeps the Device alive until the kill, so that its destructor never gets to stop it cleanly.
    pause();
  }
  // The stream ends when the last writing end is closed, so with the parent's own still open the
  // read below would wait forever.
  close(saved[1]);
  char nothing = 0;
  EXPECT_EQ(read(saved[0], &nothing, 1), 0);
  close(saved[0]);
  kill(child, SIGKILL);
  // Waits until the child is really gone, and its hold on the files with it, before the caller
  // opens the store again.
  waitpid(child, nullptr, 0);
}

// How the run before the backup ends: by the destructor of its Device, or by SIGKILL with the save
// still in the log.
enum class Stop { Clean, Killed };

class HardLinkedBackup : public testing::TestWithParam<Stop> {
 protected:
  // The folder has to stay declared ahead of the store's path, which is built from it, as members
  // are initialised in order of declaration.
  TempFolder folder;
  TempFolder backup;
  std::string store = folder / "prefs.db";
};

TEST_P(HardLinkedBackup, CostsNoProgressAndStaysAsItWas) {
  { const Device first({folder.Path()}); }
  if (GetParam() == Stop::Killed) {
    SaveAndBeKilled(folder.Path(), 5);
    ASSERT_GT(fs::file_size(store + "-wal"), 0U) << "the log holds the last save";
  } else {
    Device device({folder.Path()});
    Prefs::SetInt("coins", 5);
  }
  BackUpWithHardLinks(folder.Path(), backup.Path());
  // Taken before anything reopens the store, as the reference for both folders: hard links share
  // size, inode and time with the files they name.
  const auto backedUp = Contents(backup.Path());

  // Reading alone changes nothing.
  EXPECT_EQ(std::get<int>(PrefDatabase::Read(store).at("coins")), 5);
  // Equal maps also mean that the read left no extra file behind and took none away.
  EXPECT_EQ(Contents(folder.Path()), backedUp);
  {
    Device device({folder.Path()});
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_EQ(Prefs::LostSave(), std::nullopt);
    EXPECT_EQ(Prefs::RestoredSave(), std::nullopt);
    Prefs::SetInt("coins", 6);
    device.Commit();
    EXPECT_FALSE(Prefs::SavesFail());
    // The store had two names after the backup. One name now means that the save went to a file of
    // its own and the backup kept the old one.
    EXPECT_EQ(Names(store), 1U);
  }
  // Compared after the block, so that whatever the Device writes as it stops is covered too.
  EXPECT_EQ(Contents(backup.Path()), backedUp);
  EXPECT_THAT(SetAside(folder.Path()), testing::IsEmpty());
  const Device device({folder.Path()});
  EXPECT_EQ(Prefs::GetInt("coins"), 6);
}

INSTANTIATE_TEST_SUITE_P(AfterEitherStop, HardLinkedBackup, testing::Values(Stop::Clean, Stop::Killed));

/// Chains folders under the root until the path has that many characters.
std::string DeepFolder(const std::string& root, size_t length) {
  // From a root of 20 characters to a length of 100, the loop adds "/" and 60 letters, which makes
  // 81, then "/" and 18 letters, which makes 100. A root that is already long enough is returned
  // as it is.
  std::string folder = root;
  while (folder.size() + 1 < length) folder += "/" + std::string(std::min<size_t>(60, length - folder.size() - 1), 'd');
  // One character short leaves no room for a slash and a name, so the last name grows instead: a
  // root of 38 reaches 99 in the loop and 100 here.
  if (folder.size() < length) folder += 'd';
  fs::create_directories(folder);
  return folder;
}

TEST(DeepFolder, IsRefusedInOneLineThatNamesTheLimitAndTheSaveComesBackWhole) {
  TempFolder root;
  const std::string shallow = root / "save";
  {
    Device device({shallow});
    Prefs::SetInt("coins", 5);
  }
  const auto saved = Contents(shallow);
  // With "/save" the folders have 495 and 605 characters. The first is below 504 by itself and
  // passes it only with the 18 characters of "/prefs.good.db.new", which make 513; the second is
  // beyond it already.
  for (const size_t length : {490, 600}) {
    SCOPED_TRACE(length);
    const std::string deep = DeepFolder(root / "deep", length) + "/save";
    // Renaming the folder leaves the files' sizes, inodes and times alone, so the snapshot taken
    // at the shallow path still holds at the deep one.
    fs::rename(shallow, deep);
    EXPECT_THAT([&] { Device({deep}); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                             testing::HasSubstr("--data " + deep + ": "), testing::HasSubstr("504"),
                                             testing::Not(testing::HasSubstr("\n")))));
    EXPECT_EQ(Contents(deep), saved);
    // The save has to move back out first, or removing the chain of folders would delete it too.
    fs::rename(deep, shallow);
    fs::remove_all(root / "deep");
  }
  const Device device({shallow});
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  EXPECT_THAT(SetAside(shallow), testing::IsEmpty());
}

TEST(DeepFolder, JustShortEnoughKeepsTheSave) {
  TempFolder root;
  const std::string folder = DeepFolder(root.Path(), 481) + "/save";
  // 481 and 5 for "/save" make 486, and 18 for the longest name make 504, so the launch below
  // shows that the limit itself is still allowed.
  ASSERT_EQ(folder.size() + std::string("/prefs.good.db.new").size(), 504U);
  fs::create_directories(folder);
  {
    Device device({folder});
    Prefs::SetInt("coins", 5);
  }
  const Device device({folder});
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  EXPECT_FALSE(Prefs::SavesFail());
}

TEST(DeepFolder, GivenRelativeAndNotThereYetIsMeasuredFromTheRoot) {
  TempFolder root;
  // The name "save" alone is far below the limit. Only with the working folder in front does it
  // come to 505 characters before any file name is added.
  const std::string deep = DeepFolder(root.Path(), 500);
  // The working folder is the child's own to change.
  EXPECT_EQ(RunWithin(std::chrono::seconds(60),
                      [&] {
                        if (chdir(deep.c_str()) != 0) return 3;
                        try {
                          const Device device({"save"});
                          return 4;
                        } catch (const std::runtime_error& error) {
                          // The refusal names the folder as it was given, not as it was measured.
                          // Any other error is thrown on, so that it does not pass for the
                          // refusal.
                          if (!std::string(error.what()).starts_with("--data save: too deep")) throw;
                        }
                        // Looked up from the changed working folder: the refusal has to come
                        // before the save folder is created.
                        return fs::exists("save") ? 5 : 0;
                      }),
            0)
      << "4: launched, 5: the folder was made";
}

/// How the save is damaged before the launch that is killed.
enum class Damage { Store, StoreAndCopy };

class KilledAfterDamage : public testing::TestWithParam<Damage> {};

TEST_P(KilledAfterDamage, StillTellsThePlayerAtTheNextLaunch) {
  // The fixed seed gives the same delays on every run, though where in the launch a kill falls
  // still depends on the machine.
  std::mt19937 random(7);
  int moved = 0;
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    TempFolder folder;
    {
      Device device({folder.Path()});
      Prefs::SetInt("coins", 100);
    }
    // The clean stop above has left a good copy with 100 coins, which is what the restored case
    // expects back.
    Files::Replace(folder / "prefs.db", "garbage");
    if (GetParam() == Damage::StoreAndCopy) Files::Replace(folder / "prefs.good.db", "rubbish");
    int launched[2];
    ASSERT_EQ(pipe(launched), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Device device({folder.Path()});
      close(launched[1]);
      // Never leaves the loop, so the child ends by the kill alone and without a clean stop.
      for (;;) device.EndFrame();
    }
    close(launched[1]);
    // Every other kill waits for the launch, which has moved the files by then; the others fall anywhere in it.
    char nothing = 0;
    // Odd rounds block until the child has its Device and closes the pipe. Even rounds skip the
    // read and take the plain 0.
    EXPECT_EQ(round % 2 ? read(launched[0], &nothing, 1) : 0, 0);
    close(launched[0]);
    // Waits from 0 to 7999 microseconds.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Counts the rounds in which the damaged store had been moved before the kill, so that the
    // last check can tell whether that moment was really met.
    moved += Files::Exists(folder / "prefs.db.damaged-1") ? 1 : 0;

    const Device device({folder.Path()});
    const auto restored = Prefs::RestoredSave();
    const auto lost = Prefs::LostSave();
    // A restored save and a lost one carry the same kind of list, so the checks below can use
    // whichever notice came.
    const auto aside = restored ? restored->setAside : lost.value_or(std::vector<std::string>());
    if (GetParam() == Damage::Store) {
      ASSERT_TRUE(restored);
      EXPECT_EQ(Prefs::GetInt("coins"), 100);
    } else {
      ASSERT_TRUE(lost);
      EXPECT_FALSE(Prefs::HasKey("coins"));
    }
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(Files::Read(aside[0]), "garbage");
    // What the player is told has to match the folder: no file set aside may go unmentioned, even
    // if the killed launch moved it.
    EXPECT_THAT(SetAside(folder.Path()), testing::SizeIs(aside.size()));
  }
  // Where the notice used to go with the process.
  EXPECT_GE(moved, 12);
}

INSTANTIATE_TEST_SUITE_P(Damages, KilledAfterDamage, testing::Values(Damage::Store, Damage::StoreAndCopy));

TEST(DraftName, ThatIsNoFileIsSetAsideAndSavingGoesOn) {
  const char* const drafts[] = {"prefs.db.new", "prefs.good.db.new", "prefs.db-wal.new", "credentials.dat.new"};
  for (const char* draft : drafts) {
    SCOPED_TRACE(draft);
    TempFolder folder;
    // The slash binds before the plus, so "/inside" is added to the draft's whole path. A folder
    // with something in it can be neither overwritten by a rename nor removed as an empty one.
    fs::create_directories(folder / draft + "/inside");
    {
      Device device({folder.Path()});
      Prefs::SetInt("coins", 5);
      device.Commit();
      EXPECT_FALSE(Prefs::SavesFail());
      device.Settle();
      // One of the four drafts belongs to the credentials and not to the prefs, so a credential is
      // stored as well.
      device.settings.deviceId = "id";
      EXPECT_TRUE(device.Credentials().Set("password", "secret"));
    }
    // The inner folder is still there, which shows that the obstacle was moved whole and not
    // cleared away.
    EXPECT_TRUE(fs::is_directory(folder / draft + ".damaged-1/inside"));
    EXPECT_EQ(std::get<int>(PrefDatabase::Read(folder / "prefs.good.db").at("coins")), 5);
  }
}

TEST(GoodCopyName, ThatIsAFolderIsSetAsideAndTheCopyIsMade) {
  TempFolder folder;
  {
    const Device device({folder.Path()});
    Prefs::SetInt("coins", 4);
  }
  // The first stop may have left a file of this name, and no folder could be created in its place.
  fs::remove(folder / "prefs.good.db");
  fs::create_directories(folder / "prefs.good.db/inside");
  {
    Device device({folder.Path()});
    Prefs::SetInt("coins", 5);
    device.Settle();
  }
  EXPECT_TRUE(fs::is_directory(folder / "prefs.good.db.damaged-1/inside"));
  // The copy holds 5 and not the 4 of the first launch, so it was made anew after the folder had
  // been moved.
  EXPECT_EQ(PrefDatabase::Read(folder / "prefs.good.db"), (PrefTable{{"coins", 5}}));
}

/// A check in a child, which tells the test what failed by the message of its exception.
void Require(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error("expected: " + what);
}

/// Launches the game on its own folder, tries to save, and answers what was played with and whether saves failed.
std::pair<int, bool> LaunchAndSave(int coins) {
  // No folder is given, so the game takes its own, where a save that cannot be opened does not
  // stop the launch.
  Device device({});
  // Read before the new value replaces it, as it shows which save the launch started from.
  const int played = Prefs::GetInt("coins");
  Prefs::SetInt("coins", coins);
  Prefs::Save();
  // Gives the save asked for above 90 frames to go through or to fail before the outcome is read.
  for (int frame = 0; frame < 90; ++frame) device.EndFrame();
  Require(Prefs::LostSave() == std::nullopt && Prefs::RestoredSave() == std::nullopt, "no word of a lost save");
  return {played, Prefs::SavesFail()};
}

/// A save in the game's own folder that only the rights keep from the game, as root would open it regardless.
class UnopenedSave : public testing::Test {
 protected:
  UnopenedSave() {
    {
      // The members below are already initialised when this body runs. The folder is named
      // outright because the environment that makes it the game's own is set only in AsPlayer.
      const Device device({folder});
      Prefs::SetInt("coins", 100);
    }
    // Comes after the block, so that files written as the Device stops are handed over too.
    HandToOrdinaryUser(home.Path());
  }

  /// Runs the steps as the ordinary user, with the home folder's data folder as the game's own.
  void AsPlayer(const std::function<void()>& steps) {
    EXPECT_EQ(AsOrdinaryUser(
                  [&] {
                    // Has to precede the steps, whose launches without a folder find the save
                    // through this variable. A failed Require throws past the return of 0, and so
                    // fails the expectation.
                    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
                    steps();
                    return 0;
                  },
                  std::chrono::seconds(60)),
              0);
  }

  TempFolder home;
  std::string folder = home / "emberwake";
  std::string store = folder + "/prefs.db";
  std::string copy = folder + "/prefs.good.db";
};

TEST_F(UnopenedSave, StaysAsItIsAndTheProgressInItComesBackOnceItOpens) {
  AsPlayer([&] {
    // The 200 is now in the log beside the store, while the copy still has the 100 of the
    // fixture's clean stop. That tells the two sources apart.
    SaveAndBeKilled(folder, 200);
    chmod(store.c_str(), 0);
    // Taken after the rights are removed. The snapshot needs no right to read the files, so it can
    // be repeated while the store stays closed.
    const auto before = Contents(folder);
    const auto [played, failing] = LaunchAndSave(150);
    Require(failing, "saves fail while the save cannot be opened");
    Require(played == 100, "play goes on from the copy");
    Require(Contents(folder) == before, "neither the save nor its copy is moved or written");
    Require(SetAside(folder).empty(), "nothing set aside");
    chmod(store.c_str(), 0600);
    // The launch starts from 200, so the 150 that could not be saved has left no trace, and saving
    // works again.
    Require(LaunchAndSave(250) == std::pair(200, false), "the killed run's progress back");
  });
}

TEST_F(UnopenedSave, CopyIsNeverTakenForDamagedNorWrittenOver) {
  AsPlayer([&] {
    // With the store ruined, the unreadable copy is the last place that still holds the 100 coins.
    Files::Replace(store, "garbage");
    chmod(copy.c_str(), 0);
    const auto before = Contents(folder);
    Require(LaunchAndSave(150).second, "saves fail while the copy cannot be opened");
    Require(Contents(folder) == before, "neither file is moved or written");
    chmod(copy.c_str(), 0600);
    const Device device({});
    Require(Prefs::GetInt("coins") == 100 && Prefs::RestoredSave(), "the copy restored, and the player told");
  });
}

TEST_F(UnopenedSave, InAChosenFolderIsRefusedInOneLine) {
  AsPlayer([&] {
    chmod(store.c_str(), 0);
    try {
      // The same closed store as before, but in a folder given by name: here the launch is refused
      // and does not go on from the copy.
      const Device device({folder});
    } catch (const std::runtime_error& refusal) {
      const std::string line = refusal.what();
      Require(line.starts_with("--data " + folder + ": ") && line.find(store) != std::string::npos &&
                  line.find("Permission denied") != std::string::npos && line.find('\n') == std::string::npos,
              "one line that names the file and the reason, not: " + line);
      Require(SetAside(folder).empty(), "nothing set aside");
      return;
    }
    // Reached only if the launch went through. It stands outside the try block, so its own
    // exception is not taken for the refusal.
    Require(false, "a refusal");
  });
}

/// What can be at the name of the store's rollback journal, which SQLite opens, and may roll back into the store, as
/// soon as it reads.
enum class AtJournal { Fifo, Folder, Socket, Link, Junk };

void MakeAt(AtJournal what, const std::string& path, const std::string& outside) {
  switch (what) {
    case AtJournal::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    case AtJournal::Folder: ASSERT_TRUE(fs::create_directory(path)); break;
    case AtJournal::Socket: {
      const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{.sun_family = AF_UNIX};
      // The path has to leave at least one byte free: copy() adds no terminating zero, and the one
      // needed comes from the zeroed rest of the address.
      ASSERT_LT(path.size(), sizeof address.sun_path);
      path.copy(address.sun_path, path.size());
      ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
      // Closing the socket does not remove the name that bind created, so the file stays behind
      // with nobody listening.
      close(listener);
      break;
    }
    // The link leads to the folder that holds the outside file, not to the file itself.
    case AtJournal::Link: fs::create_symlink(fs::path(outside).parent_path(), path); break;
    case AtJournal::Junk: Files::Replace(path, "no journal\xff\x01"); break;
  }
}

/// Beside a log that holds the last save, or after a clean stop, which leaves none.
struct JournalCase {
  AtJournal what;
  bool log;
};

std::string JournalCaseName(const JournalCase& kind) {
  // Indexed by the value of AtJournal, so the order has to follow the enum. A Fifo with a log
  // becomes "FifoBesideALog"; test names have to be unique and free of spaces.
  constexpr const char* kNames[] = {"Fifo", "Folder", "Socket", "Link", "Junk"};
  return std::string(kNames[static_cast<int>(kind.what)]) + (kind.log ? "BesideALog" : "Alone");
}

class AtTheJournalsName : public testing::TestWithParam<JournalCase> {};

TEST_P(AtTheJournalsName, AnythingIsSetAsideUnreadAndTheSaveComesBackWhole) {
  TempFolder folder;
  TempFolder outside;
  const std::string journal = folder / "prefs.db-journal";
  const std::string target = outside / "journal";
  Files::Replace(target, "outside\n");
  if (GetParam().log) {
    SaveAndBeKilled(folder.Path(), 5);
  } else {
    const Device device({folder.Path()});
    Prefs::SetInt("coins", 5);
  }
  MakeAt(GetParam().what, journal, target);
  // Remembers the inode, by which the object is recognised once it has been moved. The assertion
  // also stops the test if MakeAt made nothing.
  struct stat made {};
  ASSERT_EQ(lstat(journal.c_str(), &made), 0);
  HandToOrdinaryUser(folder.Path());
  // Opening a FIFO that nobody writes to can block for good, so the launch runs in a child with a
  // time limit and a hang becomes a failure.
  EXPECT_EQ(AsOrdinaryUser(
                [&] {
                  Device device({folder.Path()});
                  Require(Prefs::GetInt("coins") == 5, "the last save");
                  Require(!Prefs::RestoredSave() && !Prefs::LostSave(), "no word of damage");
                  Prefs::SetInt("coins", 6);
                  device.Commit();
                  Require(!Prefs::SavesFail(), "saves go on");
                  return 0;
                },
                std::chrono::seconds(60)),
            0)
      << "hung, refused or lost the save";
  struct stat aside {};
  ASSERT_EQ(lstat((journal + ".damaged-1").c_str(), &aside), 0);
  // The same inode under the new name means that the object was renamed, not copied or made again.
  EXPECT_EQ(aside.st_ino, made.st_ino);
  EXPECT_FALSE(Files::Exists(journal));
  // The file behind the link has to stay as it was, whatever became of the link.
  EXPECT_EQ(Files::Read(target), "outside\n");
  if (GetParam().what == AtJournal::Junk) {
    EXPECT_EQ(Files::Read(journal + ".damaged-1"), "no journal\xff\x01");
  }
  // The folder is the ordinary user's now, and so is the next launch.
  EXPECT_EQ(AsOrdinaryUser(
                [&folder] {
                  const Device device({folder.Path()});
                  return Prefs::GetInt("coins") == 6 ? 0 : 1;
                },
                std::chrono::seconds(60)),
            0);
}

// Every kind is tried beside a log; the Fifo and the Junk are tried again after a clean stop.
INSTANTIATE_TEST_SUITE_P(Kinds, AtTheJournalsName,
                         testing::Values(JournalCase{AtJournal::Fifo, true}, JournalCase{AtJournal::Folder, true},
                                         JournalCase{AtJournal::Socket, true}, JournalCase{AtJournal::Link, true},
                                         JournalCase{AtJournal::Junk, true}, JournalCase{AtJournal::Fifo, false},
                                         JournalCase{AtJournal::Junk, false}),
                         [](const auto& kind) { return JournalCaseName(kind.param); });

TEST(EmptiedSave, IsKnownForDamagedAndSetAsideWithTheLogThatHoldsItsLastSave) {
  TempFolder folder;
  const std::string store = folder / "prefs.db";
  {
    const Device device({folder.Path()});
    Prefs::SetInt("coins", 1);
  }
  SaveAndBeKilled(folder.Path(), 7);
  // Both files are kept from before the damage, to show at the end that they still belong
  // together.
  const std::string main = Files::Read(store).value();
  const std::string log = Files::Read(store + "-wal").value();
  // SQLite takes an empty file for a valid database without tables, so it would not report this
  // damage by itself.
  ASSERT_EQ(truncate(store.c_str(), 0), 0);

  // A read removes nothing.
  EXPECT_THAT([&] { PrefDatabase::Read(store); },
              testing::Throws<PrefDatabaseError>(testing::Field(&PrefDatabaseError::damaged, true)));
  EXPECT_EQ(Files::Read(store + "-wal"), log);
  {
    const Device device({folder.Path()});
    // The copy dates from the clean stop with 1 coin; the 7 was never in it.
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    ASSERT_TRUE(Prefs::RestoredSave());
    EXPECT_EQ(Prefs::RestoredSave()->setAside, std::vector{store + ".damaged-1"});
  }
  EXPECT_EQ(Files::Read(store + ".damaged-1"), "");
  // SQLite looks for a log at the database's name plus "-wal". With the number before that ending,
  // the two files set aside still match as a pair.
  EXPECT_EQ(Files::Read(store + ".damaged-1-wal"), log);
  // The log set aside still gives back the 7 to the file that it belongs to.
  TempFolder rescue;
  Files::Replace(rescue / "prefs.db", main);
  Files::Replace(rescue / "prefs.db-wal", log);
  EXPECT_EQ(PrefDatabase::Read(rescue / "prefs.db"), (PrefTable{{"coins", 7}}));
}

/// How a save beside its log is damaged: made empty, or its first page overwritten.
enum class Damaged { Emptied, Overwritten };

TEST(DamagedSaveBesideItsLog, IsNeitherChangedNorRobbedOfItsLogByAReadOrAnOpenForWriting) {
  // The two ways to open a store: a read, and the constructor. The braces matter, as
  // PrefDatabase(store) with parentheses would declare a variable called store.
  const std::function<void(const std::string&)> opens[] = {[](const std::string& store) { PrefDatabase::Read(store); },
                                                           [](const std::string& store) { PrefDatabase{store}; }};
  for (const Damaged damage : {Damaged::Emptied, Damaged::Overwritten}) {
    for (size_t open = 0; open < std::size(opens); ++open) {
      SCOPED_TRACE(testing::Message() << "damage " << static_cast<int>(damage) << ", open " << open);
      TempFolder folder;
      const std::string store = folder / "prefs.db";
      {
        const Device device({folder.Path()});
        Prefs::SetInt("coins", 1);
      }
      SaveAndBeKilled(folder.Path(), 7);
      std::string main = Files::Read(store).value();
      // Overwrites the first 100 bytes, the length of SQLite's file header, and keeps the size, so
      // the store is damaged without being empty.
      main = damage == Damaged::Emptied ? "" : main.replace(0, 100, std::string(100, 'x'));
      Files::Replace(store, main);
      const std::string log = Files::Read(store + "-wal").value();
      EXPECT_THAT([&] { opens[open](store); },
                  testing::Throws<PrefDatabaseError>(testing::Field(&PrefDatabaseError::damaged, true)));
      // Neither way of opening may repair, empty or replace the store, nor use up the log, which
      // still holds the 7.
      EXPECT_EQ(Files::Read(store), main);
      EXPECT_EQ(Files::Read(store + "-wal"), log);
    }
  }
}

/// When the backup is made: with saves still to come in the run, or just before the quit.
enum class BackedUp { BeforeSaves, BeforeTheQuit };

class HardLinkedBackupDuringPlay : public testing::TestWithParam<BackedUp> {};

TEST_P(HardLinkedBackupDuringPlay, NeverChanges) {
  TempFolder folder;
  TempFolder backup;
  std::map<std::string, Fingerprint> backedUp;
  {
    Device device({folder.Path()});
    Prefs::SetInt("coins", 5);
    device.Commit();
    // Made while the Device has the store open, so the running game now shares its files with the
    // backup.
    BackUpWithHardLinks(folder.Path(), backup.Path());
    backedUp = Contents(backup.Path());
    if (GetParam() == BackedUp::BeforeSaves) {
      // Two saves, since the first may have to part from the shared files and the second must not
      // find its way back to them.
      for (const int coins : {6, 7}) {
        Prefs::SetInt("coins", coins);
        device.Commit();
        device.Settle();
        EXPECT_EQ(Contents(backup.Path()), backedUp) << coins;
      }
    }
  }
  // Checked once more after the quit, which in the other case is the only moment left at which the
  // backup could change.
  EXPECT_EQ(Contents(backup.Path()), backedUp);
  EXPECT_EQ(PrefDatabase::Read(backup / "prefs.db"), (PrefTable{{"coins", 5}}));
  const Device device({folder.Path()});
  EXPECT_EQ(Prefs::GetInt("coins"), GetParam() == BackedUp::BeforeSaves ? 7 : 5);
}

INSTANTIATE_TEST_SUITE_P(Whenever, HardLinkedBackupDuringPlay,
                         testing::Values(BackedUp::BeforeSaves, BackedUp::BeforeTheQuit));

}  // namespace
}  // namespace ember
