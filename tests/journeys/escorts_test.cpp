/*
 * Puts drones and shields of many kinds and levels to work and compares what they achieve. A drone
 * is measured by the health a wall loses during its life, a shield by how long it lasts, how soon
 * it returns and which shots it stops. Most tests launch a battle and make the escort there, while
 * the test flights start their own scenes. Preferences that choose or own equipment are written
 * before the launch or start that reads them.
 */
#include "arsenal/shots/bullet_behavior.h"
#include "battle/game_skills.h"
#include "battle/player/boosters.h"
#include "enemies/house/random_bullet_enemy.h"
#include "support/escort_test.h"

namespace ember {
namespace {

class Escorts : public EscortTest {
 protected:
  /// What a drone deals in its whole life to a wall across the sky.
  float DamageOfOneLife(int number, int level) {
    MoveEnemy& wall = Enemy({0, 4.5F}, {6, 0.8F});
    // The same luck for every life, since some kinds aim at random.
    Random::Seed(1);
    const Ref<Drone> drone = MakeDrone(number, level);
    // The reference turns false once the drone is destroyed, and that marks the end of its life.
    EXPECT_TRUE(game->RunUntil([&] { return !drone; }, 60));
    // Gives shots still in the air time to reach the wall before its loss is read.
    game->Run(1.5F);
    const float damage = Lost(wall);
    // Removed at once, so that the next life faces one fresh wall instead of sharing its shots
    // with this one.
    DestroyImmediate(Ref(wall.object()));
    RecordProperty(fmt::format("drone{}level{}", number, level), static_cast<int>(damage));
    return damage;
  }

  static std::vector<int> LootOfManyDeaths() {
    // So many deaths make it very unlikely that a possible drop stays unseen by chance.
    for (int death = 0; death < 500; ++death) RandomBulletEnemy::instance->RandonItem_Die({0, 4, 0});
    std::vector<int> values;
    for (const Ref<MoveItem>& pickup : FindAllOfType<MoveItem>()) values.push_back(pickup->valueItem);
    return values;
  }
};

// The parameter is the number of a kind, used for drones and shields alike.
class EveryEscort : public Escorts, public testing::WithParamInterface<int> {};

TEST_P(EveryEscort, DroneDealsMoreWithEachLevel) {
  Launch();
  // Starting from zero also demands that level 1 does some damage.
  float before = 0;
  for (int level = 1; level <= kTopLevel; ++level) {
    const float damage = DamageOfOneLife(GetParam(), level);
    EXPECT_GT(damage, before) << "level " << level;
    before = damage;
  }
}

TEST_F(Escorts, ADearerDroneDealsMore) {
  Launch();
  for (const int level : {1, kTopLevel}) {
    // Starts over for each level, since drones are ranked only against others of the same level.
    float before = 0;
    for (int number = 0; number < kKinds; ++number) {
      const float damage = DamageOfOneLife(number, level);
      EXPECT_GT(damage, before) << "drone " << number << " at level " << level;
      before = damage;
    }
  }
}

TEST_P(EveryEscort, DroneDropsAndFliesInItsTestFlightAtBothEndLevels) {
  for (const int level : {1, kTopLevel}) {
    // A fresh game for each level, so that a drone or a win left from the first round cannot
    // satisfy the checks of the second.
    Reopen();
    Prefs::SetInt("garageSelectedDrone", GetParam());
    Prefs::SetInt(DroneRecord(GetParam()).DroneLevelKey(), level);
    game->Start("tryDrone", GameState::tryDrone);
    game->SetPilot(true, true);
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_TRUE(game->RunUntil([] { return !Drone::ActiveDrones->empty(); }, 20)) << Situation();
    EXPECT_EQ(Drone::ActiveDrones->front()->Data->shipID, GetParam());
    EXPECT_EQ(Drone::ActiveDrones->front()->Data->droneLevel, level);
    EXPECT_TRUE(game->RunUntil([] { return Manager().playerWin; }, 120)) << Situation();
  }
}

TEST_P(EveryEscort, ShieldIsUpInItsTestFlightAtBothEndLevels) {
  for (const int level : {1, kTopLevel}) {
    Reopen();
    Prefs::SetInt("garageSelectedShield", GetParam());
    Prefs::SetInt(ShieldRecord(GetParam()).ShieldLevelKey(), level);
    game->Start("tryShield", GameState::tryShield);
    game->SetPilot(true, true);
    game->Run(1);
    ASSERT_TRUE(Shield::ActiveShield);
    EXPECT_EQ(Shield::ActiveShield->Data().shipID, GetParam());
    EXPECT_EQ(Shield::ActiveShield->Data().shieldLevel, level);
    EXPECT_TRUE(game->RunUntil([] { return Manager().playerWin; }, 120)) << Situation();
  }
}

TEST_P(EveryEscort, ShieldStopsAShotAtTheShipAtEveryLevel) {
  Launch();
  for (int level = 1; level <= kTopLevel; ++level) {
    MakeShield(GetParam(), level);
    const Ref<Object> shot = Shot({0, 2.5F}, 3);
    const auto isStopped = [&] {
      // A shot counts as stopped when it is gone, has become a bullet with BulletBehavior, or
      // hangs frozen. Being gone is asked first, so that the other two questions reach only a shot
      // that still exists.
      return IsGone(shot) || shot->TryGet<BulletBehavior>() || shot->Get<Projectile>().IsFrozen;
    };
    EXPECT_TRUE(game->RunUntil(isStopped, 1)) << "level " << level;
    ASSERT_FALSE(GameManagerBehavior::IsGameOver()) << "level " << level;
    // A turned or frozen shot may still be around, so it is put away before the next level's
    // shield is made.
    Recycle(shot);
    game->Step();
  }
}

// The upper end is excluded, so the kinds run from 0 to 9.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryEscort, testing::Range(0, 10));

TEST_F(Escorts, ShieldsThatReachOutClearShotsThatWouldMissTheShip) {
  const struct {
    int number;
    int level;
    Vec2 place;
  } kCases[] = {{2, 1, {-1.3F, 0}},   {2, 12, {-2.4F, 0}},    {3, 1, {0.5F, 4}}, {3, 12, {1.1F, 4}},
                {4, 1, {0.7F, 6}},    {4, 12, {1.3F, 6}},     {5, 1, {0, 2}},    {5, 12, {0, 2.5F}},
                {6, 1, {0.9F, 0.8F}}, {6, 12, {1.6F, 1.35F}}, {7, 1, {1.3F, 0}}, {7, 12, {2.2F, 0}},
                {8, 1, {-1.6F, 0}},   {8, 12, {-2.7F, 0}}};
  Launch();
  for (const auto& c : kCases) {
    MakeShield(c.number, c.level);
    const Ref<Object> shot = Shot(c.place);
    EXPECT_TRUE(game->RunUntil([&] { return IsGone(shot); }, 4)) << "shield " << c.number << " at level " << c.level;
    Shield::DisableActive();
    game->Run(5);
  }
}

TEST_F(Escorts, APaidLevelMakesAShieldLastLongerAndRechargeFaster) {
  Launch();
  for (int number = 0; number < kKinds; ++number) {
    float before = 0;
    // Higher than any delay expected at level 1, so that the first comparison has something to
    // beat.
    float recharge = 1000;
    for (int level = 1; level <= kTopLevel; ++level) {
      const float life = MakeShield(number, level).LifeTime;
      EXPECT_GT(life, before) << "shield " << number << " at level " << level;
      // Read after MakeShield, since the delay belongs to the shield that was made last.
      EXPECT_LT(gameSkills::Instance->actual_Shield_Delay_Time, recharge);
      before = life;
      recharge = gameSkills::Instance->actual_Shield_Delay_Time;
    }
  }
}

TEST_F(Escorts, AFittedShieldComesUpAgainAndAPickupSwapsIt) {
  Prefs::SetInt(Template("ships/ship0").Get<shipData>().ShieldKey(), 2);
  ShipTest::Launch();
  ASSERT_TRUE(Shield::ActiveShield);
  EXPECT_EQ(Shield::ActiveShield->Data().shipID, 2);
  ASSERT_TRUE(game->RunUntil([] { return !Shield::ActiveShield; }, 30));
  // Brackets the moment of return: one second before the delay ends the shield is still down, and
  // 1.2 seconds later, 0.2 past the end, it must be up.
  game->Run(gameSkills::Instance->actual_Shield_Delay_Time - 1);
  EXPECT_FALSE(Shield::ActiveShield);
  game->Run(1.2F);
  EXPECT_TRUE(Shield::ActiveShield);

  Take("shield7");
  EXPECT_EQ(Shield::ActiveShield->Data().shipID, 7);
}

TEST_F(Escorts, TheBoosterButtonRaisesThePlainShield) {
  Prefs::SetInt(booster::kShield, 1);
  ShipTest::Launch();
  EXPECT_FALSE(Shield::ActiveShield);
  Tap("shieldIcon");
  // The same kind of bracket: one second before the end both shield and protection hold, one
  // second after it neither does.
  game->Run(gameSkills::Instance->actual_Shield_ActiveTime - 1);
  EXPECT_TRUE(Shield::ActiveShield && *Player::lifeProtect);
  game->Run(2);
  EXPECT_FALSE(Shield::ActiveShield || *Player::lifeProtect);
}

TEST_F(Escorts, OwnedDronesAndShieldsDropInTheCampaign) {
  Prefs::SetInt(DroneRecord(3).OwnedKey(), 1);
  Prefs::SetInt(ShieldRecord(5).OwnedKey(), 1);
  Launch();
  constexpr int kFirstDrone = 17;
  constexpr int kFirstShield = 27;
  std::vector<int> equipment = LootOfManyDeaths();
  // Keeps the numbers of drones and shields, and drops other loot such as stage weapons.
  std::erase_if(equipment, [](int value) { return value < kFirstDrone || value >= kFirstShield + kKinds; });
  // Exactly one pickup of each owned kind may appear, however many deaths there were: 17 + 3 = 20
  // for the drone and 27 + 5 = 32 for the shield.
  EXPECT_THAT(equipment, testing::UnorderedElementsAre(kFirstDrone + 3, kFirstShield + 5));
}

TEST_F(Escorts, StageWeaponsStillDropBesideADrone) {
  constexpr int kNextStage = 101;
  Launch();
  Player::CurrentShip->shipStage = 1;
  MakeDrone(0);
  EXPECT_THAT(LootOfManyDeaths(), testing::Contains(kNextStage));
}

TEST_F(Escorts, TheProvingGroundHandsOutBothKinds) {
  game->Start("drone_shield_stb", GameState::EndlessScene);
  game->SetPilot(true, true);
  EXPECT_TRUE(game->RunUntil([] { return Shield::ActiveShield && !Drone::ActiveDrones->empty(); }, 60));
}

}  // namespace
}  // namespace ember
