#include <gmock/gmock.h>

#include <set>

#include "hangar/map/adventure_progress.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Waves = std::vector<std::string>;

constexpr int kLevelsInSector = 8;
constexpr int kSectors = adventure::kLevelCount / kLevelsInSector;
constexpr std::array kTiers{"normal", "hard", "insane"};

class Campaign : public EngineTest {
 protected:
  // Levels and sectors count from 0.
  static const Node& Sector(int sector) { return Content::File(fmt::format("levels/sector{:02}", sector + 1)); }

  static const Node& Row(int level) {
    return Sector(level / kLevelsInSector).At("rows").At(fmt::format("Level{}", level + 1));
  }

  static Waves WavesOf(int level, std::string_view tier) {
    Waves waves;
    for (const Node& wave : Row(level).At(tier).Items()) waves.push_back(wave.Text());
    return waves;
  }

  static bool IsBoss(const std::string& wave) { return wave.starts_with("bosses/"); }
};

TEST_F(Campaign, EveryLevelTierHasAWaveListOfItsOwn) {
  std::set<std::set<std::string>> lists;
  for (int level = 0; level < adventure::kLevelCount; ++level) {
    EXPECT_EQ(Row(level).At("number").Int(), level + 1);
    for (const char* tier : kTiers) {
      SCOPED_TRACE(fmt::format("level {} {}", level + 1, tier));
      const Waves waves = WavesOf(level, tier);
      const std::set<std::string> distinct(waves.begin(), waves.end());
      EXPECT_THAT(waves.size(), testing::AllOf(testing::Ge(3), testing::Le(7)));
      EXPECT_EQ(distinct.size(), waves.size()) << "a wave comes twice";
      EXPECT_TRUE(lists.insert(distinct).second) << "another level tier has the same waves";
    }
  }
}

TEST_F(Campaign, ASectorIsAsTheMapShowsItAndEndsInItsBoss) {
  const Node map = Content::Data("tables/sectors");
  ASSERT_EQ(map.Items().size(), kSectors);
  for (int level = 0; level < adventure::kLevelCount; ++level) {
    const int sector = level / kLevelsInSector;
    const Node& onMap = map.Items()[sector];
    EXPECT_EQ(Sector(sector).At("with").At("subtitle").Text(), onMap.At("title").Text());
    EXPECT_EQ(Sector(sector).At("with").At("backdrop").Text(), fmt::format("sector{:02}", sector + 1));
    for (const char* tier : kTiers) {
      SCOPED_TRACE(fmt::format("level {} {}", level + 1, tier));
      const Waves waves = WavesOf(level, tier);
      const bool isLast = (level + 1) % kLevelsInSector == 0;
      EXPECT_EQ(std::ranges::count_if(waves, IsBoss), isLast ? 1 : 0);
      EXPECT_EQ(waves.back() == "bosses/" + onMap.At("boss").Text(), isLast);
    }
  }
}

TEST_F(Campaign, EverySectorBringsNewWavesUntilNormalHasShownThemAll) {
  std::set<std::string> seen;
  for (int sector = 0; sector < kSectors; ++sector) {
    const size_t before = seen.size();
    for (int stop = 0; stop < kLevelsInSector; ++stop) {
      for (const std::string& wave : WavesOf(sector * kLevelsInSector + stop, "normal")) seen.insert("waves/" + wave);
    }
    EXPECT_GE(seen.size() - before, 5U) << "sector " << sector + 1 << " needs four new waves beside its boss";
  }
  for (const char* folder : {"waves", "waves/bosses"}) {
    for (const std::string& wave : Content::List(folder, false)) EXPECT_TRUE(seen.contains(wave)) << wave;
  }
}

}  // namespace
}  // namespace ember
