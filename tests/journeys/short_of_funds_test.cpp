#include "menu/short_of_funds.h"

#include "support/economy_journey.h"

namespace ember {
namespace {

using ShortOfFundsJourney = EconomyJourney;
using testing::IsEmpty;

TEST(ShortOfFunds, TheLineNamesWhatIsMissingInTheGamesOwnWords) {
  EXPECT_EQ(ShortOfFunds::Line("Coins", 12500), "Need 12.500 more coins");
  EXPECT_EQ(ShortOfFunds::Line("diamond", 1), "Need 1 more diamond");
  EXPECT_EQ(ShortOfFunds::Line("gem3", 2), "Need 2 more gems");
  EXPECT_EQ(ShortOfFunds::Line("shieldCard", 4), "Need 4 more shield cards");
  EXPECT_EQ(ShortOfFunds::Line({{"diamond", 25}, {"gem2", 3}}), "Need 25 more diamonds and 3 more gems");
}

TEST_F(ShortOfFundsJourney, ATapOnWhatThePlayerCannotAffordSaysWhatIsMissingAndBuysNothing) {
  struct Case {
    const char* screen;
    const char* button;
    bool switchedOff;
    const char* line;
  };
  const Case cases[] = {
      {"SHOP", "pack3/buy", true, "Need 7 more diamonds"},
      {"SKILLS", "spin", true, "Need 2.800 more coins"},
      {"GARAGE", "steps/power/refuse", false, "Need 60 more coins"},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.button);
    Reopen();
    Own({{"diamond", 5}, {"Coins", 1200}});
    if (std::string_view(tried.screen) == "GARAGE") Own({{"Coins", 40}});
    Launch();
    Open(tried.screen);
    const Goods before = Inventory();
    ASSERT_TRUE(game->TapButton(tried.button, 3, tried.switchedOff)) << Situation();
    game->Run(0.5F);
    EXPECT_TRUE(Driver::Shows(tried.line)) << Situation();
    EXPECT_THAT(AuditScreen(), IsEmpty());
    EXPECT_THAT(GainSince(before), IsEmpty());
    game->Run(2.5F);
    EXPECT_FALSE(Driver::Shows(tried.line));
  }
}

TEST_F(ShortOfFundsJourney, AButtonThatIsOffForAnotherReasonSaysNothing) {
  Own({{"diamond", 50}});
  Launch();
  Open("SHOP");
  ShortOfFunds& refusal = Find("pack3/buy")->Get<ShortOfFunds>();
  refusal.RefuseShownPrice();
  game->Run(0.5F);
  EXPECT_FALSE(refusal.IsRefusing());
  EXPECT_FALSE(Driver::Shows("Need")) << Situation();
}

}  // namespace
}  // namespace ember
