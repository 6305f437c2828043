/*
 * Reads the campaign's level, sector and wave content and checks that it hangs together as a
 * whole. The fixture turns a level number and a tier into a list of wave names, and a wave name
 * into the kinds of enemy found in its file. The tests then compare these lists across levels,
 * tiers and sectors, and against the map's own table. No battle is played.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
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

  // Rows keep counting across sectors while the files split them by eight: level 8 is the row
  // Level9 in levels/sector02.
  static const Node& Row(int level) {
    return Sector(level / kLevelsInSector).At("rows").At(fmt::format("Level{}", level + 1));
  }

  static Waves WavesOf(int level, std::string_view tier) {
    Waves waves;
    for (const Node& wave : Row(level).At(tier).Items()) waves.push_back(wave.Text());
    return waves;
  }

  static bool IsBoss(const std::string& wave) { return wave.starts_with("bosses/"); }

  // Walks down through lists and maps and collects the texts that start with "enemies/", whatever
  // key they stand under. Keys themselves are not looked at, and the set drops repeats.
  static void AddKinds(const Node& node, std::set<std::string>& kinds) {
    if (node.IsScalar() && node.Text().starts_with("enemies/")) kinds.insert(node.Text());
    if (node.IsList()) {
      for (const Node& item : node.Items()) AddKinds(item, kinds);
    }
    if (node.IsMap()) {
      for (const Node::Entry& entry : node.Entries()) AddKinds(entry.value, kinds);
    }
  }

  /// The kinds of enemy that a wave brings.
  static std::set<std::string> KindsOf(const std::string& wave) {
    std::set<std::string> kinds;
    // A boss wave gives an empty set, and its file is not read.
    if (!IsBoss(wave)) AddKinds(Content::File("waves/" + wave), kinds);
    return kinds;
  }

  /// The kinds of the squads that a wave brings in first: those that set out within two seconds of the first.
  static std::set<std::string> LeadersOf(const std::string& wave) {
    constexpr float kAtOnce = 2;
    std::vector<std::pair<float, const Node*>> squads;
    for (const Node::Entry& child : Content::File("waves/" + wave).At("children").Entries()) {
      const Node* spawner = child.value.Find("SpawnChicken");
      const Node* begin = spawner ? spawner->Find("timeBeginWaves") : nullptr;
      // A child without a spawner, or whose spawner names no begin time, counts as setting out at
      // 0.
      squads.emplace_back(begin ? begin->Float() : 0, &child.value);
    }
    std::set<std::string> kinds;
    // The smallest of an empty list is undefined, so this return has to come before it is asked
    // for.
    if (squads.empty()) return kinds;
    // Pairs compare by time first, so this is the earliest start. With starts at 1, 2.5 and 4 the
    // limit is 3, and the first two squads lead.
    const float first = std::ranges::min(squads).first;
    for (const auto& [begin, squad] : squads) {
      if (begin <= first + kAtOnce) AddKinds(*squad, kinds);
    }
    return kinds;
  }
};

TEST_F(Campaign, EveryLevelTierHasAWaveListOfItsOwn) {
  // Sets are compared, not lists, so two tiers that bring the same waves in another order still
  // count as the same.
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
  // The loop below indexes the table by sector, so a wrong size has to end the test here.
  ASSERT_EQ(map.Items().size(), kSectors);
  for (int level = 0; level < adventure::kLevelCount; ++level) {
    const int sector = level / kLevelsInSector;
    const Node& onMap = map.Items()[sector];
    EXPECT_EQ(Sector(sector).At("with").At("subtitle").Text(), onMap.At("title").Text());
    EXPECT_EQ(Sector(sector).At("with").At("backdrop").Text(), fmt::format("sector{:02}", sector + 1));
    for (const char* tier : kTiers) {
      SCOPED_TRACE(fmt::format("level {} {}", level + 1, tier));
      const Waves waves = WavesOf(level, tier);
      // Levels count from 0, so the last of the first sector is level 7: 8 % 8 is 0.
      const bool isLast = (level + 1) % kLevelsInSector == 0;
      EXPECT_EQ(std::ranges::count_if(waves, IsBoss), isLast ? 1 : 0);
      // Both sides are truth values: the boss must close the sector's last level and must not
      // close another. With the count above, it comes once, at the end.
      EXPECT_EQ(waves.back() == "bosses/" + onMap.At("boss").Text(), isLast);
    }
  }
}

TEST_F(Campaign, EverySectorBringsNewWavesUntilNormalHasShownThemAll) {
  std::set<std::string> seen;
  for (int sector = 0; sector < kSectors; ++sector) {
    const size_t before = seen.size();
    for (int stop = 0; stop < kLevelsInSector; ++stop) {
      // The names get the "waves/" prefix here to match those that the folder listing below
      // returns.
      for (const std::string& wave : WavesOf(sector * kLevelsInSector + stop, "normal")) seen.insert("waves/" + wave);
    }
    EXPECT_GE(seen.size() - before, 5U) << "sector " << sector + 1 << " needs four new waves beside its boss";
  }
  for (const char* folder : {"waves", "waves/bosses"}) {
    for (const std::string& wave : Content::List(folder, false)) EXPECT_TRUE(seen.contains(wave)) << wave;
  }
}

// A kind belongs to the sector in which Normal first shows it. The first wave of every level tier leads with one of its
// sector's kinds, or, in a sector that brings in none, with one of those that came after the first two sectors.
TEST_F(Campaign, EveryLevelOpensWithWhatItsSectorBringsIn) {
  constexpr int kFirstOfTheLaterKinds = 2;
  std::map<std::string, int> home;
  for (int level = 0; level < adventure::kLevelCount; ++level) {
    for (const std::string& wave : WavesOf(level, "normal")) {
      // A kind that is already in the map keeps its entry, so walking the levels in order leaves
      // it with the earliest sector.
      for (const std::string& kind : KindsOf(wave)) home.emplace(kind, level / kLevelsInSector);
    }
  }
  for (int sector = 1; sector < kSectors; ++sector) {
    const bool bringsKinds = std::ranges::any_of(home, [&](const auto& entry) { return entry.second == sector; });
    const auto isNew = [&](const std::string& kind) {
      const auto found = home.find(kind);
      // A kind that Normal never shows gets -1, which matches no sector checked here and is below
      // the later kinds.
      const int from = found == home.end() ? -1 : found->second;
      // In a sector without kinds of its own, a kind from sector 2 or above will do, even one
      // whose home is a sector still to come.
      return bringsKinds ? from == sector : from >= kFirstOfTheLaterKinds;
    };
    for (int stop = 0; stop < kLevelsInSector; ++stop) {
      const int level = sector * kLevelsInSector + stop;
      for (const char* tier : kTiers) {
        const std::string opening = WavesOf(level, tier).front();
        EXPECT_TRUE(std::ranges::any_of(LeadersOf(opening), isNew))
            << "level " << level + 1 << " " << tier << ": " << opening;
      }
    }
  }
  // A missing kind makes this lookup throw, so the test also fails if Normal never brings it.
  EXPECT_EQ(home.at("enemies/gnat"), 0);
}

}  // namespace
}  // namespace ember
