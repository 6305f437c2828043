/*
 * Checks copies of templates, both plain ones from Instantiate and pooled ones from Spawn and
 * Recycle. A pooled object is handed out again after the frame in which it was returned, and must
 * then look newly made: its settings come from the template, and nothing from its last use may
 * remain.
 */
#include "support/engine_test.h"
#include "support/probe.h"

namespace ember {
namespace {

using Copies = EngineTest;

constexpr const char* kShot = "{pool: true, Probe: {count: 5, target: tail, others: [.]}, children: {tail: {}}}";

TEST_F(Copies, PointInnerReferencesAtThemselvesAndTakeChangesToTheTemplate) {
  Object& other = Define("other", "Probe: {}");
  // A dot refers to the object itself, so it must point into the copy, while other lies outside
  // the template and stays shared. The template is inactive, and so is its copy, which is why no
  // hook runs.
  Object& source = Define("thing", "{active: false, Probe: {target: tail, others: [., other]}, children: {tail: {}}}");
  source.Get<Probe>().count = 7;
  Object& copy = Instantiate(source);
  const auto& probe = copy.Get<Probe>();
  EXPECT_EQ(Probe::TakeTrace(), "");
  EXPECT_EQ(copy.Name(), "thing");
  EXPECT_EQ(probe.count, 7);
  EXPECT_EQ(probe.target, &copy.Child(0));
  EXPECT_EQ(probe.others[0], &probe);
  EXPECT_EQ(probe.others[1], &other.Get<Probe>());
}

TEST_F(Copies, AReusedObjectKeepsNothingOfItsLastLife) {
  const Object& source = Define("shot", kShot);
  Object& shot = Spawn(source, Vec3{1, 2, 0}, 30);
  auto& probe = shot.Get<Probe>();
  Step();
  probe.count = probe.notASetting = 9;
  // Everything from here to Recycle leaves something behind: a pending call, a handler, a delayed
  // destruction, a tag, an inactive child, an extra component and an extra child.
  probe.CallLater("Ping", 0.5F);
  probe.event.Subscribe(probe, [](int) { FAIL(); });
  Destroy(shot, 0.5F);
  shot.SetTag("spent");
  shot.Child(0).SetActive(false);
  shot.Add<Probe>();
  Object::Create("ice", &shot);
  Recycle(shot);
  // Returning an object twice must not put it into the pool twice.
  Recycle(shot);
  EXPECT_NE(&Spawn(source), &shot) << "not within the frame";
  Step();

  Probe::onHook = [](Probe& spawned, const std::string& hook) {
    if (hook == "enable") {
      // The new position has to be set before enable runs, as hooks may read it.
      EXPECT_EQ(spawned.object().Position(), Vec3(3, 4, 0));
    }
  };
  ASSERT_EQ(&Spawn(source, Vec3{3, 4, 0}), &shot);
  EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("create enable"));
  probe.event.Raise(1);
  // One second outlasts both delays of 0.5, so an old call would show in the trace and an old
  // destruction would remove the object.
  RunFor(1);
  EXPECT_EQ(Probe::TakeTrace(), "start");
  EXPECT_EQ(probe.count, 5);
  EXPECT_EQ(probe.notASetting, 0);
  EXPECT_EQ(probe.target, &shot.Child(0));
  EXPECT_TRUE(shot.Tag().empty() && shot.Angle() == 0 && shot.Child(0).IsActive());
  // One child and one component remain, so the additions are gone.
  EXPECT_EQ(shot.ChildCount() + shot.Components().size(), 2);
}

TEST_F(Copies, WhatThePoolCannotRestoreIsNotReused) {
  const Object& source = Define("shot", kShot);
  const Ref<Object> maimed = Spawn(source);
  const Ref<Object> foreign = Instantiate(source);
  // The missing child makes this object unfit for reuse, and the other one never came from the
  // pool. Recycle destroys both instead, and the next Spawn has its child.
  Destroy(maimed->Child(0));
  Recycle(maimed);
  Recycle(foreign);
  Step();
  EXPECT_FALSE(foreign);
  EXPECT_EQ(Spawn(source).ChildCount(), 1);
  Step();
  EXPECT_FALSE(maimed);
}

}  // namespace
}  // namespace ember
