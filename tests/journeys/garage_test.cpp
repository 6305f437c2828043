/*
 * Walks through the garage with taps and swipes: buying, upgrading, fitting shields, wearing
 * skins, browsing and flying on trial. Amounts and levels live in the preferences, and a refresh
 * makes the open garage take notice of amounts written there. Several tests write their own prices
 * into the item templates, so that the expected costs stand beside the checks. What was bought or
 * chosen is then read back from the preferences, the card in view or a battle.
 */
#include "support/garage.h"

#include "ads/analytics.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/shields/shield.h"
#include "arsenal/skins/skin.h"
#include "battle/player/player.h"
#include "engine/ui/inspection.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/garage/panel_carousel.h"
#include "menu/setup.h"

namespace ember {
namespace {

using Amounts = std::map<std::string, int>;

class GarageJourney : public GarageRoad {
 protected:
  // Progress is stored before any test reaches home, as some of them later enter level 100.
  GarageJourney() { Prefs::SetInt("LevelCompleted", 100); }

  void ReachGarage() {
    ReachHome();
    OpenGarage();
  }
  static void Hold(const Amounts& amounts) {
    for (const auto& [key, amount] : amounts) Prefs::SetInt(key, amount);
    setup::instance->refreshCoin();
  }
  // Hands out the template's own record, so a price written through it changes what the garage
  // offers.
  static shipData& Record(std::string_view name) { return Template(name).Get<shipData>(); }
  static int InView() {
    // The carousel and the garage each keep a selection, and the two must agree whenever a test
    // asks for the card in view.
    EXPECT_EQ(PanelCarousel::instance->CurrentPanel(), garageSetup::instance->selectShip);
    return garageSetup::instance->selectShip;
  }

  /// The deal is refused with one too few of any currency. With exactly enough it takes all, and nothing else.
  void ExpectToCost(const Amounts& price, const std::function<bool()>& deal) {
    Amounts untouched;
    for (const char* key : {"Coins", "diamond", "crystals", "droneCard", "shieldCard", "gem0", "gem1"}) {
      // Plenty of every other currency, so that a refusal can come only from the one that is
      // short, and a wrong charge would show.
      if (!price.contains(key)) untouched[key] = 1'000'000;
    }
    Hold(untouched);
    for (const auto& [key, amount] : price) {
      // Restores the full price first, or the currency tried before would still be short. For 200
      // coins and 5 diamonds the rounds hold 199 and 5, then 200 and 4.
      Hold(price);
      Hold({{key, amount - 1}});
      EXPECT_FALSE(deal()) << "one short of " << key;
    }
    Hold(price);
    EXPECT_TRUE(deal()) << Situation();
    for (const auto& [key, amount] : price) EXPECT_EQ(Prefs::GetInt(key), 0) << key;
    for (const auto& [key, amount] : untouched) EXPECT_EQ(Prefs::GetInt(key), amount) << key;
  }

  void FlyAndReturn(std::string_view scene) {
    Tap("stage/flight");
    AwaitScene(scene);
    game->Run(2);
    // Noted during the flight, before the way home leaves the battle.
    flownSkin = Skin::ActiveSkin->object().Name();
    Tap("/hud/pause");
    Tap("PauseInGame.OnClick_Home");
    AwaitScene("Main");
    game->Run(1.5F);
  }

  // The skin seen on the latest test flight; each flight overwrites it.
  std::string flownSkin;
};

TEST_F(GarageJourney, AShipIsBoughtAndUpgradedWithExactlyEnough) {
  ReachGarage();
  shipData& ship = Record("ships/ship1");
  ship.shipPrice = 12500;
  // The index is the level being left, so entry 1 pays for the step from 1 to 2.
  ship.powerUpdateCurrency[1] = {.diamond = true, .price = 5, .coinPrice = 200};
  ship.powerUpdateCurrency[2] = {.diamond = false, .crystal = true, .price = 7, .coinPrice = 300};
  ship.powerUpdateCurrency[3] = {.diamond = true, .price = 9};
  // In order coins, crystals, diamonds and gems. The gems are of the ship's own kind, gem1 for
  // ship 1.
  ship.fireUpdateCurrency[0] = {100, 5, 2, 3};
  Browse(Tab::Ships, 1);
  AwaitText("12.500");
  // A ship that is not owned yet takes no upgrade.
  EXPECT_FALSE(Upgrade());

  ExpectToCost({{"Coins", 12500}}, [this] { return Buy(); });
  EXPECT_EQ(*Analytics::lastEventName, "buy_ship01");
  ExpectToCost({{"Coins", 200}, {"diamond", 5}}, [this] { return Upgrade(); });
  ExpectToCost({{"Coins", 300}, {"crystals", 7}}, [this] { return Upgrade(); });
  ExpectToCost({{"diamond", 9}}, [this] { return Upgrade(); });
  ExpectToCost({{"Coins", 100}, {"crystals", 5}, {"diamond", 2}, {"gem1", 3}}, [this] { return UpgradeFire(); });
  // Power starts at 1, so three upgrades show 4. Fire is stored from 0 and shown one higher, so
  // the stored 1 reads as 2.
  AwaitText("4/20");
  AwaitText("2/9");

  Browse(Tab::Ships, 2);
  Record("ships/ship2").isDiamond = true;
  Record("ships/ship2").shipPrice = 40;
  // With isDiamond set, the one price is asked in both currencies.
  ExpectToCost({{"Coins", 40}, {"diamond", 40}}, [this] { return Buy(); });

  Reopen();
  EXPECT_EQ(Prefs::GetInt("Kestrel isBuy"), 1);
  EXPECT_EQ(Prefs::GetInt("Kestrel shipPower"), 4);
  EXPECT_EQ(Prefs::GetInt("Kestrel fireLevel"), 1);
}

TEST_F(GarageJourney, DronesSellInOrderAndDronesAndShieldsTakeTheirCards) {
  ReachGarage();
  Hold({{"Coins", 1'000'000}});
  Browse(Tab::Drones, 1);
  AwaitText("Buy Pip first");
  // Buy returns true although nothing is sold: the drone stays unowned and the coins are all
  // there, because the one before it is missing.
  EXPECT_TRUE(Buy());
  EXPECT_FALSE(Prefs::HasKey("Gemini isBuy"));
  EXPECT_EQ(setup::Coins(), 1'000'000);

  for (const auto& [tab, name, card, level] : {std::tuple{Tab::Drones, "drones/drone0", "droneCard", "Pip droneLevel"},
                                               {Tab::Shields, "shields/shield0", "shieldCard", "Aegis shieldLevel"}}) {
    shipData& item = Record(name);
    item.powerUpdateCurrency[1] = {false, false, item.isDrone, item.isShield, 2, 150};
    // The one price of 3 applies to each currency that is switched on, so this step takes 3
    // diamonds and 3 cards besides the 250 coins.
    item.powerUpdateCurrency[2] = {true, false, item.isDrone, item.isShield, 3, 250};
    Browse(tab, 0);
    ExpectToCost({{"Coins", item.shipPrice}}, [this] { return Buy(); });
    ExpectToCost({{"Coins", 150}, {card, 2}}, [this] { return Upgrade(); });
    ExpectToCost({{"Coins", 250}, {"diamond", 3}, {card, 3}}, [this] { return Upgrade(); });
    EXPECT_EQ(Prefs::GetInt(level), 3);
  }
}

TEST_F(GarageJourney, UpgradesEndAtTheirHighestLevels) {
  Prefs::SetInt("Pip isBuy", 1);
  ReachGarage();
  Hold({{"Coins", 1'000'000}, {"diamond", 100}, {"gem0", 100}, {"droneCard", 100}});
  // More rounds than there are steps, 19 for power and 8 for fire. The results are ignored, since
  // the late rounds are meant to be refused.
  for (int step = 0; step < 25; ++step) Upgrade(), UpgradeFire();
  for (const char* text : {"20/20", "9/9", "MAX"}) AwaitText(text);
  EXPECT_THAT(AuditScreen(), testing::IsEmpty());
  const int coins = setup::Coins();
  // Calls the purchase directly, past the button, to show that the top level neither rises nor
  // charges again.
  garageSetup::instance->buyFireLevel();
  EXPECT_EQ(Prefs::GetInt("Sparrow fireLevel"), 8);
  EXPECT_EQ(setup::Coins(), coins);

  Browse(Tab::Drones, 0);
  for (int step = 0; step < 15; ++step) Upgrade();
  for (const char* text : {"12/12", "MAX"}) AwaitText(text);
}

TEST_F(GarageJourney, ASkinAStageAndAShieldGoIntoBattle) {
  Prefs::SetInt("Nova isBuy", 1);
  ReachGarage();
  const garageData& offer = Template("skins/sparrow/regent").Get<Skin>().garageSkinSetup;
  ExpectToCost({{"diamond", offer.diamondPrice}, {"gem0", offer.gemPrice}}, [this] { return WearSkin(2); });
  Tap("choices/stage1");
  FitShield(2);
  LeaveGarage();

  EnterLevel(100);
  // The fitted shield may take a while to come up, so the battle runs until it does.
  ASSERT_TRUE(game->RunUntil([] { return static_cast<bool>(Shield::ActiveShield); }, 30));
  EXPECT_EQ(Shield::ActiveShield->Data().shipName, "Nova");
  EXPECT_EQ(Skin::ActiveSkin->object().Name(), "Sparrow Regent");
  EXPECT_EQ(Skin::ActiveSkin->shipData->shipStage, 1);
}

TEST_F(GarageJourney, AShieldFitsOneShipAndOnlyATapTakesItOff) {
  for (const char* key : {"Kestrel isBuy", "Nova isBuy"}) Prefs::SetInt(key, 1);
  ReachGarage();
  FitShield(2);
  Browse(Tab::Ships, 1);
  Tap("stage/shield");
  EXPECT_TRUE(Find("buttons/2/taken"));
  EXPECT_FALSE(Driver::FindButton("window/buttons/3"));
  // The shield is marked as taken by the first ship; tapping it moves it, so Kestrel gains the key
  // and Sparrow loses it.
  Tap("window/buttons/2");
  setup::instance->refreshCoin();
  EXPECT_EQ(Prefs::GetInt("Kestrel shield"), 2);
  EXPECT_FALSE(Prefs::HasKey("Sparrow shield"));
  EXPECT_THAT(AuditScreen(), testing::IsEmpty());
  // The refresh above left the shield fitted, while a second tap takes it off.
  Tap("window/buttons/2");
  EXPECT_FALSE(Prefs::HasKey("Kestrel shield"));
}

TEST_F(GarageJourney, TheCarouselSnapsAfterSwipesAndEachTabKeepsItsPlace) {
  ReachGarage();
  const auto swipe = [this](float from, float to, float seconds) {
    game->Swipe({from, 0.37F}, {to, 0.37F}, seconds);
    game->Run(1);
    return InView();
  };
  EXPECT_EQ(swipe(0.3F, 0.8F, 0.3F), 0);
  // The same short path counts by its speed: in 0.1 seconds it turns to card 1, in a full second
  // it springs back and stays there.
  EXPECT_EQ(swipe(0.55F, 0.48F, 0.1F), 1) << "a flick";
  EXPECT_EQ(swipe(0.55F, 0.48F, 1), 1) << "a slow nudge";
  // A long pull needs no speed, and this one passes two cards, from 1 to 3.
  EXPECT_EQ(swipe(0.75F, 0.28F, 2), 3);
  Tap("content/card4");
  AwaitText("Bulwark");

  // Shields and drones show the cards they start on, while the ships must come back to card 4,
  // tapped above.
  for (const auto& [tab, panel] : {std::pair{"tabs/Shields", 1}, {"tabs/Drones", 0}, {"tabs/Ships", 4}}) {
    Tap(tab);
    game->Run(0.5F);
    EXPECT_EQ(InView(), panel) << tab;
    EXPECT_THAT(AuditScreen(), testing::IsEmpty());
  }
}

TEST_F(GarageJourney, StoredNumbersOutOfRangeCountAsTheDefault) {
  ReachGarage();
  // One value below and one above each valid range.
  for (const int wild : {-7, 99}) {
    for (const char* key : {"garageSelectedShip", "garageSelectedShield", "Ship_Sparrow_skin", "Sparrow shield",
                            "Sparrow shipPower", "Sparrow fireLevel", "Sparrow shipStage", "Start Skin"}) {
      Prefs::SetInt(key, wild);
    }
    for (const auto& [button, panel] : {std::pair{"tabs/Shields", 1}, {"tabs/Ships", 0}, {"stage/skins", 0}}) {
      Tap(button);
      game->Run(0.5F);
      EXPECT_EQ(InView(), panel) << button;
    }
    // Leaves the skins, so that the next round finds the tabs again.
    PressBack();
  }
  LeaveGarage();
  EnterLevel(100);
  // Battle must fall back as the garage did: no shield, and the ship's first skin.
  EXPECT_EQ(Player::CurrentShip->actualShield, shipData::kNoShield);
  EXPECT_EQ(Skin::ActiveSkin->object().Name(), "Sparrow Fleet");
}

// True opens the garage from the map, false from home.
class TestFlight : public GarageJourney, public testing::WithParamInterface<bool> {};

TEST_P(TestFlight, ComesBackToTheSameItem) {
  const bool fromMap = GetParam();
  fromMap ? ReachMap() : ReachHome();
  OpenGarage();
  for (const auto& [tab, scene, name] : {std::tuple{Tab::Drones, "tryDrone", "Javelin"},
                                         {Tab::Shields, "tryShield", "Beacon"},
                                         {Tab::Ships, "tryShip", "Manta"}}) {
    Browse(tab, 3);
    FlyAndReturn(scene);
    AwaitText(name);
    EXPECT_EQ(InView(), 3);
  }
  // The ships come last in the loop, so this is the skin of the ship's flight.
  EXPECT_EQ(flownSkin, "Manta Fleet");

  Prefs::SetInt("Manta isBuy", 1);
  setup::instance->refreshCoin();
  Tap("stage/skins");
  BrowseTo(2);
  FlyAndReturn("tryShip");
  EXPECT_EQ(flownSkin, "Manta Regent");
  for (const char* text : {"Manta", "Regent"}) AwaitText(text);
  // Trying a skin must not put it on, so no choice is stored.
  EXPECT_FALSE(Prefs::HasKey("Ship_Manta_skin"));
  PressBack();
  EXPECT_EQ(InView(), 3);

  LeaveGarage();
  // The garage still knows where it was opened from, even after four flights through other scenes.
  EXPECT_EQ(Scenes::Name(), fromMap ? "Map_level" : "Main");
  OpenGarage();
}

INSTANTIATE_TEST_SUITE_P(FromHomeAndMap, TestFlight, testing::Bool());

}  // namespace
}  // namespace ember
