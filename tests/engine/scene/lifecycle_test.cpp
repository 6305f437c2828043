/*
 * Records the hooks of Probe components as a text trace and compares it with the expected order.
 * Make runs create and enable at once, while start and the per-frame hooks wait for Step;
 * TakeTrace returns the trace and empties it, so each comparison covers what happened since the
 * last one. The later tests use the same objects for deferred destruction, faults, searches,
 * poses, events and messages.
 */
#include "support/engine_test.h"
#include "support/probe.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Life = EngineTest;

// The labels prefix each trace entry, which tells the parent's hooks from the child's.
constexpr const char* kFamily = "{name: parent, Probe: {label: p}, children: {child: {Probe: {label: c}}}}";

TEST_F(Life, HooksComeInOrderAndStartSeesWhatTheCreatorSet) {
  // The flag is part of the YAML here, and it makes the probe note its per-frame hooks as well.
  auto& probe = Make("Probe: {ticking: true}").Get<Probe>();
  EXPECT_EQ(Probe::TakeTrace(), "create enable");
  Step(2);
  EXPECT_EQ(Probe::TakeTrace(), "start step frame late step frame late");
  // Switching a component off and on repeats enable but not start.
  probe.SetEnabled(false);
  Step();
  probe.SetEnabled(true);
  Step();
  EXPECT_EQ(Probe::TakeTrace(), "disable enable step frame late");
}

TEST_F(Life, ASceneEnablesAllBeforeItStartsAnyAndEarlyTypesGoFirst) {
  // Although b comes second in the scene, its type puts it first in each phase. Create and enable
  // run as a pair for each component, and no start comes before the last enable.
  LoadScene("children: {a: {Probe: {label: a, ticking: true}}, b: {EarlyProbe: {label: b, ticking: true}}}");
  Step();
  EXPECT_EQ(Probe::TakeTrace(),
            "b.create b.enable a.create a.enable b.start a.start b.step a.step b.frame a.frame b.late a.late");
}

TEST_F(Life, SwitchingReachesDescendantsWhichKeepTheirOwnFlags) {
  Object& parent = Make(kFamily);
  Probe::TakeTrace();
  // The parent is already active, so this call leaves no trace.
  parent.SetActive(true);
  parent.SetActive(false);
  EXPECT_EQ(Probe::TakeTrace(), "p.disable c.disable");
  EXPECT_TRUE(parent.Child(0).IsActiveSelf());
  EXPECT_FALSE(parent.Child(0).IsActive());
  // The child's own flag can change while its parent is off. It causes no hook then, but it keeps
  // the child out when the parent returns.
  parent.Child(0).SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(Probe::TakeTrace(), "p.enable");
}

TEST_F(Life, AComponentIsCreatedOnlyOnceItsObjectIsActive) {
  // Two conditions are separate here: the object's activity decides about create, and the
  // component's own flag about enable. That gives one create for the disabled probe and both hooks
  // for the added one.
  Object& object = Make("{active: false, Probe: {enabled: false}}");
  object.SetActive(true);
  object.Add<Probe>();
  EXPECT_EQ(Probe::TakeTrace(), "create create enable");
  // An object that was never active is destroyed without any hook, since its component was never
  // created.
  DestroyImmediate(Make("{active: false, Probe: {}}"));
  DestroyImmediate(object.Components().back());
  EXPECT_EQ(Probe::TakeTrace(), "disable destroy");
  EXPECT_EQ(object.Components().size(), 1);
}

TEST_F(Life, DestructionWaitsForTheFramesEndOrItsDelay) {
  const Ref<Object> parent = Make(kFamily);
  const Ref<Probe> child = parent->Child(0).Get<Probe>();
  const Ref<Object> late = Make("{}");
  Step();
  Probe::TakeTrace();
  Destroy(parent);
  // A second request changes nothing: the trace below has each destroy once. The whole tree is
  // disabled before its first destroy hook.
  Destroy(parent);
  Destroy(late, 1);
  EXPECT_TRUE(child);
  Step();
  EXPECT_EQ(Probe::TakeTrace(), "p.disable c.disable p.destroy c.destroy");
  EXPECT_FALSE(parent);
  // References turn empty with their target, and using one throws instead of touching freed
  // memory.
  EXPECT_THROW(child->Ping(), std::logic_error);
  // One second is 60 frames. With the step above this makes 59, so the object must live until the
  // next one.
  Step(58);
  EXPECT_TRUE(late);
  Step();
  EXPECT_FALSE(late);
}

TEST_F(Life, AHookMayDestroyItsOwnTreeAtAnyPoint) {
  for (const std::string when : {"create", "enable", "start", "disable", "destroy"}) {
    Probe::onHook = [when](Probe& probe, const std::string& hook) {
      // Destroying the root from inside a hook removes the very component that is running, and its
      // parent or child with it.
      if (hook == when) DestroyImmediate(probe.object().Root());
    };
    const Ref<Object> parent = Make(kFamily);
    Step();
    // The hook may have removed the parent already, so Destroy has to accept an empty reference.
    Destroy(parent);
    Step();
    EXPECT_EQ(ObjectCount(), 0) << when;
  }
}

TEST_F(Life, AnExceptionEndsOnlyItsHook) {
  Probe::onHook = [](Probe& probe, const std::string& hook) {
    // The family sets no target, so this call throws. The child must start all the same, and the
    // fault names the component's type and the object's path.
    if (probe.label == "p" && hook == "start") probe.target->SetActive(true);
  };
  Make(kFamily);
  Step();
  EXPECT_THAT(Probe::TakeTrace(), HasSubstr("c.start"));
  EXPECT_THAT(TakeFaults(), ElementsAre("Probe on /parent: used an empty reference to Object"));
}

TEST_F(Life, SearchesSeeOnlyActiveObjectsOldestFirst) {
  const char* yaml = "{name: hud, children: {pause: {tag: key, Probe: {}}, other: {}}}";
  Object& first = Make(yaml);
  Object& second = Make(yaml);
  EXPECT_EQ(Find("pause"), &first.Child(0));
  // A leading slash means a path from the root, and pause is no root object.
  EXPECT_EQ(Find("/pause"), nullptr);
  EXPECT_EQ(CountWithTag("key"), 2);
  first.SetActive(false);
  EXPECT_EQ(Find("/hud/pause"), &second.Child(0));
  EXPECT_EQ(FindWithTag("key"), &second.Child(0));
  EXPECT_EQ(FindOfType<Probe>(), &second.Child(0).Get<Probe>());
  // Giving an object its present parent again moves it behind its siblings.
  second.Child(0).SetParent(&second);
  EXPECT_EQ(second.Child(1).Name(), "pause");
}

TEST_F(Life, PosesComposeAndSurviveANewParent) {
  // The child's x of 1 is scaled to 2 and turned onto the y axis, giving (1, 2). Its z is added
  // unscaled: 2 + 1 = 3.
  Object& parent = Make("{at: [1, 0, 2], angle: 90, scale: 2, children: {child: {at: [1, 0, 1]}}}");
  Object& child = parent.Child(0);
  EXPECT_NEAR(glm::distance(child.Position(), Vec3(1, 2, 3)), 0, 1e-5);
  parent.Move({1, 0});
  // Leaving the parent keeps the pose in the world, so the inherited angle and scale become the
  // child's own.
  child.SetParent(nullptr);
  EXPECT_NEAR(glm::distance(child.Position(), Vec3(2, 2, 3)), 0, 1e-5);
  EXPECT_EQ(child.Angle(), 90);
  EXPECT_EQ(child.LocalScale(), Vec2(2));
}

TEST_F(Life, HandlersMayLeaveDuringAnEventAndDieWithTheirOwner) {
  auto& source = Make("Probe: {}").Get<Probe>();
  auto& other = Make("Probe: {}").Get<Probe>();
  int total = 0;
  // Unsubscribing drops both handlers of this owner, including the one that the running Raise has
  // yet to reach, so the 100 is never added. The other probe's handler adds 1 and goes with its
  // owner before the second Raise.
  source.event.Subscribe(source, [&](int) { source.event.Unsubscribe(source); });
  source.event.Subscribe(source, [&](int) { total += 100; });
  source.event.Subscribe(other, [&](int amount) { total += amount; });
  source.event.Raise(1);
  DestroyImmediate(other);
  source.event.Raise(10);
  EXPECT_EQ(total, 1);
}

TEST_F(Life, MessagesNeedNoReceiver) {
  Object& parent = Make(kFamily);
  // The message reaches the child and then its parent, adding 3 to each.
  parent.Child(0).SendMessageUpwards("Add", 3);
  parent.SendMessage("Unheard");
  EXPECT_EQ(parent.Get<Probe>().count + parent.Child(0).Get<Probe>().count, 6);
}

}  // namespace
}  // namespace ember
