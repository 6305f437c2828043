/*
 * Lets the ship take pickups and follows their effects on its variant, weapons, treasure counters,
 * inventory icons and stored values. It also covers how pickups are chosen: the survival draw of
 * three, the ship dropper and the ship sent in the campaign. The adventure and endless modes treat
 * treasure differently, so the launch mode decides which results a test expects.
 */
#include <map>
#include <set>

#include "arsenal/records/ship_data.h"
#include "arsenal/skins/skin.h"
#include "battle/pickups/in_game_ui_inventory.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "support/ship_test.h"

namespace ember {
namespace {

class PickupsTest : public ShipTest {
 protected:
  static const Object& Row() { return *Ship().uiInventoryscript->InventoryPosition; }
  // A text that is not live reads as an empty string, which is what an item taken once gives: gem2
  // taken twice shows "2", a single gem7 shows nothing.
  static std::string CountOnIcon(int index) {
    const Ref<Text> text = Row().Child(index).Get<UI_ItemID>().text;
    return text->IsLive() ? text->text : "";
  }

  // The pool refers to the templates themselves and creates nothing in the scene.
  static std::vector<Ref<Object>> Pool(std::initializer_list<std::string> names) {
    std::vector<Ref<Object>> pool;
    for (const std::string& name : names) pool.emplace_back(Template("pickups/" + name));
    return pool;
  }
  /// The names of a fresh survival draw, from left to right.
  std::vector<std::string> Draw() {
    // The last draw is recycled first, otherwise its pickups would be counted with the new ones.
    for (const Ref<Object>& old : FindAllWithTag("Survival")) Recycle(old);
    Manager().powerUpGeneralas();
    // The map sorts by x, which gives the order from left to right. Two pickups in one column
    // would merge into one entry, so a size of three also proves three separate columns.
    std::map<float, std::string> byColumn;
    for (const Ref<Object>& pickup : FindAllWithTag("Survival")) byColumn[pickup->Position().x] = pickup->Name();
    std::vector<std::string> names;
    names.reserve(byColumn.size());
    for (const auto& [x, name] : byColumn) names.push_back(name);
    return names;
  }
};

TEST_F(PickupsTest, EachShipPickupSwitchesToItsVariant) {
  Launch();
  // Counting down ends on variant 0 and makes each pickup a real change, so the gun of the ship
  // before can be expected to go out.
  for (int variant = Player::defaultShipCount - 1; variant >= 0; --variant) {
    const int before = Ship().actualShip;
    Take("ship" + std::to_string(variant));
    EXPECT_EQ(Ship().actualShip, variant);
    EXPECT_EQ(Player::CurrentShip->object().Name(), "ship" + std::to_string(variant));
    EXPECT_TRUE(Ship().StypeGun[variant]->IsActive());
    EXPECT_FALSE(Ship().StypeGun[before]->IsActive());
  }
  // With newShip off, a ship pickup is taken without effect and variant 0 stays.
  Ship().newShip = false;
  Take("ship3");
  EXPECT_EQ(Ship().actualShip, 0);
}

TEST_F(PickupsTest, TreasureIsCountedAndShownButNotYetPaidInTheAdventure) {
  Launch();
  for (const char* pickup : {"coin", "coin_pile", "diamond", "gem2", "gem7", "gem2", "drone_card"}) Take(pickup);
  EXPECT_EQ(Manager().coinPrint->text, "60");
  EXPECT_EQ(Ship().itemCounter.diamond, 1);
  EXPECT_EQ(Ship().itemCounter.gems[2], 2);
  EXPECT_EQ(Ship().itemCounter.droneCard, 1);
  // Coins get no icon. The four are the diamond, gem2, gem7 and the drone card, in the order in
  // which they were first taken, so index 1 is gem2 and index 2 is gem7.
  ASSERT_EQ(Row().ChildCount(), 4);
  EXPECT_EQ(CountOnIcon(1), "2");
  EXPECT_EQ(CountOnIcon(2), "");
  for (const char* key : {"diamond", "gem2", "droneCard"}) EXPECT_EQ(Prefs::GetInt(key), 0) << key;
}

TEST_F(PickupsTest, TheEndlessModesPayAtOnceAndShowNoDiamondIcon) {
  Launch(GameState::EndlessScene);
  for (const char* pickup : {"diamond", "gem9", "shield_card"}) Take(pickup);
  EXPECT_EQ(Row().ChildCount(), 2);
  // The values are read after reopening, so they must have been stored when the pickups were
  // taken.
  Reopen();
  for (const char* key : {"diamond", "gem9", "shieldCard"}) EXPECT_EQ(Prefs::GetInt(key), 1) << key;
}

TEST_F(PickupsTest, ARandomGemGivesTheColourItShowsAndAMissedPickupGoes) {
  Launch();
  // The gem falls from 1.5 above the ship through its place, while the coin starts to the side and
  // below and is never touched. Both must be gone at the end.
  const Vec3 above = Ship().object().Position() + Vec3{0, 1.5F, 0};
  const Object& gem = MoveItem::Drop(Template("pickups/random_gem"), above, above - Vec3{0, 9, 0}).object();
  MoveItem::Drop(Template("pickups/coin"), {2, -4, 0}, {2, -8, 0});
  game->Step(2);
  // The last character of the picture's name is the colour digit, so a name ending in 4 gives 4.
  // It has to be read now, before the ship takes the gem and the object goes.
  const int colour = gem.Child(0).Get<Sprite>().picture.Name().back() - '0';
  game->Run(1.2F);
  EXPECT_EQ(Ship().itemCounter.gems.at(colour), 1);
  EXPECT_EQ(Ship().itemCounter.coin, 0);
  EXPECT_FALSE(FindOfType<MoveItem>());
}

TEST_F(PickupsTest, TheSurvivalDrawAvoidsRepeatsAndLimitsRareItems) {
  Launch(GameState::EndlessScene);
  LevelManager& director = *LevelManager::instance;
  // The diamond is in all four pools, so a draw that let it through would soon show it.
  director.upgradePowerUpSlot1 = Pool({"ship1", "ship2", "coin", "diamond"});
  director.upgradePowerUpSlot2 = Pool({"drone1", "drone2", "coin", "diamond"});
  director.upgradePowerUpSlot3 = Pool({"gem1", "gem2", "gem3", "diamond"});
  director.Rare_itemsPool = Pool({"super_power", "diamond"});
  director.Rare_item_rate = 50;

  int rare = 0;
  std::string previous = "gem1";
  for (int wave = 0; wave < 40; ++wave) {
    const std::vector<std::string> names = Draw();
    ASSERT_EQ(std::set(names.begin(), names.end()).size(), 3U);
    EXPECT_THAT(names, testing::Not(testing::Contains("diamond")));
    EXPECT_THAT(names[0], testing::StartsWith("gem"));
    // The exchange hands back the gem of the wave before and stores the new one in the same step.
    // Since the first comparison is with gem1, the first draw must give another gem too.
    EXPECT_NE(std::exchange(previous, names[0]), names[0]);
    rare += static_cast<int>(std::ranges::count(names, "super_power"));
  }
  // Exactly two in forty waves means that a limit, not the rate, decides how many rare items come.
  // They never take the leftmost place, which has to hold a gem from the third pool.
  EXPECT_EQ(rare, 2);
}

TEST_F(PickupsTest, AnImpossibleDrawEndsAndTakingOnePowerUpRemovesTheOthers) {
  Launch(GameState::EndlessScene);
  LevelManager& director = *LevelManager::instance;
  director.isSurvivalBattle = true;
  // Three slots with the same single pickup cannot be filled without a repeat. The draw must give
  // up its rule and still deliver three, rather than search forever.
  director.upgradePowerUpSlot1 = director.upgradePowerUpSlot2 = director.upgradePowerUpSlot3 = Pool({"fire_level"});
  ASSERT_EQ(Draw().size(), 3U);
  // One fire level lifts the ship from 1 to 2. A value of 2 with no survival pickup left shows
  // that the other two were removed, not taken as well.
  EXPECT_TRUE(game->RunUntil([] { return Ship().valuegun == 2; }, 8));
  EXPECT_EQ(CountWithTag("Survival"), 0);
}

TEST_F(PickupsTest, SurvivalsStagePickupsStartAndStepTheSetAndARareShipDropsIt) {
  Launch(GameState::EndlessScene);
  LevelManager::instance->isSurvivalBattle = true;
  // The first next_stage starts the set at 0, stage2 jumps to 2, the following next_stage wraps
  // round to 0 and the last one steps to 1.
  for (const auto& [pickup, stage] :
       {std::pair("next_stage", 0), {"stage2", 2}, {"next_stage", 0}, {"next_stage", 1}}) {
    Take(pickup);
    game->Run(0.5F);
    EXPECT_TRUE(Player::CurrentShip->IsStageActive()) << pickup;
    EXPECT_EQ(Player::CurrentShip->CurrentActiveStage, stage) << pickup;
  }

  Take("regent_halcyon");
  game->Run(0.5F);
  EXPECT_EQ(Ship().actualShip, 8);
  EXPECT_FALSE(Ship().RecordOf(0)->IsStageActive());
  EXPECT_EQ(Skin::ActiveSkin->object().Name(), "Halcyon Regent");
}

TEST_F(PickupsTest, TheShipDropperOffersOnlyAnotherOwnedShip) {
  Launch();
  Object& dropper = Instantiate(Template("pickups/droppers/ships"));
  // No other ship is owned yet, so the dropper has nothing to offer and must create nothing.
  dropper.SendMessage("DropItem");
  EXPECT_FALSE(FindOfType<MoveItem>());

  Ship().RecordOf(6)->isBuy = true;
  for (int drop = 0; drop < 8; ++drop) dropper.SendMessage("DropItem");
  const auto dropped = FindAllOfType<MoveItem>();
  EXPECT_EQ(dropped.size(), 8U);
  for (const Ref<MoveItem>& pickup : dropped) EXPECT_EQ(pickup->object().Name(), "ship6");
}

// Hence a ship pickup in survival that seems not to work: it brings the ship that is flying.
TEST_F(PickupsTest, InSurvivalTheShipDropperMayOfferTheFlyingShipWhichChangesNothing) {
  Launch(GameState::EndlessScene);
  LevelManager::instance->isSurvivalBattle = true;
  Ship().RecordOf(6)->isBuy = true;
  Take("ship6");
  Object& dropper = Instantiate(Template("pickups/droppers/ships"));
  // Twelve drops make it all but certain that both ships turn up: with an even choice, one would
  // be missing in 2 of 4096 runs.
  for (int drop = 0; drop < 12; ++drop) dropper.SendMessage("DropItem");
  std::set<std::string> offered;
  for (const Ref<MoveItem>& pickup : FindAllOfType<MoveItem>()) offered.insert(pickup->object().Name());
  EXPECT_EQ(offered, (std::set<std::string>{"ship0", "ship6"}));

  // Here the old and the new gun are the same object. A switch that turned the new one on and then
  // the old one off would leave the ship without it.
  Take("ship6");
  EXPECT_EQ(Ship().actualShip, 6);
  EXPECT_TRUE(Ship().StypeGun[6]->IsActive());
  EXPECT_EQ(Player::CurrentShip->object().Name(), "ship6");
}

TEST_F(PickupsTest, TheCampaignSendsTheStrongestOwnedShipAndThenNoOther) {
  for (const char* key : {"Kestrel isBuy", "Twinfang isBuy", "Manta isBuy"}) Prefs::SetInt(key, 1);
  // Three ships are owned and this one alone has its power raised, so the choice must follow power
  // and not the order of the records.
  Prefs::SetInt("Twinfang shipPower", 9);
  game->Start("Level1", GameState::AdventureScene);
  game->Step(2);
  LevelManager::instance->object().SetActive(false);
  game->Run(3);
  EXPECT_EQ(Ship().actualShip, 2);
  const auto isShipOffered = [] {
    return std::ranges::any_of(FindAllOfType<MoveItem>(),
                               [](const Ref<MoveItem>& item) { return item->object().Name().starts_with("ship"); });
  };
  // The ship has been delivered once, and for twenty more seconds no further ship pickup may
  // appear.
  EXPECT_FALSE(game->RunUntil(isShipOffered, 20));
}

}  // namespace
}  // namespace ember
