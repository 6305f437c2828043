/*
 * Checks who wins a match, for what reason and at what time. StandingPlayer gives the referee
 * whatever state, wave and wave time a test sets, so no battle has to be played. Judge feeds both
 * players to PvpManager frame by frame until there is a decision, and Countdown reads what the
 * player would see meanwhile.
 */
#include "online/pvp/pvp_manager.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace ember {

class StandingPlayer : public Component, public IPvpPlayer {
 public:
  enum State { Alive, Dead, Finished };
  struct Standing {
    State state = Alive;
    int wave = 0;
    float time = 0;
  };

  std::string name() const override { return object().Name(); }
  // A finished player counts as alive too, since only Dead is excluded.
  bool IsAlive() const override { return !IsDead(); }
  bool IsDead() const override { return standing.state == Dead; }
  bool IsFinished() const override { return standing.state == Finished; }
  int CurrentWaveIndex() const override { return standing.wave; }
  float CurrentWaveTime() const override { return standing.time; }
  bool IsLocalPlayer() const override { return name() == "ship"; }
  void OnPlayerVictory(bool /*showResults*/, PvpResultID /*resultID*/) override {}
  void OnPlayerDefeat(bool /*showResults*/) override {}
  void MarkLeader() override {}
  void UnmarkLeader() override {}

  Standing standing;
};
REGISTER_COMPONENT(StandingPlayer);

namespace {

using enum StandingPlayer::State;
using enum PvpResultID;

class RefereeTest : public EngineTest {
 protected:
  RefereeTest() {
    LoadScene("base: scenes/battle/match_display");
    ship = Object::Create("ship").Add<StandingPlayer>();
    rival = Object::Create("rival").Add<StandingPlayer>();
  }

  /// Until there is a decision, or the match clock shows that time.
  PvpResult Judge(PvpManager& referee, float until) {
    PvpResult result;
    // The bound of 24,000 frames ends the loop even if no decision comes and the clock stands
    // still.
    for (int frame = 0; frame < 400 * 60 && !result.GameOver() && referee.TimePassed() < until; ++frame) {
      referee.Update({ship, rival});
      result = referee.CheckWinner();
    }
    return result;
  }

  static std::string Countdown() {
    const Text* seconds = FindOn<Text>("countdown/seconds");
    // An empty text means that no countdown is on show.
    return seconds ? seconds->text : "";
  }

  Ref<StandingPlayer> ship, rival;
};

TEST_F(RefereeTest, Decides) {
  const struct {
    StandingPlayer::Standing ship, rival;
    PvpResultID result;
    const char* winner;
    float at;
  } rows[] = {
      {{Finished, 7, 9}, {Alive, 6, 30}, Finish, "ship", 0},    {{Dead, 6, 30}, {Finished, 7, 9}, Finish, "rival", 0},
      {{Finished, 7, 9}, {Finished, 7, 8}, Finish, "rival", 0}, {{Dead, 3, 5}, {Dead, 2, 20}, WipeOut, "ship", 0},
      {{Dead, 3, 5}, {Dead, 3, 6}, WipeOut, "rival", 0},        {{Dead, 2, 9}, {Alive, 3, 1}, Survivor, "rival", 0},
      {{Alive, 3, 9}, {Dead, 3, 8}, Survivor, "ship", 0},       {{Alive, 9, 0}, {Dead, 0, 8}, Survivor, "ship", 0},
      {{Dead, 3, 1}, {Alive, 2, 9}, BestRun, "ship", 45},       {{Alive, 0, 1}, {Dead, 8, 9}, BestRun, "rival", 45},
      {{Alive, 7, 0}, {Alive, 1, 0}, WaveLead, "ship", 0},      {{Alive, 2, 0}, {Alive, 8, 0}, WaveLead, "rival", 0},
      {{Alive, 2, 0}, {Alive, 7, 0}, TimeOut, "rival", 300},    {{Alive, 4, 6}, {Alive, 4, 6}, TimeOut, "ship", 300},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(&row - rows);
    ship->standing = row.ship;
    rival->standing = row.rival;
    // A new referee for each row starts the match clock at zero.
    PvpManager referee({});
    const PvpResult result = Judge(referee, 999);
    ASSERT_TRUE(result.GameOver());
    EXPECT_EQ(result.ResultID, row.result);
    EXPECT_EQ(result.Winner->name(), row.winner);
    EXPECT_NEAR(referee.TimePassed(), row.at, 0.1);
  }
}

TEST_F(RefereeTest, TheDeathTimeEndsWhenTheSurvivorOvertakes) {
  ship->standing = {Dead, 3, 10};
  rival->standing = {Alive, 3, 9};
  PvpManager referee({});
  EXPECT_EQ(Judge(referee, 20.5F).ResultID, None);
  // Of the 45 seconds, 24.5 are left, shown without the fraction.
  EXPECT_EQ(Countdown(), "24");
  // At the same wave, 11 passes the dead ship's 10, so the match ends before the 45 seconds are
  // over.
  rival->standing.time = 11;
  EXPECT_EQ(Judge(referee, 21).ResultID, Survivor);
}

TEST_F(RefereeTest, ALateDeathRunsOnTheMatchClock) {
  PvpManager referee({});
  Judge(referee, 269);
  EXPECT_EQ(Countdown(), "");
  // At 269 only 31 seconds of the match remain, fewer than the 45 of a death time, so none begins.
  // The countdown shows 300 - 280.5 instead, and the result is TimeOut.
  ship->standing = {Dead, 3, 10};
  Judge(referee, 280.5F);
  EXPECT_FALSE(referee.DeathTimeStarted());
  EXPECT_EQ(Countdown(), "19");
  EXPECT_EQ(Judge(referee, 999).ResultID, TimeOut);
}

}  // namespace
}  // namespace ember
