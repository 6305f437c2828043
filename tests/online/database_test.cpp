/*
 * Checks the table of tuning values: built-in defaults serve at once, and a fetch from the remote
 * address replaces them. Values are read through static calls on one shared instance, so a test
 * creates it first and lets requests finish with Settle.
 */
#include "online/database.h"

#include "platform/services/json_remote_values.h"
#include "support/online_test.h"

namespace ember {
namespace {

using DatabaseTest = OnlineTest;

TEST_F(DatabaseTest, DefaultsServeAtOnceAndNobodyIsAskedWithoutAnAddress) {
  Database::CreateInstance();
  EXPECT_TRUE(*Database::Initialized);
  EXPECT_EQ(Database::GetInt("Adv_base_reward"), 1500);
  EXPECT_EQ(Database::GetPercentage("Super_time_Multiplier"), 1);
  Database::CreateInstance();
  Settle();
  EXPECT_EQ(FindAllOfType<Database>().size(), 1);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(DatabaseTest, RemoteValuesReplaceDefaultsAndOutlastAFailedFetchAndARestart) {
  device.settings.remoteConfig = server.Url() + "/values";
  // The text "2000" counts as a number, and 4294967346, which is 2^32 + 50, is read as 50. The
  // fraction 1.5 and the empty text give way to the default of 100.
  server.Answer("GET /values", {R"({"Adv_base_reward": "2000", "Adv_increase_reward": 4294967346,
      "Enemy_speed_multiplier": -150, "Player_damage_multiplier": 1.5, "Super_time_Multiplier": ""})"});
  Make("Database: {}");
  Settle();
  EXPECT_EQ(Database::GetInt("Adv_increase_reward"), 50);
  EXPECT_EQ(Database::GetPercentage("Enemy_speed_multiplier"), -1.5f);
  EXPECT_EQ(Database::GetInt("Player_damage_multiplier"), 100);
  EXPECT_EQ(Database::GetInt("Super_time_Multiplier"), 100);

  server.Answer("GET /values", {"garbage"});
  for (const bool focused : {true, false, true}) Database::Instance->OnFocus(focused);
  Settle();
  // One request at the start and one for the three focus changes together.
  EXPECT_EQ(server.Requests().size(), 2);
  EXPECT_EQ(Database::GetInt("Adv_base_reward"), 2000);
  // A new reader on the same device sees the value, so it was stored and would be there after a
  // restart.
  EXPECT_EQ(JsonRemoteValues(device).All().at("Adv_base_reward"), "2000");
}

}  // namespace
}  // namespace ember
