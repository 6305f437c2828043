/*
 * Measures what each ship's guns do to a dummy target and checks that every kind of upgrade raises
 * it. Enter stores the preferences and starts the range, Equip then changes the ship in play, and
 * DamagePerSecond reads the result, so they have to be called in that order. The figures are also
 * recorded as test properties, which helps when the balance is tuned. The later tests cover the
 * trial flight and the way a chosen stage set shares its time with the ship's own guns.
 */
#include <array>

#include "arsenal/records/ship_data.h"
#include "arsenal/skins/skin.h"
#include "arsenal/weapons/weapon.h"
#include "battle/game_manager_behavior.h"
#include "battle/player/player.h"
#include "enemies/move_enemy.h"
#include "support/journey.h"

namespace ember {
namespace {

constexpr int kShips = 10;
constexpr int kSkins = 3;
constexpr int kStages = 3;
constexpr int kTopPower = 20;
constexpr int kTopFireLevel = 16;

shipData& RecordOf(int ship) { return Template(fmt::format("ships/ship{}", ship)).Get<shipData>(); }

class FiringRange : public Journey {
 protected:
  /// With every fire level bought.
  void Enter(int ship) {
    Prefs::SetInt("Invedntory_selectedShip", ship);
    Prefs::SetInt(RecordOf(ship).FireLevelKey(), 8);
    game->Start("power_test", GameState::EndlessScene);
    Find("fireLevels")->SetActive(false);
    game->Run(0.5F);
  }

  // Needs a running scene, since it works on Player::CurrentShip. The power goes into the
  // preferences before Enable, and the skin and fire level are applied after it.
  void Equip(int fireLevel, int power = 1, int skin = 0) {
    shipData& record = *Player::CurrentShip;
    Prefs::SetInt(record.PowerKey(), power);
    record.Enable();
    record.ChangeSkinLevel(skin);
    Player::instance->SetShipPower(fireLevel);
  }

  // Hits in the first two seconds, just after a change of equipment, don't count, because the
  // health is set only after them. A dummy left with 19840 has lost 160 in 4 seconds, which gives
  // 40. The health must outlast the measurement, so results near 5000 a second would no longer be
  // reliable.
  float DamagePerSecond() {
    constexpr float kSeconds = 4;
    constexpr float kHealth = 20000;
    MoveEnemy& dummy = *FindOn<MoveEnemy>("dummy");
    game->Run(2);
    dummy.Heath = kHealth;
    game->Run(kSeconds);
    return (kHealth - dummy.Heath) / kSeconds;
  }
};

class EveryShip : public FiringRange, public testing::WithParamInterface<int> {
 protected:
  /// Each ship is to be 15% stronger than the last. The tolerance is so narrow that their ranges never meet.
  static void ExpectShareOfSparrow(float damage, float sparrowDamage) {
    // For ship 2 and a base of 10, the target is 10 * 1.15 * 1.15 = 13.2, and about 12.3 to 14.1
    // passes. The edges of a range are 1.068 / 0.932 = 1.146 apart, just under the step of 1.15
    // between ships.
    EXPECT_NEAR(damage / std::pow(1.15F, GetParam()) / sparrowDamage, 1, 0.068F);
  }
};

TEST_P(EveryShip, GrowsWithEachFireLevel) {
  Enter(GetParam());
  // Indexed by the level itself. Entry 0 stays zero, so level 1 only has to do some damage.
  std::array<float, kTopFireLevel + 1> damage{};
  for (int level = 1; level <= kTopFireLevel; ++level) {
    Equip(level);
    damage[level] = DamagePerSecond();
    EXPECT_GT(damage[level], damage[level - 1]) << "fire level " << level;
    RecordProperty(fmt::format("level{}", level), fmt::format("{:.0f}", damage[level]));
  }
  ExpectShareOfSparrow(damage[1], 10);
  ExpectShareOfSparrow(damage[8], 35);
  ExpectShareOfSparrow(damage[kTopFireLevel], 63);
}

TEST_P(EveryShip, GrowsWithPowerAndSkins) {
  Enter(GetParam());
  float last = 0;
  for (const auto& [power, skin] : {std::pair{1, 0}, {2, 0}, {kTopPower, 0}, {kTopPower, 1}, {kTopPower, 2}}) {
    Equip(kTopFireLevel, power, skin);
    const float damage = DamagePerSecond();
    EXPECT_GT(damage, last * 1.05F) << "power " << power << ", skin " << skin;
    RecordProperty(fmt::format("power{}skin{}", power, skin), fmt::format("{:.0f}", damage));
    last = damage;
  }
  ExpectShareOfSparrow(last, 250);
}

TEST_P(EveryShip, HasStageSetsThatBeatItsUnimprovedGunsAndGrowWithTheSkin) {
  Enter(GetParam());
  Equip(8);
  const float ownGuns = DamagePerSecond();
  for (int stage = 0; stage < kStages; ++stage) {
    // Each stage starts again from the ship's own guns at fire level 8, so stages aren't compared
    // with each other. With 100 from the own guns, the three skins must exceed 115, then 1.15
    // times each measured result before them.
    float last = ownGuns;
    for (int skin = 0; skin < kSkins; ++skin) {
      Equip(1, 1, skin);
      Player::CurrentShip->ActivateStage(stage, 30);
      const float damage = DamagePerSecond();
      EXPECT_GT(damage, last * 1.15F) << "stage " << stage << ", skin " << skin;
      RecordProperty(fmt::format("stage{}skin{}", stage, skin), fmt::format("{:.0f}", damage));
      last = damage;
    }
  }
}

TEST_P(EveryShip, WinsItsTestFlightInTheSkinOnTrial) {
  // Spreads the skins over the ships: ship 7 flies in skin 7 % 3 = 1.
  const int skin = GetParam() % kSkins;
  Prefs::SetInt("tryShip", GetParam());
  Prefs::SetInt(shipData::kTestSkinKey, skin);
  game->Start("tryShip", GameState::tryShip);
  game->SetPilot(true, true);
  game->Run(1);
  EXPECT_EQ(Skin::ActiveSkin->object().Name(), RecordOf(GetParam()).skins[0].GetSkin(skin)->object().Name());
  EXPECT_TRUE(game->RunUntil([] { return GameManagerBehavior::Instance->playerWin; }, 120)) << Situation();
}

INSTANTIATE_TEST_SUITE_P(Ships, EveryShip, testing::Range(0, kShips));

std::string MountedWeapon() { return Weapon::ActivePlayerWeapons().at(0)->object().Name(); }

TEST_F(FiringRange, AChosenStageSetTakesTurnsWithTheShipsOwnGuns) {
  Prefs::SetInt(RecordOf(0).StageKey(), 0);
  game->Start("power_test", GameState::tryShip);
  AwaitText("100%");
  EXPECT_THAT(MountedWeapon(), testing::EndsWith("hail"));
  // Half is left after 15 seconds and the own guns are back after 30.6, so the set lasts about 30
  // seconds. It returns within the 40 seconds allowed below.
  game->Run(15.1F);
  EXPECT_TRUE(Driver::Shows("50%")) << Situation();

  game->Run(15.5F);
  EXPECT_THAT(MountedWeapon(), testing::EndsWith("bolts"));
  EXPECT_THAT(VisibleTexts(), testing::Contains("39"));

  AwaitText("100%", 40);
  game->Run(1);
  EXPECT_THAT(MountedWeapon(), testing::EndsWith("hail"));
}

TEST_F(FiringRange, TheStageDisplayStopsAtZeroWhenPlayIsSlowerThanTheClock) {
  Prefs::SetInt(RecordOf(0).StageKey(), 99);
  game->Start("power_test", GameState::tryShip);
  AwaitText("100%");
  Time::scale = 0.2F;
  game->Run(33);
  // Contains compares whole texts, so "10%" or a negative percentage wouldn't pass as "0%".
  EXPECT_THAT(VisibleTexts(), testing::Contains("0%"));
}

TEST_F(FiringRange, SurvivalDropsTheChosenStageSet) {
  Prefs::SetInt(RecordOf(0).StageKey(), 1);
  // Enter starts the same scene as the two tests above, but in EndlessScene instead of tryShip,
  // and there the stored stage must have no effect.
  Enter(0);
  EXPECT_EQ(Player::CurrentShip->shipStage, shipData::kNoStage);
  EXPECT_FALSE(Player::CurrentShip->IsStageActive());
}

}  // namespace
}  // namespace ember
