/*
 * Checks how amounts of money are written out and how a first run fills the stored preferences.
 * The formatting tests are plain tables of input and text. The defaults test writes twice over the
 * same preferences, so its second half depends on what the first call stored.
 */
#include "menu/wallet.h"

#include "support/engine_test.h"

namespace ember {
namespace {

using WalletTest = EngineTest;

TEST_F(WalletTest, AmountsSetOffWholeThousandsWithDots) {
  // The minus sign does not count as a digit: -100 gets no dot, and -1500 gets one after the 1.
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {999, "999"},
                                               {1000, "1.000"},
                                               {12345, "12.345"},
                                               {123456, "123.456"},
                                               {1234567, "1.234.567"},
                                               {12345678, "12.345.678"},
                                               {-100, "-100"},
                                               {-1500, "-1.500"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(Wallet::FormatAmount(amount), text);
}

TEST_F(WalletTest, TheHeaderGroupsCoinsOnlyUpToSevenDigits) {
  const std::pair<int, const char*> cases[] = {
      {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {12345678, "12345678"}, {-100, "-100"}};
  for (const auto& [coins, text] : cases) EXPECT_EQ(Wallet::FormatHeaderCoins(coins), text);
}

TEST_F(WalletTest, FirstRunDefaultsFillOnlyGroupsThatAreMissing) {
  Wallet::WriteFirstRunDefaults(false);
  // Reading with -1 as the fallback tells a stored 0 from a key that was not written.
  for (const char* key : {"Coins", "diamond", "gem9", "Inventory_startShip9"})
    EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
  EXPECT_EQ(Prefs::GetInt("Inventory_Retarder"), 1);

  for (const char* key : {"Coins", "Inventory_startShip0", "Inventory_Bomb"}) Prefs::DeleteKey(key);
  Prefs::SetInt("Inventory_Shield", 0);
  Wallet::WriteFirstRunDefaults(true);
  // Coins and ship 0 stay away because other keys of their groups, such as diamond and ship 9, are
  // still stored. Inventory_Bomb is filled by itself, and the 0 in Inventory_Shield counts as
  // present.
  EXPECT_FALSE(Prefs::HasKey("Coins"));
  EXPECT_FALSE(Prefs::HasKey("Inventory_startShip0"));
  EXPECT_EQ(Prefs::GetInt("Inventory_Bomb"), 100);
  EXPECT_EQ(Prefs::GetInt("Inventory_Shield"), 0);
}

}  // namespace
}  // namespace ember
