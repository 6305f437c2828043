/*
 * Checks the bomb, shield and slow-motion boosters, both bought before a battle and picked up in
 * it. Outside survival a pickup works at once, whereas in survival it waits for its button.
 * Shields are counted through tagged markers, and slow motion is followed through the global time
 * scale and the seconds that the ship has left.
 */
#include "battle/player/boosters.h"

#include "arsenal/records/ship_data.h"
#include "battle/game_skills.h"
#include "battle/player/bomb_bullet.h"
#include "battle/player/press_button.h"
#include "enemies/move_enemy.h"
#include "support/ship_test.h"

namespace ember {
namespace {

class BoostersTest : public ShipTest {
 protected:
  static constexpr Vec2 kFinger{0.6F, 0.5F};

  /// The button makes markers in place of shields, so that they can be counted.
  static void MarkShields() {
    Object& marker = Object::Create("marker");
    marker.SetTag("madeShield");
    pressButton::instance->shields.assign(10, marker);
  }
  // The original marker carries the tag too, so one is taken off. MarkShields must have run
  // before, or the result is -1.
  static int ShieldsMade() { return CountWithTag("madeShield") - 1; }
};

TEST_F(BoostersTest, TheBoughtBombClearsTheSkyOnceAndAPickupBringsAnother) {
  Prefs::SetInt(booster::kBomb, 1);
  game->Start("Level1", GameState::AdventureScene);
  game->Run(0.1F);
  // The ship is hidden before the enemies gather, so that the score checked later is owed to the
  // bomb.
  Ship().hideActualShip();
  game->Run(5);
  const auto enemies = FindAllOfType<MoveEnemy>();
  ASSERT_GE(enemies.size(), 2U);
  Tap("bombIcon");
  EXPECT_EQ(FindAllOfType<bombBullet>().size(), 1U);
  game->Run(1.5F);
  EXPECT_GT(Manager().Score(), 0);
  EXPECT_FALSE(Driver::FindButton("bombIcon"));
  EXPECT_FALSE(FindOfType<bombBullet>());

  Take("bomb_booster");
  EXPECT_TRUE(FindOfType<bombBullet>());
}

TEST_F(BoostersTest, InSurvivalABoosterPickupWaitsOnItsButton) {
  Launch(GameState::EndlessScene);
  LevelManager::instance->isSurvivalBattle = true;
  MarkShields();
  EXPECT_FALSE(Driver::FindButton("shieldIcon"));
  Take("shield_booster");
  Take("bomb_booster");
  EXPECT_EQ(ShieldsMade(), 0);
  EXPECT_FALSE(FindOfType<bombBullet>());

  Tap("shieldIcon");
  Tap("bombIcon");
  EXPECT_EQ(ShieldsMade(), 1);
  EXPECT_TRUE(FindOfType<bombBullet>());
  EXPECT_FALSE(Driver::FindButton("shieldIcon"));
}

TEST_F(BoostersTest, AFittedShieldRechargesOnTimeWhateverTreasureIsTaken) {
  Launch();
  MarkShields();
  gameSkills::Instance->actual_Shield_Delay_Time = 2;
  Take("shield3");
  EXPECT_EQ(Player::CurrentShip->actualShield, 3);
  // The coin must not restart the recharge. One shield is made at once, still one is there after
  // 1.7 seconds, and the second follows by 2.1, just past the delay of 2.
  Take("coin");
  game->Run(1.7F);
  EXPECT_EQ(ShieldsMade(), 1);
  game->Run(0.4F);
  EXPECT_EQ(ShieldsMade(), 2);
}

TEST_F(BoostersTest, TheBoosterShieldLeavesTheRecordAfterItsTimeOrWithTheShip) {
  Launch();
  MarkShields();
  gameSkills::Instance->actual_Shield_ActiveTime = 2;
  Take("shield_booster");
  Take("coin");
  // The booster shield stands in the record as 0, and -1 means that no shield is fitted. The value
  // belongs to each ship's own record, so changing ships must clear the one left behind.
  EXPECT_EQ(Player::CurrentShip->actualShield, 0);
  game->Run(2);
  EXPECT_EQ(Player::CurrentShip->actualShield, -1);

  Take("shield_booster");
  Take("ship1");
  EXPECT_EQ(Ship().RecordOf(0)->actualShield, -1);
}

TEST_F(BoostersTest, SlowMotionRunsWhileTheFingerIsLiftedUntilItsRealSecondsAreSpent) {
  Prefs::SetInt(booster::kRetarder, 1);
  Launch();
  game->Tap(kFinger);
  EXPECT_FLOAT_EQ(Time::scale, 0.2F);
  game->Run(1);
  // One real second costs one of the 100, although game time runs at a fifth and would have cost
  // only 0.2.
  EXPECT_NEAR(Ship().curRetarderTime, 99, 0.1);
  game->Press(kFinger);
  game->Run(1);
  EXPECT_EQ(Time::scale, 1);
  const float left = Ship().curRetarderTime;
  game->Run(1);
  EXPECT_EQ(Ship().curRetarderTime, left);

  // With 3 seconds left, slow motion still holds after 2.9 and is spent by 3.1; another tap then
  // cannot bring it back.
  Ship().curRetarderTime = 3;
  game->Release(kFinger);
  game->Run(2.9F);
  EXPECT_FLOAT_EQ(Time::scale, 0.2F);
  game->Run(0.2F);
  EXPECT_FALSE(Driver::FindButton("_retardTimer"));
  game->Tap(kFinger);
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(BoostersTest, SlowMotionNeitherEndsAPauseNorOutlivesTheShip) {
  Prefs::SetInt(booster::kRetarder, 1);
  Launch();
  game->Tap(kFinger);
  game->Run(2);
  Tap("PlayScenes.PauseGame");
  game->Run(1);
  // Slow motion is active when the pause begins and must not write its own scale over the zero.
  EXPECT_EQ(Time::scale, 0);

  Tap("RESUME");
  game->Tap(kFinger);
  EXPECT_FLOAT_EQ(Time::scale, 0.2F);
  Ship().TakeHit();
  EXPECT_EQ(Time::scale, 1);
}

}  // namespace
}  // namespace ember
