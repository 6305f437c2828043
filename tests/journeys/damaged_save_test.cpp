#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/scene/faults.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "hangar/map/adventure_progress.h"
#include "monkey/dice.h"
#include "monkey/saves.h"
#include "monkey/way_home.h"
#include "platform/device.h"
#include "platform/files.h"
#include "support/road.h"

namespace ember {
namespace {

/// The taps from the home screen to each of the others.
const std::vector<std::vector<std::string>> kScreens = {
    {"/home/DownDoc/garage"},
    {"/home/DownDoc/shop"},
    {"/home/DownDoc/skills"},
    {"/home/content/left/daily"},
    {"/home/content/left/deal"},
    {"/home/content/right/wheel"},
    {"/home/content/right/versus"},
    {"/home/content/options"},
    {"/headerUI/Header/profile"},
    {"/home/DownDoc/modes", "/gameMenu/cards/boss"},
    {"/home/DownDoc/modes", "/gameMenu/cards/quickBattle"},
    {"/home/DownDoc/modes", "/gameMenu/cards/survival"},
};

/// The taps from the home screen into a battle of each of the other modes, which read keys of their own.
const std::vector<std::vector<std::string>> kOtherBattles = {
    {"/home/DownDoc/modes", "/gameMenu/cards/boss", "normal/start"},
    {"/home/DownDoc/modes", "/gameMenu/cards/survival", "TryStartGameForFree"},
    {"/home/DownDoc/modes", "/gameMenu/cards/quickBattle", "/start"},
    {"/home/DownDoc/modes", "/gameMenu/cards/endless"},
    {"/home/DownDoc/modes", "/gameMenu/cards/hazardZone"},
    {"/home/content/right/versus", "skirmish"},
};

class Damage : public Road {
 protected:
  void GoHome() {
    if (!FindWayHome(*game, 60)) throw std::runtime_error("No way home from " + Situation());
  }

  /// A screen that the save leaves locked shows its lock instead.
  void VisitEveryScreen() {
    for (const auto& taps : kScreens) {
      GoHome();
      for (const std::string& button : taps) {
        if (game->TapButton(button, 1)) game->Run(0.7F);
      }
    }
    GoHome();
  }

  /// Flies a while in each mode that the save leaves open, and answers in how many.
  size_t FlyTheOtherModes() {
    size_t flown = 0;
    for (const auto& taps : kOtherBattles) {
      GoHome();
      if (!std::ranges::all_of(taps, [this](const std::string& button) { return game->TapButton(button, 1); })) {
        continue;
      }
      flown += game->RunUntil([] { return Driver::ShipPosition().has_value(); }, 15) ? 1 : 0;
      game->SetPilot(true, true);
      game->Run(8);
      game->SetPilot(false);
    }
    GoHome();
    return flown;
  }

  void PlayALevel() {
    GoHome();
    Tap("ADVENTURE");
    AwaitMap();
    Tap("OnclickButtonLevel");
    Tap("OnClick_StartBeforePlay");
    game->SetPilot(true, true);
    ASSERT_TRUE(game->RunUntil([] { return Driver::ShipPosition().has_value(); }, 10)) << Situation();
    game->Run(10);
    game->SetPilot(false);
    if (!Driver::Shows("VICTORY")) WinAtOnce();
    GoHome();
  }
};

/// An index into `HostileValues`, and whether the keys that unlock the screens are spared.
class DamagedPreferences : public Damage, public testing::WithParamInterface<std::tuple<size_t, bool>> {};

TEST_P(DamagedPreferences, TheScreensOpenAndALevelCanBePlayed) {
  const auto [value, unlocked] = GetParam();
  if (unlocked) WriteAdvancedSave(adventure::kLevelCount - 1);
  int spoilt = 0;
  SpoilKeysAsTheyAreRead([&, value = value, unlocked = unlocked](std::string_view key) -> std::optional<PrefValue> {
    if (unlocked && (key == "LevelCompleted" || key == "playerStars")) return std::nullopt;
    ++spoilt;
    return HostileValues()[value];
  });
  game->Start();
  VisitEveryScreen();
  PlayALevel();
  FlyTheOtherModes();
  EXPECT_GT(spoilt, 150);
  Reopen();
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedPreferences,
                         testing::Combine(testing::Range<size_t>(0, HostileValues().size()), testing::Bool()));

enum class Harm { Emptied, Halved, Garbage, Speckled };

std::string Harmed(std::string bytes, Harm harm, Dice& dice) {
  constexpr int kSpeckleDistance = 97;
  if (harm == Harm::Emptied) return "";
  if (harm == Harm::Halved) return bytes.substr(0, bytes.size() / 2);
  for (char& byte : bytes) {
    if (harm == Harm::Garbage || dice.OneIn(kSpeckleDistance)) byte = static_cast<char>(dice.Below(256));
  }
  return bytes;
}

class DamagedFiles : public Damage, public testing::WithParamInterface<Harm> {
 protected:
  /// What the folder holds when a game is killed, and the files that only other settings or modes would have left.
  std::map<std::string, std::string> FilesOfAGameInProgress() {
    std::map<std::string, std::string> files{{"remote_values.json", R"({"coinReward": "25", "dropRate": 40})"},
                                             {"apilog.txt", "Login requested\nLogin successful\n"},
                                             {"PvpStatistics.dat", std::string(64, '\x01')},
                                             {"device_id", "0123456789abcdef"}};
    WriteAdvancedSave(20);
    Reopen();
    game->Start();
    GoHome();
    game->SetFocus(false);
    for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
      files[entry.path().filename()] = Files::Read(entry.path()).value();
    }
    game.reset();
    return files;
  }

  void StartWith(const std::map<std::string, std::string>& files) {
    game.reset();
    EXPECT_THAT(Faults::All(), testing::IsEmpty());
    std::filesystem::remove_all(options.dataFolder);
    for (const auto& [name, bytes] : files) Files::Replace(options.dataFolder + "/" + name, bytes);
    game = std::make_unique<Driver>(options);
    game->Start();
  }
};

TEST_P(DamagedFiles, OneAloneCostsNoProgressAndAllTogetherStopNoPlay) {
  Dice dice(1);
  const std::map<std::string, std::string> sound = FilesOfAGameInProgress();
  ASSERT_TRUE(sound.contains("prefs.db-wal"));
  std::map<std::string, std::string> allHarmed;
  for (const auto& [name, bytes] : sound) {
    SCOPED_TRACE(name);
    std::map<std::string, std::string> files = sound;
    files[name] = allHarmed[name] = Harmed(bytes, GetParam(), dice);
    StartWith(files);
    GoHome();
    EXPECT_EQ(adventure::Completed(), 20);
    EXPECT_EQ(FlyTheOtherModes(), kOtherBattles.size()) << Situation();
  }
  StartWith(allHarmed);
  VisitEveryScreen();
  PlayALevel();
  FlyTheOtherModes();
  const int completed = adventure::Completed();
  Reopen();
  EXPECT_EQ(adventure::Completed(), completed);
  EXPECT_GT(completed, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFiles,
                         testing::Values(Harm::Emptied, Harm::Halved, Harm::Garbage, Harm::Speckled));

/// A count as an older version, a damaged disk or a doctored file may have left it, in SQL.
struct StoredCount {
  const char* key;
  const char* sql;
  int reads;
};

/// Each save is read by a launch of its own. The header shows the first two counts.
struct DamagedWallet {
  std::vector<StoredCount> counts;
  const char* coinsShown;
  const char* diamondsShown;
};

const DamagedWallet kDamagedWallets[] = {
    {{{"Coins", "9223372036854775807", INT_MAX},
      {"diamond", "2147483648", INT_MAX},
      {"gem0", "4294967301", INT_MAX},
      {"Inventory_Bomb", "-9223372036854775808", 0},
      {"Inventory_startShip1", "-3", 0},
      // Every battle on start ship 0 takes one from its stock, however low.
      {"Inventory_startShip0", "-3", -3}},
     "2147483647",
     "2147483647"},
    {{{"Coins", "'1400'", 1400},
      {"diamond", "1400.7", 1400},
      {"droneCard", "'plenty'", 0},
      {"goldLootBox", "'-5'", 0},
      {"Inventory_Shield", "-1e300", 0}},
     "1.400",
     "1400"},
    {{{"Coins", "-250", 0}, {"diamond", "-2147483649", 0}}, "0", "0"},
};

TEST_F(Damage, CountsReadAsWholeAmountsAndNeverBelowZero) {
  for (const DamagedWallet& wallet : kDamagedWallets) {
    SCOPED_TRACE(wallet.coinsShown);
    // A save of a player who has been here before, which the first-run defaults leave alone.
    Prefs::SetInt("crystals", 0);
    for (const StoredCount& count : wallet.counts) Prefs::SetInt(count.key, 0);
    game.reset();
    // Both files as an older version left them, which kept no checksums that such a change would break.
    for (const char* name : {"/prefs.db", "/prefs.good.db"}) {
      sqlite3* file = nullptr;
      ASSERT_EQ(sqlite3_open((options.dataFolder + name).c_str(), &file), SQLITE_OK);
      std::string sql = "ALTER TABLE prefs DROP COLUMN checksum; DROP TABLE commits;";
      for (const StoredCount& count : wallet.counts) {
        sql += fmt::format("UPDATE prefs SET value = {} WHERE key = '{}';", count.sql, count.key);
      }
      EXPECT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
      sqlite3_close(file);
    }

    Reopen();
    ReachHome();
    EXPECT_EQ(FindOn<Text>("/headerUI/Header/coins/label")->text, wallet.coinsShown);
    EXPECT_EQ(FindOn<Text>("/headerUI/Header/diamonds/label")->text, wallet.diamondsShown);
    EXPECT_THAT(AuditScreen(), testing::IsEmpty());
    for (const StoredCount& count : wallet.counts) {
      EXPECT_EQ(Prefs::GetInt(count.key), count.reads) << count.key << " = " << count.sql;
      // A grant adds to what was shown, so the next save keeps the amount.
      EXPECT_EQ(Prefs::AddInt(count.key, 1), count.reads == INT_MAX ? INT_MAX : count.reads + 1) << count.key;
    }
    Reopen();
  }
}

TEST_F(Damage, ASaveBeyondRepairIsAnnouncedWithWhereItsFilesWent) {
  game.reset();
  const std::string store = options.dataFolder + "/prefs.db";
  const std::string copy = options.dataFolder + "/prefs.good.db";
  Files::Replace(store, "garbage");
  Files::Replace(copy, "rubbish");
  game = std::make_unique<Driver>(options);
  game->Start();
  AwaitText("could not be read");
  EXPECT_TRUE(Driver::Shows(store + ".damaged-1")) << Situation();
  EXPECT_TRUE(Driver::Shows(copy + ".damaged-1")) << Situation();
  EXPECT_EQ(Files::Read(store + ".damaged-1"), "garbage");
  EXPECT_EQ(Files::Read(copy + ".damaged-1"), "rubbish");
  // A game that ends with the window up tells it again.
  Reopen();
  game->Start();
  AwaitText("could not be read");
  EXPECT_TRUE(Driver::Shows(store + ".damaged-1")) << Situation();
  EXPECT_TRUE(Driver::Shows(copy + ".damaged-1")) << Situation();
  Tap("OK");
  AwaitText("What shall we call you");
  Reopen();
  game->Start();
  AwaitText("What shall we call you");
  EXPECT_FALSE(Driver::Shows("could not be read"));
}

/// Damage that a failing disk does to a file that was whole when the game stopped.
enum class Ruin { Zeroed, Truncated };

void RuinFile(const std::string& file, Ruin ruin) {
  const auto size = std::filesystem::file_size(file);
  if (ruin == Ruin::Truncated) return std::filesystem::resize_file(file, size / 2);
  std::ofstream(file, std::ios::binary | std::ios::in) << std::string(size, '\0');
}

/// How the game last stopped before its save was ruined.
enum class Stop { Quit, FocusLostThenKilled };

class Restoring : public Damage {
 protected:
  std::string Store() const { return options.dataFolder + "/prefs.db"; }
  std::string Copy() const { return options.dataFolder + "/prefs.good.db"; }

  /// Wins the first level, which pays coins and opens the second.
  void MakeProgress() {
    EnterLevel(1);
    WinAtOnce();
    GoHome();
    ASSERT_EQ(adventure::Completed(), 1);
  }

  /// Ends the game with this copy of the save in place, as a kill just after it was taken would leave it.
  void KillWith(const std::string& copy) {
    game.reset();
    Files::Replace(Copy(), copy);
  }

  void RelaunchWithTheSave(Ruin ruin) {
    game.reset();
    RuinFile(Store(), ruin);
    game = std::make_unique<Driver>(options);
    game->Start();
  }
};

class RestoredSave : public Restoring, public testing::WithParamInterface<std::tuple<Stop, Ruin>> {};

TEST_P(RestoredSave, DamageAfterACleanStopLosesNothingAndIsAnnouncedOnce) {
  const auto [stop, ruin] = GetParam();
  ReachHome();
  MakeProgress();
  const int coins = Prefs::GetInt("Coins");
  if (stop == Stop::FocusLostThenKilled) {
    game->SetFocus(false);
    KillWith(Files::Read(Copy()).value());
  }
  RelaunchWithTheSave(ruin);
  AwaitText("was restored");
  EXPECT_TRUE(Driver::Shows(Store() + ".damaged-1")) << Situation();
  EXPECT_EQ(adventure::Completed(), 1);
  EXPECT_EQ(Prefs::GetInt("Coins"), coins);
  EXPECT_TRUE(Files::Exists(Store() + ".damaged-1"));
  Tap("OK");
  EXPECT_FALSE(Driver::Shows("was restored"));
  // The menu scene is loaded anew on the way back from the map.
  Tap("ADVENTURE");
  AwaitMap();
  GoHome();
  EXPECT_FALSE(Driver::Shows("was restored")) << Situation();
  Reopen();
  ReachHome();
  EXPECT_FALSE(Driver::Shows("was restored")) << Situation();
  EXPECT_EQ(adventure::Completed(), 1);
}

TEST_F(Restoring, AfterACrashTheOlderCopyIsRestoredAndTheNoticeSaysSinceWhenProgressIsLost) {
  // A launch with a save, which copies it.
  Reopen();
  ReachHome();
  const int coins = Prefs::GetInt("Coins");
  const std::string launchCopy = Files::Read(Copy()).value();
  MakeProgress();
  ASSERT_NE(Prefs::GetInt("Coins"), coins);
  KillWith(launchCopy);
  // Taken at launch, on 4 March 2025 at 9:30 by the player's clock.
  std::tm taken{.tm_min = 30, .tm_hour = 9, .tm_mday = 4, .tm_mon = 2, .tm_year = 125, .tm_isdst = -1};
  const std::time_t at = std::mktime(&taken);
  const timespec times[2] = {{.tv_sec = at}, {.tv_sec = at}};
  ASSERT_EQ(utimensat(AT_FDCWD, Copy().c_str(), times, 0), 0);
  RelaunchWithTheSave(Ruin::Zeroed);
  AwaitText("was restored");
  EXPECT_TRUE(Driver::Shows("its copy of 2025-03-04 09:30 was restored. Progress made since then is lost."))
      << Situation();
  EXPECT_TRUE(Driver::Shows(Store() + ".damaged-1")) << Situation();
  EXPECT_EQ(adventure::Completed(), 0);
  EXPECT_EQ(Prefs::GetInt("Coins"), coins);
}

INSTANTIATE_TEST_SUITE_P(Damages, RestoredSave,
                         testing::Combine(testing::Values(Stop::Quit, Stop::FocusLostThenKilled),
                                          testing::Values(Ruin::Zeroed, Ruin::Truncated)));

TEST_F(Damage, ALevelThatFailsToLoadLeadsHome) {
  ReachMap();
  OpenLevel(1);
  Content::AddFile("scenes/battle/adventure", "children: {broken: {NoSuchComponent: {}}}");
  Tap("OnClick_StartBeforePlay");
  AwaitScene("Main");
  EXPECT_THAT(Faults::All(), testing::SizeIs(1));
  Faults::Clear();
  game->Run(1.5F);
  EXPECT_TRUE(IsAtHome()) << Situation();
}

}  // namespace
}  // namespace ember
