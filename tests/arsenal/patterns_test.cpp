/*
 * Builds caster patterns from YAML and checks the levels, positions and angles they report as
 * simulated time passes. The fixture makes a new object for each call and starts it at level 1; a
 * test then switches the level, starts a cycle or steps the engine, and calls Casters() again. The
 * result has to be read afresh after such a change, because the angles depend on the level, the
 * clock and the kind of pattern.
 */
#include <set>

#include "arsenal/patterns/caster_pattern.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class PatternTest : public EngineTest {
 protected:
  CasterPattern& Pattern(const std::string& yaml) {
    auto& pattern = Make(yaml).Get<CasterPattern>();
    pattern.SetCurrentLevel(1);
    return pattern;
  }
};

TEST_F(PatternTest, ALevelIsClampedAndGivesItsCasters) {
  CasterPattern& pattern = Pattern("CasterPatternSimple: {levels: [{}, {casterVectors: [[0.3, 0.1, 30]]}]}");
  pattern.SetCurrentLevel(0);
  EXPECT_EQ(pattern.CurrentLevel(), 1);
  EXPECT_TRUE(pattern.Casters().empty());
  // Two levels are given, so 7 ends up at the second, just as 0 ended up at the first.
  pattern.SetCurrentLevel(7);
  ASSERT_EQ(pattern.Casters().size(), 1);
  EXPECT_EQ(pattern.Casters()[0].Position, Vec3(0.3F, 0.1F, 0));
  // The caster's 30 degrees give x = -sin 30 = -0.5, so positive angles turn towards negative x.
  EXPECT_NEAR(pattern.Casters()[0].Direction.x, -0.5F, 1e-5);
}

TEST_F(PatternTest, EveryKindBearsHavingNoLevels) {
  for (const char* kind : {"Simple", "AnimatedCycle", "Dynamic", "PingPong", "Torch"}) {
    CasterPattern& pattern = Pattern(fmt::format("CasterPattern{}: {{}}", kind));
    pattern.StartCycle(1);
    Step(2);
    EXPECT_EQ(pattern.CurrentLevel(), 1) << kind;
    EXPECT_TRUE(pattern.Casters().empty()) << kind;
  }
}

TEST_F(PatternTest, ACycleRunsOnceForEachPhase) {
  CasterPattern& pattern =
      Pattern("CasterPatternAnimatedCycle: {levels: [{casterDescriptors: [{animation: [0, 60]}]}]}");
  pattern.StartCycle(0.5F);
  Step(15);
  // Fifteen steps of 1/60 s are half of the 0.5 s cycle, hence 30 of 60 degrees. One step turns 2
  // degrees, which the tolerance covers.
  EXPECT_NEAR(pattern.Casters()[0].Angle, 30, 2.1);
  Step(60);
  // Past its end the cycle holds the last angle instead of looping; the next StartCycle goes back
  // to 0.
  EXPECT_EQ(pattern.Casters()[0].Angle, 60);
  pattern.StartCycle(0.5F);
  EXPECT_EQ(pattern.Casters()[0].Angle, 0);
}

TEST_F(PatternTest, APauseStopsTheCurveButNotTheSine) {
  const std::string levels = "levels: [{casterDescriptors: [{angleStart: -10, angleEnd: 30, rotateSpeed: 2}]}]}";
  CasterPattern& curve = Pattern("CasterPatternDynamic: {angleCurve: [0, 1], " + levels);
  CasterPattern& sine = Pattern("CasterPatternPingPong: {" + levels);
  Step(46);
  Time::scale = 0;
  Step(20);
  EXPECT_NEAR(curve.Casters()[0].Angle, 10, 1.5);
  // The sine swings by 20 around 10, the middle of -10 and 30, and reads the real clock, which
  // runs on at scale 0.
  EXPECT_NEAR(sine.Casters()[0].Angle, 10 + 20 * std::sin(2 * Time::realNow), 0.01);
}

TEST_F(PatternTest, ATorchDrawsNewAnglesAtEveryRead) {
  CasterPattern& pattern = Pattern("CasterPatternTorch: {levels: [{bulletCount: 3}]}");
  std::set<float> angles;
  for (int read = 0; read < 10; ++read) {
    for (const CasterPattern::Caster& caster : pattern.Casters()) angles.insert(caster.Angle);
  }
  // Ten reads of three casters give 30 different values, so no read repeats an earlier one.
  EXPECT_EQ(angles.size(), 30);
  EXPECT_THAT(*angles.begin(), testing::AllOf(testing::Ge(-10), testing::Lt(-5)));
  EXPECT_THAT(*angles.rbegin(), testing::AllOf(testing::Le(10), testing::Gt(5)));
}

}  // namespace
}  // namespace ember
