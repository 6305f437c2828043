/*
 * Spins the prize wheels of the menu, the skill screen and the won battle, and compares what is
 * paid with what is shown. Rig decides where the wheel stops; the goods counted before the spin
 * and GainSince after it give the payment. ExpectPaidAsShown holds that against the announcement
 * and the sector under the pointer. AfterAWin adds the way to the bonus wheel to any journey that
 * can win at once, so the same checks serve levels, challenges and matches.
 */
#include "battle/game_skills.h"
#include "economy/wheels/game_skills_controller.h"
#include "economy/wheels/prize_wheel.h"
#include "support/economy_journey.h"
#include "support/match_journey.h"
#include "support/modes_journey.h"

namespace ember {
namespace {

using testing::IsEmpty;

// Searched on every call, because reopening the game or changing the scene replaces the wheel. A
// wheel must be in the scene.
PrizeWheel& Wheel() { return *FindOfType<PrizeWheel>(); }

// One sector gets the whole probability and the rest none, which makes the draw certain.
void Rig(PrizeWheel& wheel, size_t sector) {
  for (size_t i = 0; i < wheel.sectors.size(); ++i) wheel.sectors[i]->Probability = i == sector ? 1 : 0;
}

/// The gain is what is announced and, but for the mystery gem, what the pointer points at.
void ExpectPaidAsShown(const Goods& before) {
  const PrizeWheel& wheel = Wheel();
  const bool mystery = wheel.lutriObject->IsActive();
  const Object& prize = mystery ? *wheel.lutriObject->FindChild("prize") : *wheel.spritePos;
  EXPECT_EQ(GainSince(before), ShownOn(prize.Children()));
  Object& sector = wheel.sectors.at(wheel.SectorUnderPointer())->object();
  // The remainder folds full turns away, so 725 degrees count as 5. The sector at the pointer may
  // be up to 15 degrees from upright.
  EXPECT_NEAR(std::remainder(sector.Angle(), 360), 0, 15);
  EXPECT_EQ(mystery, sector.Name() == "RandomGem");
  // The sector of the mystery gem does not tell which gem it pays, so there only the announcement
  // can be compared.
  if (!mystery) {
    EXPECT_EQ(GainSince(before), ShownOn({&sector}));
  }
}

void ExpectEverySectorPaysAsShown(Driver& game) {
  // A short spin, so that the 2.5 s below cover both turning and paying.
  Wheel().spinSeconds = 0.2F;
  for (size_t sector = 0; sector < Wheel().sectors.size(); ++sector) {
    SCOPED_TRACE(sector);
    const Goods before = Inventory();
    Rig(Wheel(), sector);
    Wheel().StartSpinning();
    game.Run(2.5F);
    EXPECT_EQ(Wheel().SectorUnderPointer(), sector);
    ExpectPaidAsShown(before);
  }
}

using WheelJourney = EconomyJourney;

TEST_F(WheelJourney, TheLuckyWheelIsFreeEveryHalfHourAndHoldsThePlayerUntilItHasPaid) {
  Launch();
  Open("WHEEL");
  Goods before = Inventory();
  Tap("FREE SPIN");
  PressBack();
  // During the spin the back key must neither close the wheel nor ask to quit, and a second round
  // must be refused.
  EXPECT_FALSE(Driver::FindButton("EXTRA SPIN") || Find("/quit") || Wheel().StartRound());
  game->Run(6);
  ExpectPaidAsShown(before);
  PressBack();

  Reopen(TimeSpan::FromMinutes(20));
  Launch();
  Open("WHEEL");
  // Twenty of the thirty minutes have passed, and a few seconds of play, so the clock shows nine
  // minutes and some seconds.
  EXPECT_TRUE(Driver::Shows("00:09:") && !Driver::FindButton("FREE SPIN")) << Situation();
  before = Inventory();
  Watch("EXTRA SPIN");
  game->Run(6);
  ExpectPaidAsShown(before);
  Tap("COLLECT");
  // Ten more minutes complete the half hour.
  ComeBackAfter(TimeSpan::FromMinutes(10));
  EXPECT_TRUE(Driver::FindButton("FREE SPIN"));
  ExpectEverySectorPaysAsShown(*game);
}

TEST_F(WheelJourney, ASpinThatIsCutShortStillPaysOnce) {
  Launch();
  Open("WHEEL");
  Rig(Wheel(), 6);
  Goods before = Inventory();
  Open("FREE SPIN");
  // Reopened while the wheel is still turning; the gem must be in the save all the same.
  Reopen();
  EXPECT_THAT(GainSince(before), testing::ElementsAre(testing::Pair(testing::StartsWith("gem"), 1)));

  // What a crash in mid-spin leaves behind.
  EXPECT_FALSE(Prefs::HasKey("luckyWheel_owed"));
  // The stored number is the sector still to be paid. Sector 0 pays its 10,000 coins the next time
  // the wheel is opened.
  Own({{"luckyWheel_owed", 0}});
  before = Inventory();
  Launch();
  Open("WHEEL");
  Tap("COLLECT", 8);
  EXPECT_EQ(GainSince(before), (Goods{{"Coins", 10000}}));
}

TEST_F(WheelJourney, TheMysteryGemIsPaidInTheFrameThatSettlesTheSpin) {
  Launch();
  Open("WHEEL");
  Rig(Wheel(), 6);
  const Goods before = Inventory();
  Tap("FREE SPIN");
  // The key goes away when the prize is paid, so the gain is checked in that very frame, before
  // the announcement has played.
  ASSERT_TRUE(game->RunUntil([] { return !Prefs::HasKey("luckyWheel_owed"); }, 8));
  EXPECT_THAT(GainSince(before), testing::SizeIs(1));
  game->Run(2);
  ExpectPaidAsShown(before);
}

TEST_F(WheelJourney, EachSkillSpinCostsMoreAndRaisesTheSkillThatItShows) {
  // One coin short of the first price of 4000, and one skill already at 11.
  Own({{"Coins", 3999}, {"playerDamage_Index", 11}});
  Launch();
  Open("SKILLS");
  EXPECT_FALSE(Driver::FindButton("skillWheel/spin"));
  // Twelve spins at 4000, 6000 and so on up to 26,000 cost 180,000, so the coins last.
  Own({{"Coins", 500'000}});
  Wheel().spinSeconds = 0.2F;
  const gameSkillsController& screen = *gameSkillsController::instance;
  for (int sector = 0; sector < 12; ++sector) {
    SCOPED_TRACE(sector);
    const Goods before = Inventory();
    Rig(Wheel(), sector);
    Open("skillWheel/spin");
    EXPECT_THAT(AuditScreen(), IsEmpty());
    const Object& announced = Wheel().spritePos->Child(sector);
    EXPECT_TRUE(announced.IsActive());
    EXPECT_EQ(announced.FindChild("skill/amount")->Get<Text>().text, screen.skillName_print->text);
    Goods gain = GainSince(before);
    // Adding the price back leaves what the spin paid. The coins drop out at zero and remain if
    // the prize itself was coins, so exactly one kind of gain is left.
    if ((gain["Coins"] += 4000 + 2000 * sector) == 0) gain.erase("Coins");
    ASSERT_EQ(gain.size(), 1U);
    std::string bonus = announced.FindChild("bonus/label")->Get<Text>().text;
    // Amounts are written with dots between the thousands, which the plain number lacks.
    std::erase(bonus, '.');
    EXPECT_THAT(bonus, testing::EndsWith(std::to_string(gain.begin()->second)));
    Tap("COLLECT");
  }
  // The skill that began at 11 is not raised any further; each of the others stands at 1 after its
  // one spin.
  for (int index = 0; index < 12; ++index) EXPECT_EQ(screen.skills[index].level, index == 3 ? 11 : 1);
  EXPECT_EQ(Prefs::GetInt("enemyBulletSpeedMultiplier_Index"), 1);
  EXPECT_EQ(Prefs::GetInt("playerDamage_Index"), 11);
}

/// The bonus wheel after a won battle of any kind, made sure to come.
template <class Kind>
class AfterAWin : public Kind {
 protected:
  /// Wins at once, and leaves the result screen by `button`.
  void ReachWheelBy(std::string_view button) {
    // The base class depends on the template parameter, so its members are found only through
    // this.
    this->WinAtOnce();
    // Must be set before the button is pressed, since leaving the result screen is what brings up
    // the wheel.
    gameSkills::Instance->Gameover_wheel_rate = 100;
    this->Tap(button);
    this->AwaitText("BONUS SPIN");
  }

  /// The spin waits for its video, and pays what it shows.
  void Spin() {
    const Goods before = Inventory();
    this->Tap("SPIN");
    this->game->Run(2);
    EXPECT_FALSE(Wheel().IsPlaying()) << "the video comes first";
    this->game->Run(10);
    ExpectPaidAsShown(before);
  }
};

class BonusWheel : public AfterAWin<Road> {
 protected:
  void ReachWheel() {
    EnterLevel(1);
    ReachWheelBy("CONTINUE");
  }
};

TEST_F(BonusWheel, SpinsOnceAfterAVideoAndLeadsOnToTheMap) {
  ReachWheel();
  EXPECT_THAT(AuditScreen(), IsEmpty());
  Spin();
  // Starts the wheel directly, without a video, to go through the sectors as well.
  ExpectEverySectorPaysAsShown(*game);
  Tap("COLLECT");
  AwaitMap();
}

using BonusWheelInModes = AfterAWin<ModesJourney>;

TEST_F(BonusWheelInModes, FollowsAChallengeAndLeadsBackToItsCards) {
  OpenMode("quickBattle");
  Tap("card1/start");
  AwaitScene("quickBattle");
  ReachWheelBy("CONTINUE");
  Spin();
  Tap("COLLECT");
  AwaitMenu();
  AwaitText("QUICK BATTLE");
}

using BonusWheelInMatches = AfterAWin<MatchJourney>;

TEST_F(BonusWheelInMatches, FollowsNextAndLeadsOnToTheLobby) {
  EnterMatch();
  ReachWheelBy("OnClick_Next");
  Spin();
  Tap("COLLECT");
  AwaitScene("Main");
}

TEST_F(BonusWheel, CanBeDeclined) {
  ReachWheel();
  const Goods before = Inventory();
  game->Key("back");
  EXPECT_FALSE(Find("/winWheel"));
  // Declining costs nothing and pays nothing.
  EXPECT_THAT(GainSince(before), IsEmpty());
  AwaitMap();
}

}  // namespace
}  // namespace ember
