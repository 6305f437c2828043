#include <gmock/gmock.h>
#include <sys/stat.h>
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
#include "support/temp_folder.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

/// Every file in the folder with the size and a hash of its bytes.
std::map<std::string, std::pair<size_t, size_t>> Contents(const std::string& folder) {
  std::map<std::string, std::pair<size_t, size_t>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string bytes = Files::Read(entry.path()).value();
    files[entry.path().filename()] = {bytes.size(), std::hash<std::string>()(bytes)};
  }
  return files;
}

std::vector<std::string> SetAside(const std::string& folder) {
  std::vector<std::string> aside;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().native().find(".damaged-") != std::string::npos) aside.push_back(entry.path());
  }
  return aside;
}

nlink_t Names(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? status.st_nlink : 0;
}

/// A backup as `cp -al` makes it: a second name for every file.
void BackUpWithHardLinks(const std::string& folder, const std::string& backup) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    ASSERT_EQ(link(entry.path().c_str(), (fs::path(backup) / entry.path().filename()).c_str()), 0);
  }
}

/// Saves the coins and is killed, which leaves them in the store's log alone.
void SaveAndBeKilled(const std::string& folder, int coins) {
  int saved[2];
  ASSERT_EQ(pipe(saved), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Device device({folder});
    Prefs::SetInt("coins", coins);
    device.Commit();
    close(saved[1]);
    pause();
  }
  close(saved[1]);
  char nothing = 0;
  EXPECT_EQ(read(saved[0], &nothing, 1), 0);
  close(saved[0]);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

enum class Stop { Clean, Killed };

class HardLinkedBackup : public testing::TestWithParam<Stop> {
 protected:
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
  const auto backedUp = Contents(backup.Path());

  // Reading alone changes nothing.
  EXPECT_EQ(std::get<int>(PrefDatabase::Read(store).at("coins")), 5);
  EXPECT_EQ(Contents(folder.Path()), backedUp);
  {
    Device device({folder.Path()});
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_EQ(Prefs::LostSave(), std::nullopt);
    EXPECT_EQ(Prefs::RestoredSave(), std::nullopt);
    Prefs::SetInt("coins", 6);
    device.Commit();
    EXPECT_FALSE(Prefs::SavesFail());
    EXPECT_EQ(Names(store), 1U);
  }
  EXPECT_EQ(Contents(backup.Path()), backedUp);
  EXPECT_THAT(SetAside(folder.Path()), testing::IsEmpty());
  const Device device({folder.Path()});
  EXPECT_EQ(Prefs::GetInt("coins"), 6);
}

INSTANTIATE_TEST_SUITE_P(AfterEitherStop, HardLinkedBackup, testing::Values(Stop::Clean, Stop::Killed));

/// Chains folders under the root until the path has that many characters.
std::string DeepFolder(const std::string& root, size_t length) {
  std::string folder = root;
  while (folder.size() + 1 < length) folder += "/" + std::string(std::min<size_t>(60, length - folder.size() - 1), 'd');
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
  for (const size_t length : {490, 600}) {
    SCOPED_TRACE(length);
    const std::string deep = DeepFolder(root / "deep", length) + "/save";
    fs::rename(shallow, deep);
    EXPECT_THAT([&] { Device({deep}); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                             testing::HasSubstr("--data " + deep + ": "), testing::HasSubstr("504"),
                                             testing::Not(testing::HasSubstr("\n")))));
    EXPECT_EQ(Contents(deep), saved);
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

/// How the save is damaged before the launch that is killed.
enum class Damage { Store, StoreAndCopy };

class KilledAfterDamage : public testing::TestWithParam<Damage> {};

TEST_P(KilledAfterDamage, StillTellsThePlayerAtTheNextLaunch) {
  std::mt19937 random(7);
  int moved = 0;
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    TempFolder folder;
    {
      Device device({folder.Path()});
      Prefs::SetInt("coins", 100);
    }
    Files::Replace(folder / "prefs.db", "garbage");
    if (GetParam() == Damage::StoreAndCopy) Files::Replace(folder / "prefs.good.db", "rubbish");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Device device({folder.Path()});
      for (;;) device.EndFrame();
    }
    // From before the files are moved until well after the notice is stored.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    moved += Files::Exists(folder / "prefs.db.damaged-1") ? 1 : 0;

    const Device device({folder.Path()});
    const auto restored = Prefs::RestoredSave();
    const auto lost = Prefs::LostSave();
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
    EXPECT_THAT(SetAside(folder.Path()), testing::SizeIs(aside.size()));
  }
  // Most kills fall after the files were moved, where the notice used to go with the process.
  EXPECT_GT(moved, 8);
}

INSTANTIATE_TEST_SUITE_P(Damages, KilledAfterDamage, testing::Values(Damage::Store, Damage::StoreAndCopy));

TEST(DraftName, ThatIsNoFileIsSetAsideAndSavingGoesOn) {
  const char* const drafts[] = {"prefs.db.new", "prefs.good.db.new", "prefs.db-wal.new", "credentials.dat.new"};
  for (const char* draft : drafts) {
    SCOPED_TRACE(draft);
    TempFolder folder;
    fs::create_directories(folder / draft + "/inside");
    {
      Device device({folder.Path()});
      Prefs::SetInt("coins", 5);
      device.Commit();
      EXPECT_FALSE(Prefs::SavesFail());
      device.Settle();
      device.settings.deviceId = "id";
      EXPECT_TRUE(device.Credentials().Set("password", "secret"));
    }
    EXPECT_TRUE(fs::is_directory(folder / draft + ".damaged-1/inside"));
    EXPECT_EQ(std::get<int>(PrefDatabase::Read(folder / "prefs.good.db").at("coins")), 5);
  }
}

}  // namespace
}  // namespace ember
