/*
 * Checks what the preferences leave on disk after restarts, damage, a full disk and kills. Prefs
 * is the static face of the store that the current device opened in the folder, so each test
 * changes values through Prefs, ends frames or restarts through the device, and reads the file
 * separately through PrefDatabase. Save only asks for a write; the end of the frame carries it
 * out. Tests that replace files at start-up let go of the device first, so that the next one loads
 * what they put there.
 */
#include "platform/prefs.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <climits>
#include <random>
#include <thread>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/storage/pref_database.h"
#include "support/disk_trouble.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

class PrefsTest : public testing::Test {
 protected:
  PrefsTest() { Restart(); }

  // emplace destroys the old device before it builds the new one, so two devices of this process
  // are never open on the folder together.
  void Restart() { device.emplace(DeviceOptions{folder.Path()}); }
  PrefTable OnDisk() const { return PrefDatabase::Read(file); }

  void SaveCoins(int coins) {
    Prefs::SetInt("coins", coins);
    Prefs::Save();
    device->EndFrame();
  }

  TempFolder folder;
  std::string file = folder / "prefs.db";
  std::optional<Device> device;
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAndKeyOverARestart) {
  // The explicit length keeps what follows the NUL: seven single bytes and two for the last letter
  // in UTF-8 make 9.
  const std::string odd("7\0'; --ő", 9);
  Prefs::SetInt("ship isBuy", 0);
  Prefs::SetFloat("whole", 2);
  Prefs::SetFloat("tenth", 0.1f);
  Prefs::SetString("digits", "12");
  Prefs::SetString(odd, odd);
  Prefs::SetString("empty", "");
  const auto written = Prefs::All();
  Restart();

  EXPECT_EQ(Prefs::All(), written);
  EXPECT_EQ(Prefs::GetInt("ship isBuy", 5), 0);
  EXPECT_FALSE(Prefs::HasKey("shipisBuy"));
  // A value read as another type counts as absent and gives the default, even where it could be
  // converted, as 2.0 or "12" could.
  EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
  EXPECT_EQ(Prefs::GetInt("digits", -1), -1);
  EXPECT_EQ(Prefs::GetString("tenth", "none"), "none");

  Prefs::DeleteAll();
  Prefs::SetInt("kept", 1);
  Restart();
  EXPECT_THAT(Prefs::All(), testing::ElementsAre(testing::Key("kept")));
}

TEST_F(PrefsTest, AddingStopsAtTheEndsOfTheRange) {
  EXPECT_EQ(Prefs::AddInt("coins", 5), 5);
  // 5 + INT_MAX would overflow, so the sum stays at INT_MAX; below, -5 + INT_MIN stays at INT_MIN.
  EXPECT_EQ(Prefs::AddInt("coins", INT_MAX), INT_MAX);
  Prefs::SetInt("coins", -5);
  EXPECT_EQ(Prefs::AddInt("coins", INT_MIN), INT_MIN);
}

TEST_F(PrefsTest, ASaveTakesAlongTheRestOfItsFrameAndAnUnchangedStoreWritesNothing) {
  SaveCoins(100);
  Prefs::SetInt("coins", 40);
  Prefs::Save();
  Prefs::SetInt("goods", 1);
  // Save was called, yet the file still holds 100. EndFrame then writes 40 together with "goods",
  // which was set after the Save.
  EXPECT_EQ(OnDisk(), (PrefTable{{"coins", 100}}));
  device->EndFrame();
  EXPECT_EQ(OnDisk(), (PrefTable{{"coins", 40}, {"goods", 1}}));

  // A write would show in the write-ahead log, so equal bytes before and after mean that nothing
  // was written.
  const auto log = Files::Read(file + "-wal");
  SaveCoins(40);
  EXPECT_EQ(Files::Read(file + "-wal"), log);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  SaveCoins(100);
  // Leaves a good copy with 100 coins for the rounds below to fall back on.
  Restart();
  const std::string good = *Files::Read(file);
  // An empty file, one of another format, one cut in half, and one of full length whose second
  // half is overwritten.
  const std::string damages[] = {"", "garbage", good.substr(0, good.size() / 2),
                                 good.substr(0, good.size() / 2) + std::string(good.size() / 2, '\x55')};
  int number = 0;
  for (const std::string& damage : damages) {
    SCOPED_TRACE(++number);
    device.reset();
    Files::Replace(file, damage);
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_EQ(std::get<int>(OnDisk().at("coins")), 100);
    // The files set aside in earlier rounds stay in the folder, so the suffix grows with the
    // round.
    const std::string aside = file + ".damaged-" + std::to_string(number);
    EXPECT_EQ(Files::Read(aside), damage);
    ASSERT_TRUE(Prefs::RestoredSave());
    EXPECT_EQ(Prefs::RestoredSave()->setAside, std::vector{aside});
    EXPECT_EQ(Prefs::LostSave(), std::nullopt);
    // Told until the player has read it.
    Restart();
    ASSERT_TRUE(Prefs::RestoredSave());
    EXPECT_EQ(Prefs::RestoredSave()->setAside, std::vector{aside});
    Prefs::DamagedSaveTold();
    Restart();
    EXPECT_EQ(Prefs::RestoredSave(), std::nullopt);
    EXPECT_EQ(OnDisk(), (PrefTable{{"coins", 100}}));
  }
}

TEST_F(PrefsTest, OnlySettlingRefreshesTheGoodCopyAndOnlyWithAFileThatReadsBackWhole) {
  const std::string copy = folder / "prefs.good.db";
  SaveCoins(100);
  Restart();
  SaveCoins(200);
  // The save of 200 went to the main file alone; the copy still has the 100 that it got at the
  // restart.
  EXPECT_EQ(PrefDatabase::Read(copy), (PrefTable{{"coins", 100}}));
  device->Settle();
  EXPECT_EQ(PrefDatabase::Read(copy), (PrefTable{{"coins", 200}}));

  // The game still writes to the file it opened; the one now at the name is damaged.
  Files::Replace(file, "garbage");
  SaveCoins(300);
  device->Settle();
  EXPECT_EQ(PrefDatabase::Read(copy), (PrefTable{{"coins", 200}}));
}

TEST_F(PrefsTest, WhenTheCopyIsDamagedTooBothAreKeptAsideAndTheLossIsKnown) {
  const std::string copy = folder / "prefs.good.db";
  const std::vector<std::string> aside = {file + ".damaged-1", copy + ".damaged-1"};
  for (const bool storeRemains : {true, false}) {
    SCOPED_TRACE(storeRemains);
    device.reset();
    std::filesystem::remove_all(folder.Path());
    if (storeRemains) Files::Replace(file, "garbage");
    Files::Replace(copy, "rubbish");
    Restart();
    EXPECT_FALSE(Prefs::HasKey("coins"));
    // With a damaged store both names are expected; without one, only the copy's, which is the
    // second.
    const std::vector<std::string> expected(aside.begin() + (storeRemains ? 0 : 1), aside.end());
    EXPECT_EQ(Prefs::LostSave(), expected);
    SaveCoins(7);
    Restart();
    EXPECT_EQ(Prefs::LostSave(), expected);
    Prefs::DamagedSaveTold();
    Restart();
    EXPECT_EQ(Prefs::LostSave(), std::nullopt);
    EXPECT_EQ(OnDisk(), (PrefTable{{"coins", 7}}));
    // The folder was emptied at the start of the round, so without a store there is nothing under
    // the first name.
    EXPECT_EQ(Files::Read(aside[0]), storeRemains ? std::optional<std::string>("garbage") : std::nullopt);
    EXPECT_EQ(Files::Read(aside[1]), "rubbish");
  }
}

TEST_F(PrefsTest, PlayGoesOnWithAFullDiskAndIsSavedOnceThereIsRoom) {
  SaveCoins(100);
  device.reset();
  int loaded = 0;
  {
    // The device starts inside this block, so loading too has to manage without growing a file.
    FullDisk full;
    Restart();
    loaded = Prefs::GetInt("coins");
    SaveCoins(150);
  }
  EXPECT_EQ(loaded, 100);
  EXPECT_EQ(Prefs::GetInt("coins"), 150);
  EXPECT_EQ(OnDisk(), (PrefTable{{"coins", 100}}));
  EXPECT_TRUE(Prefs::SavesFail());
  // No further Save is called: these frames alone must bring about the retry that writes the 150.
  for (int frame = 0; frame < 120; ++frame) device->EndFrame();
  EXPECT_FALSE(Prefs::SavesFail());
  EXPECT_EQ(OnDisk(), (PrefTable{{"coins", 150}}));
  EXPECT_FALSE(Files::Exists(file + ".damaged-1"));
}

// Each frame lowers coins by 10, raises goods by 1 and ends the receipt with the new count, with a
// Save in the middle. A frame stored in part would break the relation between the three, which the
// parent checks after the kill.
[[noreturn]] void BuyUntilKilled(const std::string& folder, int savedSignal) {
  Device device({folder});
  for (bool first = true;; first = false) {
    Prefs::AddInt("coins", -10);
    Prefs::Save();
    Prefs::SetString("receipt", std::string(9000, 'x') + std::to_string(Prefs::AddInt("goods", 1)));
    Prefs::Save();
    device.EndFrame();
    // Closing the pipe's last write end tells the parent that the first frame is through.
    if (first) close(savedSignal);
  }
}

TEST_F(PrefsTest, AKillAtAnyMomentLeavesEachFrameWholeOrAbsent) {
  std::mt19937 random(1);
  int goodsBefore = 0;
  for (int round = 0; round < 40; ++round) {
    // Closed before the fork, so that the child does not inherit an open store.
    device.reset();
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) BuyUntilKilled(folder.Path(), saved[1]);
    // While the parent held this end open, its read below would never see the end of the pipe.
    close(saved[1]);
    // Every other kill falls into the start-up; the others wait for a first purchase.
    const int surelyBought = round % 2;
    char nothing = 0;
    // read blocks until the child closes its end and then returns 0; even rounds skip it.
    EXPECT_EQ(surelyBought ? read(saved[0], &nothing, 1) : 0, 0);
    close(saved[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Restart();
    const int goods = Prefs::GetInt("goods");
    // Purchases of earlier rounds must survive, and an odd round adds at least one.
    ASSERT_GE(goods, goodsBefore + surelyBought);
    ASSERT_EQ(Prefs::GetInt("coins"), -10 * goods);
    // The "x" makes the whole number count: with 2 goods, a receipt ending in "x12" does not match
    // "x2".
    ASSERT_TRUE(goods == 0 || Prefs::GetString("receipt").ends_with("x" + std::to_string(goods)));
    goodsBefore = goods;
  }
  EXPECT_FALSE(Files::Exists(file + ".damaged-1"));
}

}  // namespace
}  // namespace ember
