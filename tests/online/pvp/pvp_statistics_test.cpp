/*
 * Checks the record of past matches: how results move the difficulties, and how the record
 * survives being saved, damaged or blocked. Reload plays a new start of the game by clearing the
 * per-run state and loading again. Whole records are compared by their serialized bytes.
 */
#include "online/pvp/pvp_statistics.h"

#include <cmath>
#include <filesystem>

#include "engine/scene/per_run.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class PvpStatisticsTest : public EngineTest {
 protected:
  static PvpStatistics& Reload() {
    PerRunBase::ResetAll();
    PvpStatistics::Initialize();
    return *PvpStatistics::Instance();
  }

  static std::string BytesOf(const PvpStatistics& record) {
    BinarySerializer::Writer writer;
    record.Write(writer);
    return writer.bytes;
  }
};

TEST_F(PvpStatisticsTest, ResultsMoveTheDifficulties) {
  const struct {
    std::string results;
    int speed, lifeDrop;
    // The rate fits the last ten games, with each game not yet played counting as half a win:
    // three losses give 3.5 / 10.
    float rate;
  } rows[] = {{"", 10, 10, 0.5F},       {"W", 11, 11, 0.55F},   {"WL", 11, 10, 0.5F},
              {"LLL", 7, 7, 0.35F},     {"WLLW", 10, 10, 0.5F}, {"WWWWWWWWWWWWLLL", 18, 17, 0.7F},
              {"LLLLLLLLLLLL", 0, 0, 0}};
  for (const auto& row : rows) {
    PvpStatistics record;
    // lifeDropDifficulty moves with each result, while speedDifficulty moves on the first one and
    // then only when a result repeats the one before. WLLW takes speed through 11, 11, 10, 10 and
    // life drop through 11, 10, 9, 10. Both stay within 0 and 20.
    for (const char result : row.results) record.AddGameResult(result == 'W', PvpResultID::Finish);
    EXPECT_EQ(std::pair(record.speedDifficulty, record.lifeDropDifficulty), std::pair(row.speed, row.lifeDrop))
        << row.results;
    EXPECT_FLOAT_EQ(record.VictoryRate(), row.rate) << row.results;
  }
}

TEST_F(PvpStatisticsTest, TheFileKeepsEverythingButDifficultiesOutOfRange) {
  PvpStatistics& record = Reload();
  EXPECT_TRUE(PvpStatistics::FileExists());
  record.AddGameResult(true, PvpResultID::BestRun);
  record.GetWaveData("vee").UpdateTime(10);
  record.GetWaveData("vee").UpdateTime(20);
  record.speedDifficulty = 25;
  record.lifeDropDifficulty = -4;
  record.Save();

  PvpStatistics& read = Reload();
  // Out-of-range difficulties are brought to the nearest limit, and the rest of the record is
  // kept.
  EXPECT_EQ(std::pair(read.speedDifficulty, read.lifeDropDifficulty), std::pair(20, 0));
  EXPECT_EQ(read.GetWaveData("vee").averageTime, 15);
  EXPECT_FALSE(read.GetWaveData("Vee").HasTime());
  EXPECT_EQ(read.games.at(0).resultID, PvpResultID::BestRun);
}

TEST_F(PvpStatisticsTest, AnUnreadableFileGivesTheDefaults) {
  PvpStatistics record;
  record.AddGameResult(true, PvpResultID::Finish);
  record.GetWaveData("vee").UpdateTime(10);
  const std::string good = BytesOf(record);
  std::string hugeCount = good;
  // The count of waves begins eight bytes before the name. It now claims 2147483647 entries where
  // one follows.
  hugeCount.replace(good.find("vee") - 8, 4, "\xff\xff\xff\x7f");
  // Set after the good bytes were taken, so only the later BytesOf(record) carries the NaN.
  record.waves[0].averageTime = NAN;

  for (const std::string& bytes :
       {std::string(), good.substr(0, good.size() - 1), hugeCount, BytesOf(record), std::string(2 << 20, 'x')}) {
    Files::Replace(PvpStatistics::FilePath(), bytes);
    EXPECT_EQ(BytesOf(Reload()), BytesOf({}));
  }
}

TEST_F(PvpStatisticsTest, WhatIsNoFileAtTheNameIsLeftByTheSerializerAndSetAsideByTheGame) {
  const std::string path = PvpStatistics::FilePath();
  ASSERT_TRUE(std::filesystem::create_directories(path + "/inside"));
  // The serializer throws and leaves the directory alone. Loading through the game renames it,
  // contents included, and writes a default record in its place.
  EXPECT_THROW(BinarySerializer::Deserialize<PvpStatistics>(path), ForeignFile);
  EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));

  EXPECT_EQ(BytesOf(Reload()), BytesOf({}));
  EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged-1/inside"));
  EXPECT_EQ(Files::Read(path), BytesOf({}));
}

}  // namespace
}  // namespace ember
