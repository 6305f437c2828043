#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/storage/pref_database.h"
#include "support/ordinary_user.h"
#include "support/stopped_at_change.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

/// A check in the player's child process, which tells the test what failed by the message of its exception.
void Require(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error("expected: " + what);
}

void ChangeByteAt(const std::string& file, off_t offset, const std::function<char(char)>& change) {
  const int descriptor = open(file.c_str(), O_RDWR);
  Require(descriptor >= 0, "to open " + file);
  char byte = 0;
  const bool changed = pread(descriptor, &byte, 1, offset) == 1 && (byte = change(byte), true) &&
                       pwrite(descriptor, &byte, 1, offset) == 1;
  close(descriptor);
  Require(changed, "to change a byte of " + file);
}

/// A folder of the ordinary user's, in which they play.
class GuardedSave : public testing::Test {
 protected:
  GuardedSave() { HandToOrdinaryUser(folder.Path()); }

  void AsPlayer(const std::function<void()>& steps) const {
    EXPECT_EQ(AsOrdinaryUser(
                  [&] {
                    steps();
                    return 0;
                  },
                  std::chrono::seconds(60)),
              0);
  }

  /// Launches, and checks that the probe reads 8 from the restored copy, that the player is told, that only the store
  /// was set aside, with its log if it had one, and that the copy still holds the 8.
  void ExpectTheCopyRestored(const std::optional<std::string>& log) const {
    {
      const Device device({folder.Path()});
      Require(Prefs::GetInt("probe") == 8, "the 8 of the copy, not " + std::to_string(Prefs::GetInt("probe")));
      const auto restored = Prefs::RestoredSave();
      Require(restored && restored->setAside == std::vector{store + ".damaged-1"}, "the player told");
    }
    Require(Files::Exists(store + ".damaged-1"), "the store set aside");
    Require(Files::Read(store + ".damaged-1-wal") == log, "its log set aside with it, as it was");
    Require(!Files::Exists(copy + ".damaged-1"), "the copy kept");
    Require(PrefDatabase::Read(copy).at("probe") == PrefValue(8), "the copy still at 8");
  }

  TempFolder folder;
  std::string store = folder / "prefs.db";
  std::string copy = folder / "prefs.good.db";
};

/// Saves 1 and quits; then launches, sets 8, loses and regains focus, which copies it, sets 9, and is killed.
void PlayUntilKilledAfterTheCopy(const std::string& folder) {
  {
    const Device device({folder});
    Prefs::SetInt("probe", 1);
  }
  int saved[2];
  Require(pipe(saved) == 0, "a pipe");
  const pid_t child = fork();
  if (child == 0) {
    Device device({folder});
    Prefs::SetInt("probe", 8);
    device.Settle();
    Prefs::SetInt("probe", 9);
    Prefs::Save();
    device.EndFrame();
    close(saved[1]);
    pause();
  }
  close(saved[1]);
  char nothing = 0;
  Require(read(saved[0], &nothing, 1) == 0, "the 9 saved");
  close(saved[0]);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

constexpr off_t kLogHeader = 32;
constexpr off_t kFrameHeader = 24;

/// What becomes of the log of a killed game, which held the 8 and then the 9.
struct LostEnd {
  const char* name;
  std::function<void(const std::string& log)> harm;
  /// Whether the store then reads as before the 8, behind its copy.
  bool behind;
};

void PrintTo(const LostEnd& end, std::ostream* out) { *out << end.name; }

const LostEnd kLostEnds[] = {
    {"AByteFlippedInTheFirstFrame", [](const std::string& log) { ChangeByteAt(log, 2056, [](char b) { return ~b; }); },
     true},
    // With synchronous = NORMAL, a power loss can lose what the log was given since the last checkpoint, or its end.
    {"LostWholeByAPowerLoss", [](const std::string& log) { fs::remove(log); }, true},
    {"CutShortInTheFrameOfTheEight",
     [](const std::string& log) { fs::resize_file(log, kLogHeader + kFrameHeader + 2000); }, true},
    // A write that never finished cuts the last commit short, which leaves the store at its copy: that is no damage.
    {"CutShortInTheLastFrameOfTheNine", [](const std::string& log) { fs::resize_file(log, fs::file_size(log) - 100); },
     false},
};

class LogWithoutItsEnd : public GuardedSave, public testing::WithParamInterface<LostEnd> {};

TEST_P(LogWithoutItsEnd, NeverLeavesTheStoreBehindItsCopyInPlay) {
  AsPlayer([&] {
    PlayUntilKilledAfterTheCopy(folder.Path());
    Require(PrefDatabase::Read(copy).at("probe") == PrefValue(8), "the copy at 8 before the launch");
    const std::string log = store + "-wal";
    Require(fs::file_size(log) > 2056, "the log holds the last two saves");
    GetParam().harm(log);
    const std::optional<std::string> harmed = Files::Read(log);
    if (GetParam().behind) return ExpectTheCopyRestored(harmed);
    {
      const Device device({folder.Path()});
      Require(Prefs::GetInt("probe") == 8, "the last whole commit");
      Require(!Prefs::RestoredSave() && !Prefs::LostSave(), "no word of damage");
    }
    Require(!Files::Exists(store + ".damaged-1"), "nothing set aside");
  });
}

INSTANTIATE_TEST_SUITE_P(Ends, LogWithoutItsEnd, testing::ValuesIn(kLostEnds),
                         [](const auto& end) { return end.param.name; });

TEST_F(GuardedSave, BehindACopyThatCannotBeOpenedIsNotPlayedAndTheCopyIsKept) {
  AsPlayer([&] {
    PlayUntilKilledAfterTheCopy(folder.Path());
    fs::remove(store + "-wal");
    const std::string copied = Files::Read(copy).value();
    chmod(copy.c_str(), 0);
    // In a folder of the player's choice, the game does not start; in its own, it plays on without saving.
    std::string refusal;
    try {
      const Device device({folder.Path()});
    } catch (const std::runtime_error& error) {
      refusal = error.what();
    }
    Require(refusal.find(copy) != std::string::npos, "a launch refused for the copy, not: " + refusal);
    chmod(copy.c_str(), 0600);
    Require(Files::Read(copy) == copied, "the copy as it was");
    ExpectTheCopyRestored(std::nullopt);
  });
}

TEST_F(GuardedSave, AChangedValueIsDamageAndTheCopyIsRestored) {
  AsPlayer([&] {
    {
      const Device device({folder.Path()});
      Prefs::SetInt("probe", 8);
    }
    const std::string bytes = Files::Read(store).value();
    const size_t probe = bytes.find("probe");
    Require(probe != std::string::npos && bytes.find("probe", probe + 1) == std::string::npos, "one probe");
    ChangeByteAt(store, static_cast<off_t>(probe + 5), [](char byte) {
      Require(byte == 0x08, "the 8 just after the key");
      return char{0x09};
    });
    ExpectTheCopyRestored(std::nullopt);
  });
}

/// Values of every type, in a file of several pages.
PrefTable ASaveOfEachType() {
  PrefTable values{{"", 0}, {"probe", 8}, {"Coins", 2147483647}, {"volume", 0.75F}, {"name", "Ace"}};
  for (size_t key = 0; key < 40; ++key) {
    const PrefValue value = key % 3 == 0 ? PrefValue(static_cast<int>(key)) : PrefValue(std::string(key * 5, 'x'));
    values.emplace("level" + std::to_string(key), value);
  }
  return values;
}

void Put(const std::string& key, const PrefValue& value) {
  if (const int* number = std::get_if<int>(&value)) return Prefs::SetInt(key, *number);
  if (const float* number = std::get_if<float>(&value)) return Prefs::SetFloat(key, *number);
  Prefs::SetString(key, std::get<std::string>(value));
}

TEST_F(GuardedSave, EveryFlippedBitIsRefusedOrChangesNoValue) {
  AsPlayer([&] {
    const PrefTable values = ASaveOfEachType();
    {
      const Device device({folder.Path()});
      for (const auto& [key, value] : values) Put(key, value);
    }
    const std::string saved = Files::Read(store).value();
    Require(!Files::Exists(store + "-wal") && PrefDatabase::Read(store) == values, "a whole save without a log");
    std::mt19937 random(3);
    int refused = 0;
    int unopened = 0;
    std::vector<std::string> changed;
    constexpr int kFlips = 600;
    for (int flip = 0; flip < kFlips; ++flip) {
      const size_t at = random() % saved.size();
      const int bit = static_cast<int>(random() % 8);
      std::string flipped = saved;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
      Files::Replace(store, flipped);
      try {
        if (PrefDatabase::Read(store) != values) changed.push_back(fmt::format("bit {} of byte {}", bit, at));
      } catch (const PrefDatabaseError& error) {
        ++refused;
        unopened += error.damaged ? 0 : 1;
      }
    }
    std::fprintf(stderr, "%d of %d refused, %d of them not as damage\n", refused, kFlips, unopened);
    for (const std::string& flip : changed) std::fprintf(stderr, "%s changed a value unseen\n", flip.c_str());
    Require(changed.empty(), fmt::format("no flip to change a value unseen, but {} did", changed.size()));
    // Most bits are in the free space of pages.
    Require(refused > kFlips / 20, fmt::format("many refused, not only {}", refused));
  });
}

/// A file as the versions before the checksums and the count wrote it: the store in the mode of its log, and the copy
/// without one.
void WriteEarlierSave(const std::string& file, const char* journal) {
  sqlite3* database = nullptr;
  Require(sqlite3_open(file.c_str(), &database) == SQLITE_OK, "to open " + file);
  const std::string sql = fmt::format(
      "PRAGMA journal_mode = {}; CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
      "INSERT INTO prefs VALUES ('probe', 8), ('volume', 0.75), ('name', 'Ace')",
      journal);
  const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(database);
  Require(result == SQLITE_OK, "to write " + file);
}

/// The commits that a file without a log counts, or -1 where it counts none.
int64_t CommitsIn(const std::string& file) {
  sqlite3* database = nullptr;
  int64_t commits = -1;
  sqlite3_stmt* statement = nullptr;
  // Unchanging, so that SQLite makes no log beside it.
  const std::string uri = "file:" + file + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(database, "SELECT count FROM commits", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    commits = sqlite3_column_int64(statement, 0);
  }
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return commits;
}

TEST_F(GuardedSave, OfAnEarlierVersionLoadsAndGainsItsGuardsWithItsFirstWrite) {
  AsPlayer([&] {
    WriteEarlierSave(store, "WAL");
    WriteEarlierSave(copy, "OFF");
    {
      const Device device({folder.Path()});
      Require(Prefs::GetInt("probe") == 8 && Prefs::GetFloat("volume") == 0.75F && Prefs::GetString("name") == "Ace",
              "the earlier save");
      Require(!Prefs::RestoredSave() && !Prefs::LostSave(), "no word of damage");
      Prefs::SetInt("coins", 5);
    }
    Require(!Files::Exists(store + ".damaged-1") && !Files::Exists(copy + ".damaged-1"), "nothing set aside");
    Require(CommitsIn(store) > 0 && CommitsIn(copy) == CommitsIn(store), "the store and its copy count its commits");
    const std::string bytes = Files::Read(store).value();
    ChangeByteAt(store, static_cast<off_t>(bytes.find("probe") + 5), [](char byte) {
      Require(byte == 0x08, "the 8 just after the key");
      return char{0x09};
    });
    ExpectTheCopyRestored(std::nullopt);
  });
}

TEST_F(GuardedSave, AKillAtAnyChangeLeavesNoStoreBehindItsCopyNorACopyOlderThanBefore) {
  AsPlayer([&] {
    {
      const Device device({folder.Path()});
      Prefs::SetInt("probe", 1);
    }
    const TempFolder saved;
    fs::copy(folder.Path(), saved.Path());
    int stops = 0;
    for (bool killed = true; killed; ++stops) {
      const std::string at = fmt::format(", killed before change {}", stops);
      for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
      fs::copy(saved.Path(), folder.Path());
      const int64_t copied = CommitsIn(copy);
      killed = StoppedAtChange(
          stops, [] {},
          [&] {
            Device device({folder.Path()});
            Prefs::SetInt("probe", 8);
            device.Settle();
            Prefs::SetInt("probe", 9);
            Prefs::Save();
            device.EndFrame();
          });
      Require(CommitsIn(copy) >= copied, "a copy no older than before" + at);
      {
        const Device device({folder.Path()});
        Require(!Prefs::RestoredSave() && !Prefs::LostSave(), "no word of damage" + at);
        const int probe = Prefs::GetInt("probe");
        Require(probe == 1 || probe == 8 || probe == 9, "a value that was saved" + at);
      }
      Require(!Files::Exists(store + ".damaged-1"), "nothing set aside" + at);
    }
    std::fprintf(stderr, "killed before each of %d changes\n", stops - 1);
    Require(stops > 20, "kills at every change of the launch");
  });
}

}  // namespace
}  // namespace ember
