/*
 * Buys, opens boxes and watches videos through the shop's own buttons, then compares the inventory
 * with a snapshot taken beforehand. GainSince is matched against a complete list of goods, so an
 * unexpected gain or loss fails a test as surely as a missing one. Time is moved on by reopening
 * or coming back later, which is how the cooldowns are tested. The last test needs no screen and
 * draws from the box lotteries directly.
 */
#include "economy/shop/shop.h"

#include <set>

#include "battle/game_manager_behavior.h"
#include "battle/play_scenes.h"
#include "battle/player/player.h"
#include "economy/shop/box_lottery.h"
#include "support/economy_journey.h"

namespace ember {
namespace {

using ShopJourney = EconomyJourney;
using testing::IsEmpty;

TEST_F(ShopJourney, SellsOnlyWhatTheDiamondsCover) {
  Own({{"diamond", 10}});
  Launch();
  Open("SHOP");
  const Goods before = Inventory();
  EXPECT_FALSE(Driver::FindButton("pack3/buy"));
  Tap("pack2/buy");
  AwaitText("+5.500");
  Open("tabs/lootBoxes");
  EXPECT_THAT(AuditScreen(), IsEmpty());
  Tap("blue/buy");
  EXPECT_FALSE(Driver::FindButton("blue/buy"));
  // Calls the shop past its buttons. The total below allows for one blue box and 9 of the 10
  // diamonds spent, so neither call may buy anything more.
  shop::instance->buyBlueBox();
  shop::instance->buyDiamond(1);
  EXPECT_EQ(GainSince(before), (Goods{{"diamond", -9}, {"Coins", 5500}, {"blueLootBox", 1}}));
}

TEST_F(ShopJourney, FiveVideosPayAndOneThatIsCutShortDoesNot) {
  Launch();
  Open("SHOP");
  const Goods before = Inventory();
  Open("coins/video/watch");
  PressBack();
  EXPECT_THAT(GainSince(before), IsEmpty());
  Watch("coins/video/watch");
  EXPECT_FALSE(Driver::FindButton("coins/video/watch"));
  Watch("coins/video/watch");
  // The five videos share one limit: after two for coins and three for diamonds, both buttons must
  // stay away.
  Open("tabs/diamonds");
  for (int video = 0; video < 3; ++video) Watch("diamonds/video/watch");
  EXPECT_EQ(GainSince(before), (Goods{{"Coins", 3000}, {"diamond", 6}}));
  EXPECT_FALSE(game->TapButton("diamonds/video/watch", 6));
  Open("tabs/coins");
  EXPECT_FALSE(Driver::FindButton("coins/video/watch"));
}

// A lost test flight goes back to the garage two seconds later by itself, even from under a pause panel that was opened
// in its very last frame.
TEST_F(ShopJourney, AVideoAfterAFlightLeftWhilePausedLeavesTheMenuRunning) {
  Launch();
  Open("GARAGE");
  Open("tabs/Drones");
  Tap("stage/flight");
  AwaitScene("tryDrone");
  game->Run(1);
  // The condition itself strikes the ship each time it is checked, until a hit defeats it.
  game->RunUntil([] { return Player::instance->TakeHit() == ShipHit::Result::Defeated; }, 10);
  game->RunUntil([] { return GameManagerBehavior::IsGameOver(); }, 5);
  const Vec2 pause = Driver::FindButton("PlayScenes.PauseGame").value().position;
  constexpr int kPressFrames = 4;
  // Places the tap at the very end of the two seconds. At 60 frames a second, 116 steps before the
  // press, 3 while it is held and 1 after the release make 120.
  game->Step(2 * Time::kFramesPerSecond - kPressFrames);
  game->Press(pause);
  game->Step(kPressFrames - 1);
  game->Release(pause);
  game->Step(1);
  AwaitScene("Main");
  Settle();
  Open("Header/coins");
  Watch("coins/video/watch");
  EXPECT_EQ(Time::scale, 1);
  PressBack();
  PressBack();
  ExpectHome();
}

TEST_F(ShopJourney, EachBoxPaysWhatItShowsAndCoolsDownAcrossARestart) {
  const std::string colours[] = {"blue", "silver", "gold"};
  // Two of each, so that one is left after opening and only the cooldown can explain a missing
  // open button.
  for (const std::string& colour : colours) Own({{colour + "LootBox", 2}});
  Launch();
  Open("SHOP");
  Open("tabs/lootBoxes");
  for (const std::string& colour : colours) {
    const Goods before = Inventory();
    Tap(colour + "/open");
    PressBack();
    Settle();
    EXPECT_THAT(AuditScreen(), IsEmpty());
    // The prizes are random, so the expected gain is read from the slots on the screen, less the
    // box that was used up.
    Goods expected = ShownOn(Find("opening/boxes/" + colour + "/slots")->Children());
    expected[colour + "LootBox"] = -1;
    EXPECT_EQ(GainSince(before), expected);
    PressBack();
    EXPECT_FALSE(Driver::FindButton(colour + "/open"));
  }
  PressBack();
  ExpectHome();

  const Goods before = Inventory();
  // The cooldown is 30 minutes and runs on while the game is closed: after 20 minutes a little
  // under 10 remain, hence "09:", and 10 more free all three boxes.
  Reopen(TimeSpan::FromMinutes(20));
  Launch();
  Open("SHOP");
  Open("tabs/lootBoxes");
  EXPECT_THAT(GainSince(before), IsEmpty());
  EXPECT_TRUE(Driver::Shows("09:") && !Driver::FindButton("OPEN")) << Situation();
  ComeBackAfter(TimeSpan::FromMinutes(10));
  for (const std::string& colour : colours) EXPECT_TRUE(Driver::FindButton(colour + "/open"));
}

// Where OPEN is hidden, what stands in for it says why: the cooldown, none owned, or too few diamonds to buy one.
TEST_F(ShopJourney, AShutBoxSaysWhyOnItsOpenButton) {
  Own({{"diamond", 6}, {"blueLootBox", 2}});
  Launch();
  Open("SHOP");
  Open("tabs/lootBoxes");
  Tap("blue/open");
  PressBack();
  Settle();
  PressBack();
  const auto shownReason = [](const std::string& colour) {
    const Object& shut = *Find("lootBoxes/list/" + colour + "/shut");
    // Stays "open" when none of the reasons is active.
    std::string shown = "open";
    for (const char* reason : {"cooling", "none", "dear"}) {
      if (shut.FindChild(reason)->IsActiveSelf()) shown = reason;
    }
    return shown;
  };
  // Of two blue boxes one is left but cooling. No silver or gold box is owned, and 6 diamonds
  // cover the silver price but not the gold one.
  EXPECT_EQ(shownReason("blue"), "cooling");
  EXPECT_TRUE(Driver::Shows("29:")) << Situation();
  EXPECT_EQ(shownReason("silver"), "none");
  EXPECT_EQ(shownReason("gold"), "dear");
  EXPECT_THAT(AuditScreen(), IsEmpty());

  Tap("silver/buy");
  EXPECT_EQ(shownReason("silver"), "open");
  EXPECT_TRUE(Driver::FindButton("silver/open"));
  EXPECT_EQ(shownReason("blue"), "cooling");
}

TEST_F(ShopJourney, ABoxOpenedOnTheMapLeavesTheWayBack) {
  Own({{"blueLootBox", 1}});
  Launch();
  Open("ADVENTURE");
  AwaitScene("Map_level");
  for (const char* button : {"/Header/coins", "tabs/lootBoxes", "blue/open", "COLLECT"}) Open(button);
  PressBack();
  EXPECT_FALSE(Find("/headerUI/shop"));
  EXPECT_TRUE(Driver::FindButton("dock/wheel")) << Situation();
}

TEST(BoxLottery, EachSlotDrawsItsOwnPrizes) {
  using Codes = std::set<int>;
  const auto drawn = [](std::vector<BoxPrize> (*lottery)(), size_t slot) {
    Codes codes;
    // The sets must match exactly, so every code has to turn up at least once. With 2000 draws,
    // even a prize with a chance of 1 in 100 is missed only about twice in a billion runs.
    for (int i = 0; i < 2000; ++i) codes.insert(lottery().at(slot).code);
    return codes;
  };
  EXPECT_EQ(drawn(DrawBlueBox, 0), (Codes{0, 1}));
  EXPECT_EQ(drawn(DrawBlueBox, 1), (Codes{2, 3, 4, 5, 6}));
  EXPECT_EQ(drawn(DrawBlueBox, 2), (Codes{9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(drawn(DrawSilverBox, 2), (Codes{2, 3, 4, 5, 6, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(drawn(DrawSilverBox, 3), (Codes{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(drawn(DrawGoldBox, 4), (Codes{0, 1, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
}

}  // namespace
}  // namespace ember
