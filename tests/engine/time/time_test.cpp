/*
 * Checks how routines, delayed calls and futures move with the frame loop. Each test queues work
 * on a Probe, advances with Step or RunFor and reads the trace or a counter, which shows what ran
 * at once, what waited for a frame and what was dropped because its owner was gone.
 */
#include "platform/future.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace ember {
namespace {

class Timing : public EngineTest {
 protected:
  // The probe is a member with an initialiser, so it exists before this body runs. The step gets
  // its start hook out of the way, and the tests begin with an empty trace.
  Timing() {
    Step();
    Probe::TakeTrace();
  }

  Ref<Probe> probe = Make("Probe: {}").Get<Probe>();
};

// The parameters are values because a routine outlives the call that made it; references to
// temporaries would dangle after the first wait.
Routine NoteAfter(Ref<Probe> probe, Waiter wait, std::string what) {
  co_await wait;
  probe->Note(what);
}

TEST_F(Timing, AtScaleZeroOnlyGameTimeAndPhysicsStandStill) {
  Time::scale = 0;
  probe->Run(NoteAfter(probe, Seconds(0.1F), "game"));
  probe->Run(NoteAfter(probe, RealSeconds(0.1F), "real"));
  probe->Run(NoteAfter(probe, Seconds(0), "soon"));
  probe->CallLater("Ping", 0.1F);
  EXPECT_EQ(Probe::TakeTrace(), "");
  // Ticking for a single step shows the order within a frame: the due routine resumes between
  // frame and late. No "step" appears, as physics stands still.
  probe->ticking = true;
  Step();
  probe->ticking = false;
  RunFor(1);
  EXPECT_EQ(Probe::TakeTrace(), "frame soon late real");
  // At a fifth of the speed, 0.1 game seconds take half a real second, which is 30 frames.
  Time::scale = 0.2F;
  Step(29);
  EXPECT_EQ(Probe::TakeTrace(), "");
  Step();
  EXPECT_EQ(Probe::TakeTrace(), "ping game");
}

Routine Nested(Ref<Probe> probe) {
  probe->Note("begun");
  co_await NoteAfter(probe, Frames(2), "inner");
  co_await Until([&probe] { return probe->count > 0; });
  // The empty reference makes the inner routine throw. The exception passes through this wait, so
  // the line below is not reached and one fault is reported.
  co_await NoteAfter(nullptr, NextFrame(), "never");
  probe->Note("never");
}

TEST_F(Timing, RoutinesNestAndAnExceptionEndsTheWholeRoutine) {
  const RoutineHandle handle = probe->Run(Nested(probe));
  EXPECT_EQ(Probe::TakeTrace(), "begun");
  Step(5);
  EXPECT_TRUE(handle.IsRunning());
  probe->count = 1;
  Step(5);
  EXPECT_EQ(Probe::TakeTrace(), "inner");
  // The handle stays set after the end, which sets it apart from that of a routine that was never
  // started.
  EXPECT_TRUE(handle && !handle.IsRunning());
  EXPECT_EQ(TakeFaults().size(), 1);
}

Routine Loop(std::function<void()> work) {
  while (true) {
    // Waiting first means that work never runs inside Run, so a handle captured by reference is
    // assigned before its first use.
    co_await NextFrame();
    work();
  }
}

TEST_F(Timing, ARoutineEndsForGoodWithItsObjectAndMayEndItself) {
  int rounds = 0;
  probe->Run(Loop([&] { rounds += 100; }));
  probe->object().SetActive(false);
  // An inactive object starts no routine and returns an empty handle.
  EXPECT_FALSE(probe->Run(Loop([&] { rounds += 100; })));
  probe->object().SetActive(true);
  RoutineHandle handle = probe->Run(Loop([&] {
    ++rounds;
    // The first frame counts 1 here and 2 in the loop below; the second frame counts 3 and
    // destroys the object. The loops worth 100 must add nothing, even though the object is active
    // again.
    probe->Stop(handle);
  }));
  probe->Run(Loop([&] {
    if (++rounds == 3) DestroyImmediate(probe->object());
  }));
  Step(5);
  EXPECT_EQ(rounds, 3);
}

TEST_F(Timing, NamedCallsStackSurviveSwitchOffAndNeverRunInline) {
  probe->CallLater("Ping", 0);
  // Calls of one name add up instead of replacing each other, and CancelCall removes all that
  // share it.
  probe->CallLater("Ping", 0.5F);
  probe->CallLater("other", 0.1F, [] { FAIL(); });
  probe->CallLater("other", 0.2F, [] { FAIL(); });
  probe->CancelCall("other");
  // The interval is far shorter than a frame, yet the call runs once per frame: 30 times in 30
  // steps.
  probe->CallRepeating("count", 0, 0.001F, [&] { probe->Add(1); });
  probe->object().SetActive(false);
  EXPECT_EQ(Probe::TakeTrace(), "disable");
  Step(30);
  EXPECT_EQ(Probe::TakeTrace(), "ping ping");
  EXPECT_EQ(probe->count, 30);
  EXPECT_FALSE(probe->IsCallPending("Ping"));
}

Routine AddWhenReady(Ref<Probe> probe, Future<int> future) {
  const int amount = co_await future;
  probe->Add(amount);
}

TEST_F(Timing, FuturesContinueOnTheFrameLoopWhileTheirOwnerLives) {
  Promise<int> promise;
  auto& doomed = Make("Probe: {}").Get<Probe>();
  doomed.Then(promise.GetFuture(), [](int) { FAIL(); });
  probe->Then(promise.GetFuture(), [&](int amount) { probe->Add(amount); });
  probe->Run(AddWhenReady(probe, promise.GetFuture()));
  Destroy(doomed);
  Step(3);
  promise.Set(4);
  // Setting the value runs no continuation by itself. The next frames deliver it to both the
  // callback and the routine, 4 + 4 = 8, while the destroyed owner's callback is dropped.
  EXPECT_EQ(probe->count, 0);
  Step(3);
  EXPECT_EQ(probe->count, 8);
}

TEST(Draws, FollowTheSeedAndNeverReachTheUpperEnd) {
  const auto draw = [](uint64_t seed) {
    Random::Seed(seed);
    std::vector<int> numbers(200);
    // The upper end is excluded, so this draws -1, 0 or 1. An empty range such as (5, 5) gives its
    // lower end.
    for (int& number : numbers) number = Random::Int(-1, 2);
    return numbers;
  };
  const std::vector<int> numbers = draw(7);
  EXPECT_EQ(numbers, draw(7));
  EXPECT_NE(numbers, draw(8));
  EXPECT_EQ(std::ranges::min(numbers), -1);
  EXPECT_EQ(std::ranges::max(numbers), 1);
  EXPECT_EQ(Random::Int(5, 5), 5);
}

}  // namespace
}  // namespace ember
