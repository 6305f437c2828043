/*
 * Plays one side of an online match and checks the record that is kept of it: events with their
 * times, waves, result and length. An idle director replaces the real one, so the test itself
 * announces waves and sets the clock.
 */
#include "online/api.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "support/ship_test.h"

namespace ember {

/// A director whose waves and clock the test moves by hand.
class IdleMatchDirector : public LevelManagerMultiplayer {
 public:
  void OnFrame() override {}

 protected:
  void InternalStart() override {}
};
REGISTER_COMPONENT(IdleMatchDirector);

namespace {

using PlayerMatchTest = ShipTest;

TEST_F(PlayerMatchTest, RecordsItsRunInOrderAndStopsWhenDead) {
  Launch(GameState::PvP);
  auto& director = Object::Create("match").Add<IdleMatchDirector>();
  Ship().InitializeMultiplayer(1);
  // Initializing alone opens no record. It appears in the step after the director has an active
  // wave.
  EXPECT_FALSE(Ship().pvpRun);
  director.Waves.push_back({Object::Create("vee"), 1});
  director.ActiveWaveIndex = 0;
  game->Step();
  ASSERT_TRUE(Ship().pvpRun);

  Ship().OnWaveChanged(0, "vee");
  game->Run(1);
  EXPECT_NEAR(Ship().CurrentWaveTime(), 1, 0.02);
  // The second ship5 changes nothing and must add no event.
  Take("ship5");
  Take("ship5");
  Ship().OnWaveEnded(0, "vee");
  director.GameTime = 7;
  EXPECT_EQ(Ship().TakeHit(), ShipHit::Result::LifeLost);
  Ship().OnWaveChanged(1, "ring");
  Ship().OnPlayerVictory(true, PvpResultID::WipeOut);

  const API::PvpRunObject& run = *Ship().pvpRun;
  std::vector<std::string> events;
  events.reserve(run.data.runtimeEvents.size());
  for (const API::EventObject& event : run.data.runtimeEvents) {
    events.push_back(fmt::format("{}={}@{:.0f}", static_cast<int>(event.eventID), event.eventValue, event.timeStamp));
  }
  // Times come from the director's clock, which stands at 0 until it is set to 7, so the second
  // that was run does not show. The wave announced after the death is left out, yet the result is
  // still recorded.
  EXPECT_THAT(events, testing::ElementsAre("100=0@0", "300=5@0", "101=0@0", "200=1@7"));
  EXPECT_THAT(run.data.waves, testing::ElementsAre("vee"));
  EXPECT_TRUE(run.data.victory);
  EXPECT_EQ(run.runtime, 7);
}

}  // namespace
}  // namespace ember
