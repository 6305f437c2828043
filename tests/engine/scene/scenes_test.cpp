/*
 * Launches a game on small scenes, each with one probe labelled after it, and follows what happens
 * when scenes replace each other. A load is a request that takes effect during a later Step: the
 * old scene is torn down first, then the new one is created. The name changes with that switch,
 * not with the call.
 */
#include "app/game.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace ember {
namespace {

class SceneLoads : public EngineTest {
 protected:
  SceneLoads() {
    for (const std::string name : {"One", "Two", "Three"}) {
      Content::AddFile("scenes/" + name, "children: {" + name + ": {Probe: {label: " + name + "}}}");
    }
    // Scene names ignore case, as this call and those below show.
    game->Launch("one");
    Step();
  }
};

TEST_F(SceneLoads, TheOldSceneEndsBeforeTheNewWakesAndOnlyTheLaunchGainsFocus) {
  EXPECT_EQ(Probe::TakeTrace(), "One.create One.enable One.start One.focus");
  const Ref<Object> kept = Make("children: {child: {}}").Child(0);
  kept->KeepAcrossScenes();
  Probe::onHook = [&](Probe&, const std::string& hook) {
    // An object made while the old scene ends must go with it, even though its parent is kept.
    if (hook == "destroy" && Scenes::Name() == "One") Object::Create("debris", kept.get());
  };
  Time::scale = 0.5F;
  Scenes::Load("TWO");
  EXPECT_EQ(Scenes::Name(), "One");
  Step(2);
  EXPECT_EQ(Probe::TakeTrace(), "One.disable One.destroy Two.create Two.enable Two.start");
  EXPECT_EQ(Scenes::Name(), "Two");
  EXPECT_EQ(kept->ChildCount(), 0);
  EXPECT_EQ(Time::scale, 0.5F);
  Probe::onHook = nullptr;
  game.reset();
  EXPECT_EQ(Probe::TakeTrace(), "Two.disable Two.destroy");
}

TEST_F(SceneLoads, AHeldLoadBlocksNoOtherAndOfTwoAtOnceTheLaterWins) {
  // The second argument holds the load: it waits at a progress of 0.9 until Activate is called,
  // without blocking the loads after it.
  const SceneLoad held = Scenes::LoadAsync("One", true);
  const SceneLoad overtaken = Scenes::LoadAsync("Two");
  Scenes::Load("Three");
  Step(5);
  EXPECT_EQ(Scenes::Name(), "Three");
  // A load that was overtaken still counts as done, so nobody waits for it forever.
  EXPECT_TRUE(overtaken.IsDone());
  EXPECT_EQ(held.Progress(), 0.9F);
  held.Activate();
  Step();
  EXPECT_EQ(Scenes::Name(), "One");
}

TEST_F(SceneLoads, ABrokenSceneLeavesTheOldOneRunning) {
  // No such component type exists. The load must fail with one fault before the running scene is
  // touched.
  LoadScene("children: {a: {Nonsense: {}}}");
  EXPECT_EQ(TakeFaults().size(), 1);
  EXPECT_NE(Find("One"), nullptr);
}

TEST_F(SceneLoads, ARowIsAScene) {
  Content::AddFile("scenes/pieces/row", "children: {row: {Probe: {label: <shared>, count: <own>}}}");
  // Each row becomes a scene of its own: the base scene with the shared values and the row's own
  // values put in place of the marks.
  Content::AddFile("levels/test", "{base: scenes/pieces/row, with: {shared: x}, rows: {Row1: {own: 4}}}");
  Scenes::Load("row1");
  Step();
  EXPECT_EQ(Scenes::Name(), "Row1");
  EXPECT_EQ(FindOn<Probe>("row")->count, 4);
}

}  // namespace
}  // namespace ember
