/*
 * Plays the quick battles from their cards: which are open on a day, what a win pays, and what a
 * card offers once it is spent. A card's state is stored in Prefs, and moving the clock between
 * launches brings the next weekday. The tests start from the carousel and end with what it offers
 * afterwards.
 */
#include <gmock/gmock.h>

#include <set>

#include "ads/ad_manager.h"
#include "battle/game_manager_behavior.h"
#include "economy/modes/qb_event.h"
#include "engine/core.h"
#include "menu/setup.h"
#include "support/modes_journey.h"

namespace ember {
namespace {

using testing::ElementsAre;

class QuickBattleJourney : public ModesJourney {
 protected:
  /// In the carousel's order, with a star on those that are open today.
  static std::vector<std::string> Cards() {
    std::vector<std::string> names;
    for (const Object* card : Find("/quickBattleMenu/carousel/view/content")->Children()) {
      // Drops the four letters of "card": an open card1 becomes "1*", a closed one "1".
      names.push_back(card->Name().substr(4) + (card->Get<qbEvent>().isActive ? "*" : ""));
    }
    return names;
  }
};

TEST_F(QuickBattleJourney, TenWavesEndInABossAndPayTheCardOnce) {
  OpenMode("quickBattle");
  Tap("card1/start");
  AwaitScene("quickBattle");
  // A copy, taken before the battle, so the prizes can still be compared after the return to the
  // menu.
  const std::vector<QuickBattleReward> prizes = setup::actualQuickBattleReward;
  ASSERT_EQ(prizes.size(), 3U) << "the coins, and two gems one by one";
  const int coins = setup::Coins();

  std::set<int> bossWaves;
  game->SetPilot(true, true);
  ASSERT_TRUE(game->RunUntil(
      [&] {
        // Waves count from 0, so 1 is added: a boss met while Wave() is 9 is noted as wave 10. The
        // run ends when Wave() reaches 10, after ten waves.
        if (FindWithTag("boss")) bossWaves.insert(GameManagerBehavior::Instance->Wave() + 1);
        return GameManagerBehavior::Instance->Wave() == 10;
      },
      400));
  EXPECT_THAT(bossWaves, ElementsAre(10));
  FlyToVictory();
  EXPECT_TRUE(Driver::Shows("The Swarm"));
  Tap("CONTINUE");
  AwaitMenu();
  EXPECT_EQ(setup::Coins(), coins + 3000);
  // The last character of the prize's key is the gem's number, so a key ending in 2 checks gem 2.
  for (const size_t gem : {1, 2}) EXPECT_GE(setup::Gem(prizes[gem].key.back() - '0'), 1);

  AwaitText("QUICK BATTLE");
  EXPECT_FALSE(Offers("card1/start"));
  Tap("card1/video");
  AwaitScene("quickBattle");
  LoseAtOnce();
  Tap("BACK");
  AwaitMenu();
  // A second prize would bring the total to 6000 more than at the start. The bound leaves room for
  // coins picked up in battle.
  EXPECT_LT(setup::Coins(), coins + 6000) << "a defeat wins no prize";
  EXPECT_TRUE(Offers("card1/video"));
}

TEST_F(QuickBattleJourney, EveryCardOpensOnItsWeekdayAndStartsItsOwnBattle) {
  for (int card = 1; card <= 7; ++card) {
    SCOPED_TRACE(card);
    OpenMode("quickBattle");
    if (card == 1) {
      EXPECT_THAT(Cards(), ElementsAre("2", "3", "4", "6", "7", "1*", "5*"));
    }
    const std::string start = fmt::format("card{}/start", card);
    // The last card in the row has to be scrolled into view before its button can be tapped.
    if (Cards().back() == fmt::format("{}*", card)) Tap("carousel/next");
    game->Run(0.5F);
    Tap(start);
    AwaitScene(card == 1 ? "quickBattle" : fmt::format("quickBattle{}", card));
    EXPECT_EQ(Prefs::GetString(fmt::format("quickBattleState{}", card)), "AD");
    // A day later the next card's weekday has come, which keeps the loop's number and the date in
    // step.
    Reopen(TimeSpan::FromDays(1));
  }
}

TEST_F(QuickBattleJourney, ACardThatIsSpentOrHasNoVideoCannotBeStarted) {
  for (const char* state : {"InActive", "AD"}) {
    SCOPED_TRACE(state);
    Prefs::SetString("quickBattleState1", state);
    ReachHome();
    // Without ads, a card in the "AD" state has no video to offer, so it must look as unavailable
    // as a spent one.
    AdManager::SetAdsEnabled(false);
    Tap("DownDoc/modes");
    TapCard("quickBattle");
    EXPECT_TRUE(Offers("card1/unavailable"));
    EXPECT_FALSE(Offers("card1/start") || Offers("card1/video"));
    Reopen();
  }
}

}  // namespace
}  // namespace ember
