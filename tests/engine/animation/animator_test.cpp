/*
 * Drives animators defined in YAML frame by frame and checks what their clips write, which state
 * they are in and which events they fire. Puppet is the target: its described fields can be
 * animated and its Say action collects events in order. Sixty steps make one second at normal
 * scale, so the expected values follow from the step counts.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace ember {
namespace {

class Puppet : public Component {
 public:
  // The names given here are those that tracks and events use, as in Puppet.color.a or
  // Puppet.Say(a).
  static void Describe(Schema<Puppet>& schema) {
    schema.Field("color", &Puppet::color).Field("at", &Puppet::at).Field("word", &Puppet::word);
    schema.Action("Say", &Puppet::Say);
  }
  void Say(const std::string& text) { said += text; }

  Color color;
  Vec2 at{};
  std::string word = "rest";
  // Left out of Describe, so YAML cannot set it and it holds nothing but what Say has added.
  std::string said;
};
REGISTER_COMPONENT(Puppet);

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, TracksSetTheCopysOwnObjectsAndResetUndoesThem) {
  const Object& source = Define("doll", R"(
Animator:
  states:
    idle: {on: {go: moving}}
    moving:
      arm:position: {0: [0, 0], 1: [4, 2]}
      arm:Puppet.color.a: {0: 1, 1: 0}
      arm:Puppet.at.y: {0: 0, 1: 10, relative: true}
      arm:Puppet.word: {0: one, 0.5: two}
      lamps/*:active: {0: true, 0.5: false}
children:
  arm: {Puppet: {at: [3, 100]}}
  lamps: {children: {left: {}, right: {}}})");
  Object& doll = Instantiate(source);
  const Object& bystander = Instantiate(source);
  const Puppet& arm = doll.Child(0).Get<Puppet>();
  doll.Get<Animator>().SetTrigger("go");
  // Clip time is now 29/60 s, one frame before the keys at 0.5.
  Step(29);
  EXPECT_EQ(arm.word, "one");
  EXPECT_TRUE(doll.FindChild("lamps/right")->IsActive());
  Step();
  EXPECT_NEAR(arm.object().LocalPosition().x, 2, 1e-3);
  EXPECT_NEAR(arm.color.a, 0.5, 1e-3);
  // A relative track adds to the value found: 100 + 5 at half time. The x of the same vector has
  // no track and stays 3.
  EXPECT_NEAR(arm.at.y, 105, 1e-3);
  EXPECT_EQ(arm.at.x, 3);
  EXPECT_EQ(arm.word, "two");
  EXPECT_FALSE(doll.FindChild("lamps/right")->IsActive());
  // Both copies come from one template, so tracks must be bound to each copy's own objects.
  EXPECT_EQ(bystander.Child(0).Get<Puppet>().word, "rest");

  doll.Get<Animator>().ResetToDefaultPose();
  EXPECT_EQ(arm.object().LocalPosition(), Vec3{});
  EXPECT_EQ(arm.at, Vec2(3, 100));
  EXPECT_EQ(arm.word, "rest");
  EXPECT_TRUE(doll.FindChild("lamps/right")->IsActive());
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedAndFlagsHold) {
  auto& animator = Make(R"(
Animator:
  states:
    intro: {length: 0.1, next: idle}
    idle: {on: {Shot: firing}, when: {move: swaying}}
    firing: {length: 0.1, wait: true, on: {Stop: idle}}
    swaying: {when: {not move: idle}}
    dead:
    any: {on: {Die: dead}})")
                       .Get<Animator>();
  const auto stateAfter = [&](int frames) {
    Step(frames);
    return animator.StateName();
  };
  animator.SetTrigger("Shot");
  // Names are matched by case: this is not Die, which would lead to dead from any state.
  animator.SetTrigger("die");
  // Intro has no answer to Shot, so the trigger is kept through its 6 frames and used as soon as
  // idle is reached.
  EXPECT_EQ(stateAfter(6), "intro");
  EXPECT_EQ(stateAfter(2), "firing");
  animator.SetTrigger("Stop");
  // With wait set, firing plays out its 0.1 s before it heeds Stop, 3 frames being too few.
  EXPECT_EQ(stateAfter(3), "firing");
  EXPECT_EQ(stateAfter(4), "idle");
  animator.SetTrigger("Die");
  // Withdraws the trigger before a step could use it, so the flag decides the next state.
  animator.ResetTrigger("Die");
  animator.SetFlag("move", true);
  EXPECT_EQ(stateAfter(5), "swaying");
  animator.SetFlag("move", false);
  EXPECT_EQ(stateAfter(1), "idle");
  animator.SetTrigger("Die");
  EXPECT_EQ(stateAfter(1), "dead");
}

TEST_F(AnimatorTest, ALoopFiresEachEventOnceARoundAtItsSpeed) {
  Object& object = Make(R"(
Puppet: {}
Animator: {clip: {loop: true, speedBy: pace, events: {0: Puppet.Say(a), 0.25: Puppet.Say(b), 0.5: Puppet.Say(c)}}})");
  const std::string& said = object.Get<Puppet>().said;
  Step(59);
  // A round lasts 0.5 s, up to its last event. Frames 0, 15, 30 and 45 give a, b, c with a, and b;
  // the next c is due at frame 60.
  EXPECT_EQ(said, "abcab");
  Time::scale = 0;
  Step(60);
  EXPECT_EQ(said, "abcab");
  object.Get<Animator>().unscaled = true;
  object.Get<Animator>().SetFloat("pace", 2);
  Step(10);
  // Ten steps at pace 2 advance the clip by 20 frames, from 59 to 79, passing c and a at 60 and b
  // at 75.
  EXPECT_EQ(said, "abcabcab");
}

TEST_F(AnimatorTest, DisablingPausesAndSwitchingOffRestarts) {
  Object& object = Make("Animator: {clip: {x: {0: 1, 1: 2}, active: {0: true, 1: false}}}");
  // No step has run: the first key is applied as soon as the object is made.
  EXPECT_EQ(object.Position().x, 1);
  Step(30);
  object.Get<Animator>().SetEnabled(false);
  Step(30);
  object.Get<Animator>().SetEnabled(true);
  Step(15);
  // The 30 disabled frames do not count: 45 frames have played, so x is 1 + 0.75.
  EXPECT_NEAR(object.Position().x, 1.75, 1e-3);
  Step(15);
  EXPECT_FALSE(object.IsActive());
  object.SetActive(true);
  EXPECT_EQ(object.Position().x, 1);
}

TEST_F(AnimatorTest, AFinishedClipEndsExactlyAndLetsGo) {
  Object& object = Make("Animator: {clip: {scale: {0: 0, 1 outBack: 2}}}");
  Step(60);
  // outBack overshoots on the way, so the end must land on the key itself.
  EXPECT_EQ(object.LocalScale(), Vec2(2));
  object.SetLocalScale(5);
  Step();
  EXPECT_EQ(object.LocalScale(), Vec2(5));
}

TEST_F(AnimatorTest, MistakesNameTheirLine) {
  for (const char* mistake : {"size: 1", "Puppet.tint: 1", "Puppet.at.z: 1", "Body.simulated: true", "leg:x: 1",
                              "next: nowhere", "events: {0: Puppet.Sing}", "loop: true", "x: {0: far}"}) {
    EXPECT_THAT([&] { Make(std::string("Puppet: {}\nAnimator:\n  clip:\n    ") + mistake); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(".yaml:4")))
        << mistake;
  }
}

}  // namespace
}  // namespace ember
