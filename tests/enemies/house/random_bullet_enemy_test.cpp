/*
 * Checks how the enemy house picks a difficulty tier, lets its enemies fire and drops pickups when
 * they die. House reads a static instance, so switching houses on and off changes which one is
 * meant. LaunchQuiet begins with the rates cleared, and a test then raises those it studies.
 * LootOf triggers deaths directly, without enemies, and Sweep counts the pickups by name and
 * recycles them, so the next count starts from nothing.
 */
#include "enemies/house/random_bullet_enemy.h"

#include <map>

#include "arsenal/records/ship_data.h"
#include "battle/game_skills.h"
#include "economy/modes/boss_selector.h"
#include "enemies/shots/enemy_projectile.h"
#include "enemies/weapons/enemy_bomb.h"
#include "menu/setup.h"
#include "support/ship_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class HouseTest : public ShipTest {
 protected:
  static RandomBulletEnemy& House() { return *RandomBulletEnemy::instance; }
  static void Restart() {
    // The object is kept in a reference because House looks the instance up at each call, and that
    // may change once this house is off.
    Object& house = House().object();
    house.SetActive(false);
    house.SetActive(true);
  }

  /// A house that neither fires nor drops until the test gives it a rate.
  void LaunchQuiet() {
    Launch();
    Find("supplies")->SetActive(false);
    const HouseSettings normal = House();
    // Assigning through the base type replaces the settings alone and keeps the rest of the
    // component. Settings not named here return to their defaults; the shot set is carried over
    // and then has its rateSpawn cleared. The interval of 0.1 s makes for about ten tries a
    // second.
    static_cast<HouseSettings&>(House()) = {.begin = true, .timeSpawnBullet = 0.1F, .shots = normal.shots};
    House().shots.rateSpawn = 0;
    House().setFirstShot();
  }

  static Object& Enlist(Vec2 position) {
    Object& enemy = Instantiate(Template("enemies/gnat"), House().object());
    enemy.SetPosition(position);
    return enemy;
  }

  /// Counts the pickups of that many deaths by name, and clears them away.
  static std::map<std::string, int> LootOf(int deaths) {
    for (int i = 0; i < deaths; ++i) House().RandonItem_Die({1, 3, 0});
    return Sweep();
  }
  static std::map<std::string, int> Sweep() {
    std::map<std::string, int> loot;
    for (const Ref<MoveItem>& item : FindAllOfType<MoveItem>()) {
      ++loot[item->object().Name()];
      Recycle(item->object());
    }
    return loot;
  }
};

TEST_F(HouseTest, TheStarsOfTheLevelChooseTheTierUnlessBossModeDoes) {
  Launch();
  setup::adventure_lastIndex = 4;
  // One star gives tier 1, three give tier 2, and a value below zero falls to tier 0, which has no
  // shots on death. The key ends in 4 to match the index set above.
  for (const auto& [stars, tier, health] : {std::tuple{1, 1, 1.5F}, {3, 2, 2}, {-5, 0, 1}}) {
    Prefs::SetInt("adventure_Level4", stars);
    Restart();
    EXPECT_EQ(*RandomBulletEnemy::actualEnemyHealthMultyply, health) << stars;
    EXPECT_EQ(House().shots.rateSpawn, House().enemyContainer[tier]->shots.rateSpawn) << stars;
    EXPECT_EQ(House().shots_die.rateSpawn > 0, tier > 0) << stars;
  }
  TrackingSceneController::Set(GameState::BossGame, GameState::BossMenu);
  // The stars still stand at -5, which would give a health factor of 1, so the 2 below comes from
  // the boss difficulty.
  bossSelector::actualBossDificulty = 2;
  Restart();
  EXPECT_EQ(*RandomBulletEnemy::actualEnemyHealthMultyply, 2);
}

TEST_F(HouseTest, CombatValuesRoundToEvenAndNeverCompound) {
  Launch();
  Object& plain = Instantiate(Template("house/normal"));
  ShotSet& shots = plain.Get<RandomBulletEnemy>().shots;
  shots.rateSpawn = 10;
  shots.rateSquare = 6;
  shots.maxSpeedBullet = 4;
  for (int time = 0; time < 3; ++time) {
    gameSkills::Instance->defaultEnemyBulletRateMultiplier = 1.25F;
    gameSkills::Instance->defaultEnemyBulletSpeedMultiplier = 0.5F;
    gameSkills::Instance->Start();
    plain.SetActive(true);
    EXPECT_EQ(&House().object(), &plain);
    // 10 * 1.25 = 12.5 and 6 * 1.25 = 7.5 both go to the even neighbour, 12 and 8. A second round
    // that built on the first would start from 12 and give 15.
    EXPECT_EQ(shots.rateSpawn, 12);
    EXPECT_EQ(shots.rateSquare, 8);
    EXPECT_EQ(shots.maxSpeedBullet, 2);
    plain.SetActive(false);
    // With this house off, the formation house is the instance again.
    EXPECT_EQ(House().id, "formation");
  }
}

TEST_F(HouseTest, BoughtBoostersFallOnceAtTheStart) {
  Prefs::SetInt("Booster_Power", 1);
  Prefs::SetInt("Booster_Bullet", 1);
  Launch();
  EXPECT_EQ(Find("super_power")->Position().x, 1);
  EXPECT_EQ(Find("fire_level")->Position().x, -1);
  // The launch uses both boosters up, so a later battle does not drop them again.
  EXPECT_EQ(Prefs::GetInt("Booster_Power") + Prefs::GetInt("Booster_Bullet"), 0);
}

TEST_F(HouseTest, OnlyAVisibleEnemyThatIsNotTheYoungestFiresStraight) {
  LaunchQuiet();
  // The first enemy is above the view and the second is the youngest, so neither may fire although
  // this rate makes each try succeed.
  House().shots.rateSpawn = 101;
  Object& first = Enlist({2, 8});
  Enlist({-2, 3});
  game->Run(0.5F);
  EXPECT_THAT(FindAllOfType<BulletEnemy>(), IsEmpty());

  first.SetPosition(Vec2{2, 3});
  House().begin = false;
  game->Run(0.5F);
  EXPECT_THAT(FindAllOfType<BulletEnemy>(), IsEmpty());

  House().begin = true;
  game->Run(1);
  const auto shots = FindAllOfType<BulletEnemy>();
  // A try each 0.1 s gives about ten shots in the second. They aim straight down at x = 2, below
  // the first enemy, so none came from the youngest at x = -2.
  EXPECT_NEAR(shots.size(), 10, 2);
  for (const Ref<BulletEnemy>& shot : shots) EXPECT_EQ(shot->targetPosition, Vec3(2, -7.5F, 1));
}

TEST_F(HouseTest, AnEnemyCarriesOneBombAtATime) {
  LaunchQuiet();
  House().shots.rate_bomb = 101;
  const Object& carrier = Enlist({2, 3});
  game->Run(0.8F);
  // About eight tries fit into 0.8 s, each sure to succeed, yet the enemy has a single bomb.
  EXPECT_EQ(carrier.AllInChildren<enemyBomb>().size(), 1);
}

TEST_F(HouseTest, MaximaHoldForAWaveOrForTheBattle) {
  LaunchQuiet();
  House().diamondPrefab_die = Template("pickups/diamond");
  House().rateSpawnDiamond_die = 1000;
  House().MaxDiamondSpawn_die = 2;
  House().itemPrefab_die = Template("pickups/coin");
  House().rateSpawnItem_die = 100;
  House().MaxItemSpawn_die = 3;
  EXPECT_THAT(LootOf(20), ElementsAre(Pair("coin", 3), Pair("diamond", 2)));
  // This clears the count of coins but not that of diamonds, so the last check finds three more
  // coins and no diamond. In between, a death that fires its four shots drops no pickup.
  House().reInit();
  House().shots_die = House().shots;
  House().shots_die.rateSquare = 101;
  EXPECT_THAT(LootOf(1), IsEmpty());
  EXPECT_EQ(FindAllOfType<BulletEnemy>().size(), 4);
  House().shots_die.rateSquare = 0;
  EXPECT_THAT(LootOf(20), ElementsAre(Pair("coin", 3)));
}

TEST_F(HouseTest, ShipDropsOfferAnotherOwnedShipOrNothing) {
  LaunchQuiet();
  House().onlyBuyedShip = true;
  House().rateSpawnShip_die = 100;
  EXPECT_THAT(LootOf(5), IsEmpty());
  RandomBulletEnemy::buyedShip = {House().shipsData[0], House().shipsData[3]};
  EXPECT_THAT(LootOf(5), ElementsAre(Pair("ship3", 5)));
  // With ship 3 in flight the offer turns to ship 0. Nine deaths bring five ships here, ten
  // together with the five before.
  Ship().actualShip = 3;
  EXPECT_THAT(LootOf(9), ElementsAre(Pair("ship0", 5)));
}

TEST_F(HouseTest, OnlyOwnedDronesAndShieldsDrop) {
  LaunchQuiet();
  House().onlyBuyedDrone = House().onlyBuyedShield = true;
  House().rateDrone_die = House().rateShield_die = 100;
  House().MaxDroneSpawn_die = House().MaxShieldSpawn_die = 2;
  RandomBulletEnemy::buyedDrone->clear();
  RandomBulletEnemy::buyedShield->clear();
  // Nothing falls, but this death still uses up one of the two drones allowed. The nine deaths
  // below can therefore bring one drone, while both shields remain.
  EXPECT_THAT(LootOf(1), IsEmpty());
  // Only a record's number matters here.
  RandomBulletEnemy::buyedDrone = {House().shipsData[2]};
  RandomBulletEnemy::buyedShield = {House().shipsData[7]};
  EXPECT_THAT(LootOf(9), ElementsAre(Pair("drone2", 1), Pair("shield7", 2))) << "the empty offer used up a drone";
}

TEST_F(HouseTest, ATestFlightDropsTheChosenDroneAndNothingForABadNumber) {
  LaunchQuiet();
  TrackingSceneController::Set(GameState::tryDrone, GameState::Garage);
  House().rateDrone = 100;
  House().MaxDroneSpawn = 3;
  // The numbers 10 and -1 drop nothing, and they do not keep 4 from giving its drone afterwards.
  for (const int number : {10, -1, 4, 5}) {
    Prefs::SetInt("garageSelectedDrone", number);
    House().RandonItem({1, 3, 0});
  }
  EXPECT_THAT(Sweep(), ElementsAre(Pair("drone4", 1)));
}

}  // namespace
}  // namespace ember
