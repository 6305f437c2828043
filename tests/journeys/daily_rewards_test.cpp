#include <array>
#include <set>

#include "battle/sound/fx_sound.h"
#include "economy/calendar/daily_reward_manager.h"
#include "economy/rewards/spec_offer_setup.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/text/typesetting.h"
#include "menu/split_date.h"
#include "support/economy_journey.h"

namespace ember {
namespace {

using testing::IsEmpty;

class DailyJourney : public EconomyJourney {
 protected:
  static bool IsOfferOpen() { return Find("/offer/popup") != nullptr; }

  /// The first launch, and the next one a day later, with the calendar open.
  void LaunchOnTheSecondDay() {
    Launch();
    Reopen(TimeSpan::FromHours(25));
    Launch();
  }

  void ClaimAndAwaitOffer() {
    Tap("CLAIM");
    Tap("COLLECT");
    ASSERT_TRUE(game->RunUntil(IsOfferOpen, 6)) << Situation();
    game->Run(0.4F);
  }

  void BuyWhatIsShown() {
    EXPECT_THAT(AuditScreen(), IsEmpty());
    Goods expected = ShownOn(Find("/offer/popup/window/items")->Children());
    const std::string price = FindOn<Text>("/offer/popup/window/buy/label")->text;
    if (price != "FREE") expected["diamond"] -= std::stoi(price);
    const Goods before = Inventory();
    Tap("popup/window/buy");
    Tap("COLLECT");
    EXPECT_EQ(GainSince(before), expected);
  }

  /// Which of its marks each day of the calendar shows: "c" collected, "n" next, "!" claimable, "." to come.
  static std::string Marks() {
    std::string marks;
    for (int day = 1; day <= 28; ++day) {
      const Object& cell = *Find("dailyRewardWin/day" + std::to_string(day));
      const auto shows = [&](const char* mark) { return cell.FindChild(mark)->IsActive(); };
      marks += shows("collected") ? 'c' : shows("next") ? 'n' : shows("claim") ? '!' : '.';
    }
    return marks;
  }

  static void RuleOutSpecialOffers() { specOfferSetup::instace->specOfferEventPriorList.clear(); }
};

TEST_F(DailyJourney, NothingPopsUpOnTheFirstDay) {
  Launch();
  game->Run(5);
  ExpectHome();
  Open("DAILY");
  EXPECT_THAT(AuditScreen(), IsEmpty());
  EXPECT_TRUE(Driver::Shows("23:59:5") && !Driver::FindButton("CLAIM")) << Situation();
  PressBack();
  ExpectHome();
}

TEST_F(DailyJourney, ConfirmingAClaimClicks) {
  LaunchOnTheSecondDay();
  Tap("CLAIM");
  game->Run(1);
  const double tapped = Time::realNow;
  Tap("COLLECT");
  EXPECT_LT(FXSound::THIS->ButtonClick.TimeSinceLastPlay(), Time::realNow - tapped);
}

TEST_F(DailyJourney, AMonthOfRewardsAndDealsPaysWhatIsShown) {
  Own({{"diamond", 500}});
  LaunchOnTheSecondDay();
  RuleOutSpecialOffers();
  for (int day = 1; day <= 28; ++day) {
    SCOPED_TRACE(day);
    const Goods before = Inventory();
    const Goods shown = ShownOn({Find("dailyRewardWin/day" + std::to_string(day))});
    Tap("CLAIM");
    Tap("COLLECT");
    if (!game->RunUntil(IsOfferOpen, 4)) Tap("DEAL");
    game->Run(0.4F);
    EXPECT_EQ(GainSince(before), shown);
    EXPECT_EQ(specOfferSetup::instace->actualDay->object().Name(), "deal" + std::to_string(day));
    BuyWhatIsShown();
    ComeBackAfter(TimeSpan::FromDays(1));
    AwaitText("CLAIM");
  }
  EXPECT_EQ(DailyRewardManager::RewardsCollected(), 28);
  EXPECT_TRUE(Driver::FindButton("dailyRewardWin/day1"));
}

TEST_F(DailyJourney, EachDayShowsWhetherItIsCollectedClaimableOrToCome) {
  Own({{"DailyRewardsCollected", 5}});
  LaunchOnTheSecondDay();
  RuleOutSpecialOffers();
  AwaitText("CLAIM");
  EXPECT_EQ(Marks(), "ccccc!......................");
  ClaimAndAwaitOffer();
  PressBack();
  game->Run(2);
  Open("DAILY");
  EXPECT_EQ(Marks(), "ccccccn.....................");
}

TEST_F(DailyJourney, EveryAmountOfTheCalendarIsDrawnAtOneSize) {
  Launch();
  Open("DAILY");
  std::set<float> sizes;
  for (int day = 1; day <= 28; ++day) {
    const Text& amount = *FindOn<Text>("dailyRewardWin/day" + std::to_string(day) + "/amount");
    const TypeBlock& set = amount.SetIn(amount.Get<Rect>().Size());
    EXPECT_TRUE(set.fits) << amount.text;
    sizes.insert(set.size);
  }
  EXPECT_EQ(sizes.size(), 1);
}

TEST_F(DailyJourney, QuittingBeforeTheConfirmationDoesNotPayTwice) {
  Own({{"ADCount", 0}});
  LaunchOnTheSecondDay();
  Tap("dailyRewardWin/day1");
  Reopen();
  Launch();
  EXPECT_FALSE(Find("/calendar"));
  EXPECT_EQ(Prefs::GetInt("Coins"), 2000);
  EXPECT_EQ(Prefs::GetInt("ADCount"), 5);
  EXPECT_EQ(DailyRewardManager::NextCollectTime(), DateTime(2025, 3, 5, 9, 30, 0));
}

TEST_F(DailyJourney, ADealSellsOnceAndEndsOnTime) {
  LaunchOnTheSecondDay();
  ClaimAndAwaitOffer();
  PressBack();
  game->Run(5);
  ExpectHome();
  Open("DEAL");
  ComeBackAfter(TimeSpan::FromHours(12));
  game->Run(2);
  EXPECT_FALSE(IsOfferOpen() || Driver::FindButton("DEAL"));

  ComeBackAfter(TimeSpan::FromHours(-6));
  Open("DEAL");
  BuyWhatIsShown();
  Reopen();
  Launch();
  game->Run(4);
  EXPECT_FALSE(IsOfferOpen() || Driver::FindButton("DEAL"));
}

TEST_F(DailyJourney, ASpecialOfferAnswersANeedAndOutlastsARestart) {
  Own({{"DailyRewardsCollected", 4}, {"Inventory_Bomb", 9}, {"Coins", 9000}, {"Inventory_superPower", 9}});
  Launch();
  AwaitText("ESCORT REFIT");
  EXPECT_FALSE(Driver::FindButton("popup/window/buy"));
  specOfferSetup::instace->BuyShownOffer();
  EXPECT_EQ(Prefs::GetInt("droneCard"), 0);

  Own({{"diamond", 8}});
  Reopen(TimeSpan::FromHours(2));
  Launch();
  game->Run(3);
  EXPECT_TRUE(Driver::Shows("05:59:") && !IsOfferOpen()) << Situation();
  Open("left/offer");
  BuyWhatIsShown();
  game->Run(3);
  EXPECT_FALSE(IsOfferOpen() || Driver::FindButton("left/offer"));
}

/// What a career owns on some day, beside what the daily rewards gave, and the special offer that then comes up.
struct CareerDay {
  int rewards;
  const char* offer;
  int bombs, shields, lives, firePowers, superPowers, slowMotions, coins, droneCards, shieldCards, silverBoxes,
      goldBoxes;

  Goods Owned() const {
    return {{"DailyRewardsCollected", rewards},  {"Inventory_Bomb", bombs},
            {"Inventory_Shield", shields},       {"Inventory_extraLife", lives},
            {"Inventory_Bullet", firePowers},    {"Inventory_superPower", superPowers},
            {"Inventory_Retarder", slowMotions}, {"Coins", coins},
            {"droneCard", droneCards},           {"shieldCard", shieldCards},
            {"silverLootBox", silverBoxes},      {"goldLootBox", goldBoxes}};
  }
};

// One career from the second daily reward to the twelfth. It takes boosters after a defeat, buys one offer, spends its
// coins on ships and its cards on upgrades, and wins boosters on the wheel; the first silver box is the 14th reward.
constexpr std::array kCareer{
    // Spent the first boosters after defeats; the second reward's two shields are left.
    CareerDay{2, "CADET KIT", 0, 2, 0, 0, 0, 0, 1200, 3, 3, 0, 0},
    // Bought the kit with the third reward's diamonds, and the Kestrel's upgrades with its coins.
    CareerDay{3, "EMPTY POCKETS", 3, 5, 2, 0, 0, 0, 1800, 4, 3, 0, 0},
    CareerDay{4, "POWER SURGE", 3, 4, 2, 0, 0, 0, 5200, 4, 4, 0, 0},
    // The wheel gave a super power and a slow motion; the cards went on the drone.
    CareerDay{5, "ESCORT REFIT", 3, 4, 2, 0, 1, 1, 3400, 1, 2, 0, 0},
    // The Twinfang took the coins; the wheel gave a fire power, and battles new cards.
    CareerDay{6, "GEM CUTTER", 3, 4, 2, 1, 1, 1, 700, 3, 4, 0, 0},
    // Short of nothing but boxes.
    CareerDay{7, "TREASURE HOLD", 2, 3, 1, 1, 1, 1, 4300, 4, 5, 0, 0},
    CareerDay{8, "POWER SURGE", 2, 3, 1, 0, 0, 0, 9300, 5, 6, 0, 0},
    CareerDay{9, "GEM CUTTER", 5, 3, 1, 1, 0, 0, 1500, 5, 6, 0, 0},
    CareerDay{10, "ESCORT REFIT", 5, 3, 1, 1, 0, 0, 3900, 2, 0, 0, 0},
    CareerDay{11, "EMPTY POCKETS", 4, 2, 0, 0, 1, 1, 1600, 4, 3, 0, 0},
    CareerDay{12, "CADET KIT", 0, 1, 0, 2, 1, 1, 6100, 4, 4, 0, 0},
};

TEST_F(DailyJourney, ACareerMeetsEverySpecialOffer) {
  std::set<std::string> met;
  for (const CareerDay& day : kCareer) {
    SCOPED_TRACE(day.rewards);
    Own(day.Owned());
    // The offer of the day before has run out.
    SplitDate{"specOffer"}.Write(options.now.AddHours(-1));
    Reopen();
    Launch();
    game->RunUntil(IsOfferOpen, 4);
    EXPECT_TRUE(IsOfferOpen() && Driver::Shows(day.offer)) << Situation();
    if (Driver::Shows(day.offer)) met.insert(day.offer);
  }
  std::set<std::string> offers;
  for (const Ref<dailyOffer>& offer : specOfferSetup::instace->specOfferEventPriorList) {
    offers.insert(offer->daydailySpecOffer.name);
  }
  EXPECT_EQ(met, offers);
}

TEST_F(DailyJourney, AStoredOfferThatDoesNotExistIsDropped) {
  Own({{"specOffer_activeEvent", 99}, {"DailyRewardsCollected", -3}});
  SplitDate{"specOffer"}.Write(options.now.AddHours(1));
  Launch();
  game->Run(3);
  EXPECT_FALSE(*specOfferSetup::isSpecOffer);
  Open("DAILY");
}

}  // namespace
}  // namespace ember
