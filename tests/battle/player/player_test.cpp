/*
 * Covers the ship itself: steering, the choices it uses up at launch, fire levels, protection and
 * the loss of lives. Positions are read through the driver as fractions of the screen, and no
 * position means that no ship is flying. Timed effects are checked shortly before and shortly
 * after their end.
 */
#include "arsenal/records/ship_data.h"
#include "battle/game_skills.h"
#include "battle/player/boosters.h"
#include "engine/physics/collider.h"
#include "support/ship_test.h"

namespace ember {
namespace {

using PlayerTest = ShipTest;
using Result = ShipHit::Result;

void ExpectShipAt(Vec2 place) {
  EXPECT_NEAR(Driver::ShipPosition().value().x, place.x, 0.005);
  EXPECT_NEAR(Driver::ShipPosition().value().y, place.y, 0.005);
}

TEST_F(PlayerTest, FollowsADragFromAnywhereAndStaysInItsBox) {
  Launch();
  const Vec2 start = *Driver::ShipPosition();
  game->Swipe({0.7F, 0.85F}, {0.5F, 0.8F});
  // The ship moves by the length of the drag, not to the finger: from 0.7, 0.85 to 0.5, 0.8 is a
  // shift of -0.2, -0.05.
  ExpectShipAt(start + Vec2{-0.2F, -0.05F});

  // A drag on the ship itself shifts it within its group, which the next drag must allow for.
  game->Swipe(*Driver::ShipPosition(), {0.8F, 0.6F});
  ExpectShipAt({0.8F, 0.6F});
  // This drag of 0.7 each way would carry the ship to 1.5, 1.3, so it stops at the upper corner of
  // its box, 0.9, 0.9. The next one tests the lower corner.
  game->Swipe({0.3F, 0.1F}, {1, 0.8F});
  ExpectShipAt({0.9F, 0.9F});
  game->Swipe({0.95F, 0.88F}, {0, 0});
  ExpectShipAt({0.1F, 0.07F});

  Manager().gameOver = true;
  game->Swipe({0.5F, 0.5F}, {0.8F, 0.8F});
  ExpectShipAt({0.1F, 0.07F});
}

TEST_F(PlayerTest, ConsumesWhatWasChosenBeforeTheBattle) {
  Prefs::SetInt("Invedntory_selectedShip", 4);
  Prefs::SetInt("Inventory_startShip4", 2);
  Prefs::SetInt("BoughtItem", 3);
  Prefs::SetInt(booster::kBomb, 1);
  Launch();
  for (int variant = 0; variant < Player::defaultShipCount; ++variant) {
    EXPECT_EQ(Ship().StypeGun[variant]->IsActive(), variant == 4);
  }
  EXPECT_TRUE(Ship().SaveZone->IsActive());
  // One of the two stored ships is spent, and the selection and the bought item are cleared so
  // that the next battle does not use them again.
  EXPECT_EQ(Prefs::GetInt("Inventory_startShip4"), 1);
  EXPECT_EQ(Prefs::GetInt("Invedntory_selectedShip"), 0);
  EXPECT_EQ(Prefs::GetInt("BoughtItem"), 0);

  Reopen();
  EXPECT_FALSE(booster::IsCarried(booster::kBomb));
  // A stored number that fits no ship must fall back to variant 0.
  Prefs::SetInt("Invedntory_selectedShip", 77);
  Launch();
  EXPECT_TRUE(Ship().StypeGun[0]->IsActive());
}

TEST_F(PlayerTest, SuperPowerLiftsTheFireLevelLimitForAWhile) {
  Launch();
  // Four triples would add 12 to the starting level of 1, but the limit holds it at 8. Super power
  // lets the next pickup reach 9 and doubles the weapon level to 16 until its time is over.
  for (int i = 0; i < 4; ++i) Take("fire_level_triple");
  EXPECT_TRUE(Driver::Shows("Fire level 8/8"));

  Take("super_power");
  Take("fire_level");
  EXPECT_EQ(Ship().valuegun, 9);
  EXPECT_EQ(Ship().WeaponLevel(), 16);
  game->Run(gameSkills::Instance->actualSuperTime - 0.3F);
  EXPECT_TRUE(Ship().FlyPower->IsActive());
  game->Run(0.4F);
  EXPECT_FALSE(Ship().FlyPower->IsActive());
  EXPECT_EQ(Ship().WeaponLevel(), 8);
}

TEST_F(PlayerTest, TheExtraLifeAbsorbsOneHitAndTheNextIsTheDefeat) {
  Prefs::SetInt("BoughtItem", 3);
  Launch();
  EXPECT_EQ(Ship().TakeHit({.saveLife = 1}), Result::Absorbed);
  EXPECT_EQ(Prefs::GetInt("SaveLife"), 1);
  EXPECT_FALSE(Ship().SaveZone->IsActive());
  game->Run(2.9F);
  // The absorbed hit leaves about three seconds of protection: a hit after 2.9 misses, and the
  // shield is gone at 3.1.
  EXPECT_EQ(Ship().TakeHit(), Result::Missed);
  game->Run(0.2F);
  EXPECT_FALSE(Ship().shieldObject->IsActive());

  EXPECT_EQ(Ship().TakeHit(), Result::Defeated);
  EXPECT_TRUE(Manager().gameOver);
  EXPECT_FALSE(Driver::ShipPosition());
  Ship().ShowPlayer();
  EXPECT_TRUE(Driver::ShipPosition());
  EXPECT_TRUE(Ship().shieldObject->IsActive());
}

TEST_F(PlayerTest, AShortProtectionDoesNotEndALongerOneAndPickupsStillArrive) {
  Launch();
  Ship().ActivateLifeProtection();
  Ship().ShieldLifeProtection(7);
  // Ending the extra life must not cut off the seven seconds, and the pickup must arrive even
  // though the collider is disabled meanwhile.
  Ship().ExtraLifeEnd();
  Take("fire_level");
  EXPECT_EQ(Ship().valuegun, 2);
  game->Run(6.8F);
  EXPECT_FALSE(Ship().Get<CircleCollider>().IsEnabled());
  game->Run(0.3F);
  EXPECT_TRUE(Ship().Get<CircleCollider>().IsEnabled());
  EXPECT_FALSE(*Player::lifeProtect);
}

TEST_F(PlayerTest, ALostLifeCostsThreeFireLevelsAndTheLastOneTheShip) {
  Launch();
  Ship().Lives = 2;
  Ship().SetShipPower(5);
  Ship().LoseLife();
  // 5 less 3 is 2. The later losses would take it below zero, but the level stops at 1, and so do
  // the lives at 0.
  EXPECT_EQ(Ship().valuegun, 2);
  EXPECT_FALSE(Driver::ShipPosition());
  game->Step(2);
  EXPECT_TRUE(Driver::ShipPosition());
  EXPECT_TRUE(*Player::lifeProtect);

  Ship().LoseLife();
  Ship().LoseLife();
  game->Step(2);
  EXPECT_EQ(Ship().valuegun, 1);
  EXPECT_EQ(Ship().Lives, 0);
  EXPECT_FALSE(Driver::ShipPosition());
}

}  // namespace
}  // namespace ember
