/*
 * Checks a ship's record: the levels it keeps in Prefs, the skin it picks and the weapons that
 * skin mounts. Prefabs defined in the fixture's constructor stand in for guns and skins, and
 * Ship() builds a record that refers to them by name. Changing a skin or stage takes effect over
 * the following steps, so tests step the engine before they look at Weapon::ActivePlayerWeapons().
 * What is mounted is told apart by weapon level alone, as all slots use the same gun.
 */
#include "arsenal/records/ship_data.h"
#include "arsenal/skins/skin.h"
#include "arsenal/weapons/cannon_weapon.h"
#include "arsenal_test.h"
#include "platform/prefs.h"

namespace ember {
namespace {

class RecordTest : public ArsenalTest {
 protected:
  RecordTest() {
    Make("name: Player");
    Define("test/gun", "PlayerCannonWeapon: {patternPrefab: test/ahead, bulletPrefab: shots/bolt, levels: [{}]}");
    // The levels identify the source of a gun: the first default one follows the ship's power, the
    // second is fixed at 7, and the two stages use 11 and 12.
    Define("test/skin", R"(
Skin:
  damageMultiplier: 1.5
  defaultWeapons:
    - {weaponPrefab: test/gun}
    - {weaponPrefab: test/gun, weaponLevelSource: SkinOverride, overrideWeaponLevel: 7}
  stageLevels:
    - {weapons: [{weaponPrefab: test/gun, weaponLevel: 11}]}
    - {weapons: [{weaponPrefab: test/gun, weaponLevel: 12}]}
)");
    Define("test/bare_skin", "Skin: {}");
  }

  shipData& Ship() {
    return Make(
               "{updateShipData: {}, shipData: {shipName: Ace, bulletDamage: 2, "
               "skins: [{skinLevels: [test/skin, test/bare_skin]}]}}")
        .Get<shipData>();
  }
  // A ship whose default guns are mounted; the two steps let the skin change finish.
  shipData& ArmedShip() {
    shipData& ship = Ship();
    ship.ChangeSkin(0, 0);
    Step(2);
    return ship;
  }
  static std::vector<int> MountedLevels() {
    std::vector<int> levels;
    for (const Ref<Weapon>& weapon : Weapon::ActivePlayerWeapons()) levels.push_back(weapon->CurrentLevel());
    return levels;
  }

  // The first gun has the starting shipPower of 1, the second its override.
  const std::vector<int> ownGuns{1, 7};
};

TEST_F(RecordTest, ANewRecordWritesItsFirstLevelsAndLaterReadsWhatWasBought) {
  shipData& ship = Ship();
  EXPECT_EQ(Prefs::GetInt("Ace shipPower", -1), 1);
  EXPECT_EQ(Prefs::GetInt("Ace fireLevel", -1), 0);
  EXPECT_FALSE(ship.isBuy);
  // The damage fits 2 + 2 * shipPower: 4 at power 1, and 10 at power 4 further down.
  EXPECT_EQ(ship.sumDamage, 4);
  EXPECT_EQ(ship.sumSpeed, 10);

  Prefs::SetInt("Ace isBuy", 0);
  Prefs::SetInt("Ace shipPower", 4);
  Prefs::SetInt("Ace droneLevel", 5);
  Prefs::SetInt("Ace shieldLevel", 3);
  Prefs::SetInt("Ace shield", 2);
  // Enable reads Prefs again, which is how values stored after construction reach the record. A
  // stored isBuy of 0 counts as bought.
  ship.Enable();
  EXPECT_TRUE(ship.isBuy);
  EXPECT_EQ(ship.sumDamage, 10);
  // Levels count from 1 but these indices from 0, so drone level 5 is stored as 4 and shield level
  // 3 as 2.
  EXPECT_EQ(Prefs::GetInt("droneLife_Index"), 4);
  EXPECT_EQ(Prefs::GetInt("shield_ActiveTime_Index"), 2);
  EXPECT_EQ(ship.actualShield, shipData::kNoShield) << "only a battle fits the shield";
}

TEST_F(RecordTest, TheSkinIsChosenOnceAndOneOnTrialComesFirst) {
  Prefs::SetInt("Ship_Ace_skin", 2);
  shipData& ship = Ship();
  Prefs::SetInt("Ship Skin", 1);
  ship.Enable();
  // The record has already chosen its skin, so enabling it again ignores the new key; a fresh
  // record prefers that key to the ship's own.
  EXPECT_EQ(ship.shipSkin, 2);
  EXPECT_EQ(Ship().shipSkin, 1);
}

TEST_F(RecordTest, WeaponsFollowTheirSourcesAndGoWithTheSkin) {
  shipData& ship = ArmedShip();
  // sumDamage 4 times the skin's damageMultiplier 1.5.
  EXPECT_EQ(ship.ActiveSkin->CurrentWeapons().at(0)->Get<PlayerCannonWeapon>().bulletDamage, 6);
  ship.shipPower = 3;
  Step();
  EXPECT_EQ(MountedLevels(), (std::vector{3, 7}));
  // Level 99 falls back to the last one, the bare skin. It has neither weapons nor stages, so
  // ActivateStage leaves the ship without a stage.
  ship.ChangeSkinLevel(99);
  Step(2);
  ship.ActivateStage(0, 5);
  EXPECT_FALSE(Weapon::ActivePlayerWeaponsExist());
  EXPECT_FALSE(ship.IsStageActive());
}

TEST_F(RecordTest, AResetThatWasPendingAtSwitchOffRunsAfterSwitchOn) {
  shipData& ship = Ship();
  ship.ChangeSkin(0, 0);
  // Switched off before any step, while the weapons from ChangeSkin are still to be mounted.
  ship.object().SetActive(false);
  Step(3);
  ship.object().SetActive(true);
  Step(2);
  EXPECT_EQ(MountedLevels(), ownGuns);
}

TEST_F(RecordTest, AStageSetReplacesAnotherAndCanRunAgainOnceItRanOut) {
  shipData& ship = ArmedShip();
  ship.ActivateStage(0, 1);
  // Stage 9 falls back to the last one, whose gun has level 12, and replaces stage 0 at once.
  ship.ActivateStage(9, 1);
  RunFor(0.5F);
  EXPECT_EQ(MountedLevels(), std::vector{12});
  const Ref<Weapon> mounted = Weapon::ActivePlayerWeapons().at(0);
  // Asking for the running stage again prolongs it without mounting new guns: the first second
  // would have ended long before the check at 2 s, yet the same weapon object is still there.
  ship.ActivateStage(9, 2);
  RunFor(1.5F);
  EXPECT_TRUE(mounted);
  RunFor(1);
  EXPECT_EQ(MountedLevels(), ownGuns);
  ship.ActivateStage(9, 1);
  Step(2);
  EXPECT_EQ(MountedLevels(), std::vector{12});
}

TEST_F(RecordTest, AShipSwitchedOffDuringAStageComesBackWithItsOwnGuns) {
  shipData& ship = ArmedShip();
  ship.ActivateStage(0, 1);
  // Switching off drops the stage for good, so the default guns return instead of the stage's 11.
  ship.object().SetActive(false);
  RunFor(1);
  EXPECT_FALSE(shipData::ActiveShip);
  ship.object().SetActive(true);
  Step(2);
  EXPECT_EQ(MountedLevels(), ownGuns);
}

}  // namespace
}  // namespace ember
