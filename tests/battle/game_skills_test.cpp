/*
 * Checks how gameSkills turns stored upgrade indices and remote multipliers into the values used
 * in battle. Both sources are read when the object is made, so Prefs or the server's answer must
 * be in place first.
 */
#include "battle/game_skills.h"

#include "platform/prefs.h"
#include "support/online_test.h"

namespace ember {
namespace {

using GameSkillsTest = OnlineTest;

TEST_F(GameSkillsTest, StoredLevelsPickTheStepsAndAreKeptWithinTheTables) {
  Prefs::SetInt("shield_ActiveTime_Index", 2);
  Prefs::SetInt("playerDamage_Index", 500);
  Prefs::SetInt("bossBulletSpeed_Index", 1);
  Prefs::SetInt("superTime_Index", -3);
  const gameSkills& skills = Make(R"(
gameSkills:
  shield_ActiveTime: &steps [0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110]
  Shield_Delay_Time: *steps
  playerDamage: *steps
  superTime: *steps
  bossBulletSpeed: *steps
  defaultPlayerDamage: 2
  defaultBossBulletSpeed: 2
)")
                                 .Get<gameSkills>();

  EXPECT_FLOAT_EQ(skills.actual_Shield_ActiveTime, 32);
  EXPECT_FLOAT_EQ(skills.actual_Shield_Delay_Time, 36);
  // Index 500 is held at the last entry, whose 110 percent adds 1.1 to the default 2. For boss
  // bullets the 10 percent is taken off instead, giving 1.9, and index -3 counts as 0.
  EXPECT_FLOAT_EQ(skills.actualPlayerDamage, 3.1F);
  EXPECT_FLOAT_EQ(skills.actualBossBulletSpeed, 1.9F);
  EXPECT_FLOAT_EQ(skills.actualSuperTime, 6);
}

TEST_F(GameSkillsTest, TheRemoteDifficultyDividesWhatHelpsAndMultipliesWhatHurts) {
  device.settings.remoteConfig = server.Url() + "/values";
  server.Answer("GET /values", {R"({"Game_difficulty_multiplier": 200, "Enemy_speed_multiplier": 150})"});
  const Ref<Object> first = Make("gameSkills: {}");
  // Lets the answer arrive before the second object is made, which also takes the first one's
  // place.
  Settle();
  const gameSkills& skills = Make("gameSkills: {}").Get<gameSkills>();
  Step();

  EXPECT_FALSE(first);
  EXPECT_FLOAT_EQ(skills.actualPlayerDamage, 0.5F);
  EXPECT_FLOAT_EQ(skills.actualBossShotDelay, 0.5F);
  EXPECT_FLOAT_EQ(skills.actualBossBulletSpeed, 2);
  EXPECT_FLOAT_EQ(skills.actualEnemyBulletRateMultiplier, 2);
  // The two remote values multiply: 150 percent of 200 percent is 3.
  EXPECT_FLOAT_EQ(skills.actualEnemySpeedMultiplier, 3);
  EXPECT_FLOAT_EQ(skills.actualDroneLife, 6);
}

}  // namespace
}  // namespace ember
