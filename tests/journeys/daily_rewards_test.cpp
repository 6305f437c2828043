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
