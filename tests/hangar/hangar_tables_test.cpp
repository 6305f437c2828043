/*
 * Holds the shipped data tables to rules that the loader alone would not enforce, and checks that
 * malformed tables are refused. One test runs sample names through the stored filters, another
 * walks the whole unlock schedule with the item behind each entry, and the last builds broken
 * records and expects a ContentError. A change to a table can therefore fail here without any
 * change to the code.
 */
#include <set>

#include "arsenal/records/ship_data.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/locks/locked_item.h"
#include "hangar/profile/text_filter.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using HangarTables = EngineTest;

TEST_F(HangarTables, TheNameFiltersCleanWhatIsTyped) {
  const auto filters = ReadData<std::vector<TextFilter>>("tables/name_filters");
  // In "shshitit" taking out the inner word joins the rest into the same word, so removal has to
  // go on until nothing is left to find. The last sample ends in the first byte of a two-byte
  // UTF-8 character, which is dropped rather than passed on broken.
  const std::pair<std::string, std::string> cases[] = {{"Łucja O'Neil-7", "Łucja O'Neil-7"},
                                                       {"Юрий", "Юрий"},
                                                       {"  a   b...c", "a b.c"},
                                                       {"www.Ace.com", "Ace"},
                                                       {"<b>×Ace🚀", "bAce"},
                                                       {"xSH1Tx", "xx"},
                                                       {"shshitit", ""},
                                                       {"sh*it Ann", "Ann"},
                                                       {"A\xc3", "A"}};
  for (auto [text, expected] : cases) {
    // The filters form a chain: each works on the result of the one before, so their order in the
    // table matters. The pair is copied by the loop, which lets `text` be overwritten.
    for (const TextFilter& filter : filters) text = filter.Clean(text);
    EXPECT_EQ(text, expected);
  }
}

TEST_F(HangarTables, EveryItemIsScheduledAndPricedToTheTopWithoutCrystals) {
  std::set<int> announced;
  int items = 0;
  for (const lockedItem& lock : ReadData<std::vector<lockedItem>>("tables/locks/schedule")) {
    SCOPED_TRACE(lock.name);
    EXPECT_NE(lock.finishedLevel, 1) << "would never be announced";
    // Two entries that finish at the same level would compete for one announcement, so insert must
    // succeed each time. Entries named "gift" are exempt and do not even enter the set, because
    // the test stops at the name.
    EXPECT_TRUE(lock.name == "gift" || announced.insert(lock.finishedLevel).second) << "would hide another";
    // Entries without an item, such as a mere feature, end here, having passed the two level
    // checks.
    if (!lock.garageData) continue;
    ++items;
    const shipData& item = *lock.garageData;
    EXPECT_EQ(item.shipName, lock.name);
    // IDs count from 0 and messages from 1, so the item with ID 4 needs a message ending in 5.
    EXPECT_THAT(lock.actionMessage, testing::EndsWith(std::to_string(item.shipID + 1)));
    // The table has one row more than the highest level, since level 0 has a row too. Ships and
    // other equipment have different limits, and anything but a ship must have no fire rows at
    // all.
    EXPECT_EQ(item.powerUpdateCurrency.size(),
              (item.IsShip() ? garageSetup::kMaxShipPower : garageSetup::kMaxEquipmentLevel) + 1);
    EXPECT_EQ(item.fireUpdateCurrency.size(), item.IsShip() ? garageSetup::kMaxFireLevel + 1 : 0);
    for (const currency& step : item.powerUpdateCurrency) {
      // A step passes if it is free or paid in diamonds. Any other price is allowed just for
      // equipment, and then not in crystals; a ship's priced step must therefore be in diamonds.
      EXPECT_TRUE(step.price == 0 || step.diamond || !(step.crystal || item.IsShip()));
    }
    for (const fireLevel& step : item.fireUpdateCurrency) EXPECT_EQ(step.levelUpdateCrystal, 0);
  }
  // Pins the number of entries that carry an item, so a lost reference cannot slip by through the
  // `continue` above. It has to change along with the schedule.
  EXPECT_EQ(items, 30);
}

TEST_F(HangarTables, LocksAndColumnsThatDoNotFitAreContentErrors) {
  // The first record locks more fire levels than its item has; the second gives two columns of
  // unequal length, where the longer sets the length expected of the other.
  const std::pair<const char*, const char*> mistakes[] = {
      {"globalLockSystem: {closedButtons: {garageData: drones/drone0, fireUpdateFinishedLevel: [1]}}",
       "more fire locks"},
      {"shipData: {powerUpdateCurrency: {byColumns: {price: [1], coinPrice: [1, 2]}}}", "expected a list of 2"}};
  for (const auto& [yaml, problem] : mistakes) {
    // The lambda puts off the call, so the matcher can catch the exception and check both its type
    // and its text.
    EXPECT_THAT([&] { Make(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace ember
