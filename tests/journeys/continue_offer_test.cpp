/*
 * Loses the ship in the first level and follows the offer to continue through each way out: a
 * whole video, a video closed early, a refusal and an expired countdown.
 */
#include "battle/player/player.h"
#include "support/road.h"

namespace ember {
namespace {

class ContinueOffer : public Road {
 protected:
  void DieInTheFirstLevel() {
    EnterLevel(1);
    // The condition itself deals the damage: each check lands another hit until one defeats the
    // ship.
    game->RunUntil([] { return Player::instance->TakeHit() == ShipHit::Result::Defeated; }, 10);
    AwaitText("CONTINUE?");
  }
};

TEST_F(ContinueOffer, HoldsItsCountdownDuringTheVideoAndResumesToAWin) {
  DieInTheFirstLevel();
  game->Run(5);  // Less time is left than the video takes.
  Tap("REVIVE");
  game->Run(4);
  EXPECT_FALSE(Driver::Shows("DEFEAT"));
  Tap("RESUME");
  game->Run(1);
  ASSERT_TRUE(Driver::ShipPosition() && Driver::FindButton("PauseGame")) << Situation();
  EXPECT_EQ(Time::scale, 1);
  WinAtOnce();
}

TEST_F(ContinueOffer, RunsOutIntoTheDefeat) {
  DieInTheFirstLevel();
  game->Run(6);
  // The offer must still stand after 6 seconds, so the defeat that follows comes from the
  // countdown's end.
  EXPECT_TRUE(Driver::Shows("CONTINUE?"));
  AwaitText("DEFEAT");
  EXPECT_FALSE(Driver::Shows("CONTINUE?"));
}

TEST_F(ContinueOffer, AVideoClosedEarlyGivesNothing) {
  DieInTheFirstLevel();
  Tap("REVIVE");
  game->Run(1);
  PressBack();
  game->Run(1);
  EXPECT_TRUE(Driver::Shows("CONTINUE?")) << Situation();
  AwaitText("DEFEAT", 10);
}

TEST_F(ContinueOffer, DecliningShowsTheDefeatWithTimeRunning) {
  DieInTheFirstLevel();
  Tap("NO THANKS");
  AwaitText("DEFEAT", 1);
  EXPECT_EQ(Time::scale, 1);
}

}  // namespace
}  // namespace ember
