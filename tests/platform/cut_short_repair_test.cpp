#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <tuple>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/storage/pref_database.h"
#include "support/refused_calls.h"
#include "support/stopped_at_change.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

/// How the save is damaged before the launch that repairs it.
enum class Damage {
  /// The store's file; the copy holds the same 100 coins.
  Store,
  /// The store's file and the copy's: play starts afresh.
  StoreAndCopy,
  /// Only what the store's log adds to it. The file without the log reads as whole, with the 100 coins of before; the
  /// copy holds the 200 coins that the log gave before it was damaged.
  Log,
};

/// Commits to the store's log and leaves them there, as a kill does: 200 coins, then a change that breaks the
/// table's entry in the schema.
void DamageTheLog(const std::string& store) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &database), SQLITE_OK);
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  EXPECT_EQ(sqlite3_exec(database,
                         "PRAGMA journal_mode = WAL; UPDATE prefs SET value = 200 WHERE key = 'coins';"
                         "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = 'CREATE TABLE prefs (' "
                         "WHERE name = 'prefs'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);
}

/// A save whose last run ended with 100 coins, then damaged.
struct DamagedSave {
  void Make(Damage how) {
    damage = how;
    {
      Device device({folder.Path()});
      Prefs::SetInt("coins", 100);
    }
    if (damage == Damage::Log) return MakeTheLogDamaged();
    Files::Replace(store, "garbage");
    if (damage == Damage::StoreAndCopy) Files::Replace(copy, "rubbish");
  }

  void MakeTheLogDamaged() {
    ASSERT_NO_FATAL_FAILURE(DamageTheLog(store));
    PrefDatabase::Create(copy, {{"coins", 200}});
    log = Files::Read(store + "-wal").value_or("");
    ASSERT_THAT(log, testing::Not(testing::IsEmpty()));
    try {
      PrefDatabase::Read(store);
      ADD_FAILURE() << "the store reads";
    } catch (const PrefDatabaseError& error) {
      EXPECT_TRUE(error.damaged);
    }
    // What a launch would read once the log was moved away.
    const TempFolder apart;
    fs::copy_file(store, apart / "prefs.db");
    EXPECT_EQ(PrefDatabase::Read(apart / "prefs.db").at("coins"), PrefValue(100));
  }

  /// Launches as a player would after whatever the last launch did, and checks that they are told where the damaged
  /// files went and that those are there whole, with nothing else set aside.
  void ExpectTheNextLaunchToTell() const {
    const Device device({folder.Path()});
    const auto restored = Prefs::RestoredSave();
    const auto lost = Prefs::LostSave();
    ASSERT_TRUE(damage == Damage::StoreAndCopy ? lost.has_value() : restored.has_value()) << "the player is told";
    const auto aside = restored ? restored->setAside : *lost;
    switch (damage) {
      case Damage::Store:
        EXPECT_EQ(Prefs::GetInt("coins"), 100);
        ASSERT_EQ(aside, std::vector{store + ".damaged-1"});
        EXPECT_EQ(Files::Read(aside[0]), "garbage");
        break;
      case Damage::StoreAndCopy:
        EXPECT_FALSE(Prefs::HasKey("coins"));
        ASSERT_EQ(aside, (std::vector{store + ".damaged-1", copy + ".damaged-1"}));
        EXPECT_EQ(Files::Read(aside[0]), "garbage");
        EXPECT_EQ(Files::Read(aside[1]), "rubbish");
        break;
      case Damage::Log:
        EXPECT_EQ(Prefs::GetInt("coins"), 200) << "the copy, never the store's older state";
        ASSERT_EQ(aside, std::vector{store + ".damaged-1"});
        EXPECT_TRUE(Files::Read(aside[0] + "-wal") == log) << "the log went along";
        break;
    }
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      const std::string file = entry.path();
      if (file.find(".damaged-") == std::string::npos) continue;
      EXPECT_TRUE(std::ranges::any_of(aside, [&file](const std::string& name) { return file.starts_with(name); }))
          << file << " set aside besides";
    }
    EXPECT_FALSE(Files::Exists(store + ".new"));
  }

  Damage damage = Damage::Store;
  TempFolder folder;
  std::string store = folder / "prefs.db";
  std::string copy = folder / "prefs.good.db";
  /// The damaged log.
  std::string log;
};

TEST(SetAsideSave, TakesANumberThatIsFreeForItsFileAndEachOfItsSideFiles) {
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    SCOPED_TRACE(side);
    DamagedSave save;
    ASSERT_NO_FATAL_FAILURE(save.Make(Damage::Log));
    // As a player leaves it who removed only the file that went there before.
    const std::string leftover = save.store + ".damaged-1" + side;
    Files::Replace(leftover, "kept");
    {
      const Device device({save.folder.Path()});
      ASSERT_TRUE(Prefs::RestoredSave());
      EXPECT_EQ(Prefs::RestoredSave()->setAside, std::vector{save.store + ".damaged-2"});
      EXPECT_EQ(Prefs::GetInt("coins"), 200);
    }
    EXPECT_TRUE(Files::Read(save.store + ".damaged-2-wal") == save.log) << "the log went along";
    EXPECT_EQ(Files::Read(leftover), "kept");
    EXPECT_FALSE(Files::Exists(save.store + ".damaged-1"));
  }
}

enum class Disk { WithHardLinks, WithoutHardLinks };

/// A launch that is killed just before its `stop`-th change to a file; false when it ran to its end first.
bool LaunchKilledAt(int stop, const DamagedSave& save, Disk disk) {
  const auto prepare = [disk] {
    if (disk == Disk::WithoutHardLinks) RefuseHardLinks();
  };
  return StoppedAtChange(stop, prepare, [&save] { const Device device({save.folder.Path()}); });
}

class CutShortRepair : public testing::TestWithParam<std::tuple<Disk, Damage>> {};

TEST_P(CutShortRepair, IsFollowedByALaunchThatTellsThePlayerWhicheverStepItStoppedAt) {
  const auto [disk, damage] = GetParam();
  int withoutStore = 0;
  int setAside = 0;
  for (int stop = 0, killed = 1; killed; ++stop) {
    SCOPED_TRACE(stop);
    DamagedSave save;
    ASSERT_NO_FATAL_FAILURE(save.Make(damage));
    // The last round's launch runs to its end.
    killed = LaunchKilledAt(stop, save, disk);
    withoutStore += Files::Exists(save.store) ? 0 : 1;
    setAside += Files::Exists(save.store + ".damaged-1") ? 1 : 0;
    ASSERT_NO_FATAL_FAILURE(save.ExpectTheNextLaunchToTell());
  }
  // The kills fell into the repair, and a disk without hard links had no store while the draft waited.
  EXPECT_GT(setAside, 1);
  EXPECT_EQ(withoutStore > 0, disk == Disk::WithoutHardLinks);
}

INSTANTIATE_TEST_SUITE_P(EitherDisk, CutShortRepair,
                         testing::Combine(testing::Values(Disk::WithHardLinks, Disk::WithoutHardLinks),
                                          testing::Values(Damage::Store, Damage::StoreAndCopy, Damage::Log)));

class FinishedRepair : public testing::TestWithParam<Damage> {};

/// Where the disk has no hard links, the launch after a kill in the repair finishes it, and may be killed in turn.
TEST_P(FinishedRepair, CutShortInItsTurnIsFinishedByTheLaunchAfter) {
  int finishing = 0;
  for (int first = 0;; ++first) {
    {
      DamagedSave save;
      ASSERT_NO_FATAL_FAILURE(save.Make(GetParam()));
      if (!LaunchKilledAt(first, save, Disk::WithoutHardLinks)) break;
      // Only where the store is gone does the next launch finish the repair rather than make it anew.
      if (Files::Exists(save.store)) continue;
    }
    ++finishing;
    for (int second = 0, killed = 1; killed; ++second) {
      SCOPED_TRACE(testing::Message() << first << ", then " << second);
      DamagedSave save;
      ASSERT_NO_FATAL_FAILURE(save.Make(GetParam()));
      ASSERT_TRUE(LaunchKilledAt(first, save, Disk::WithoutHardLinks));
      killed = LaunchKilledAt(second, save, Disk::WithoutHardLinks);
      ASSERT_NO_FATAL_FAILURE(save.ExpectTheNextLaunchToTell());
    }
  }
  EXPECT_GT(finishing, 0);
}

INSTANTIATE_TEST_SUITE_P(WithoutHardLinks, FinishedRepair,
                         testing::Values(Damage::Store, Damage::StoreAndCopy, Damage::Log));

}  // namespace
}  // namespace ember
