/*
 * Parses curves from each YAML notation and checks their values at chosen times, then checks that
 * the eases run without jumps.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

#include "engine/content/reader.h"

namespace ember {
namespace {

Curve Parse(const std::string& yaml) {
  Curve curve;
  curve.Read(Node::Parse(yaml, "curve.yaml"), Reader{});
  return curve;
}

TEST(CurveTest, EvaluatesEachWayOfWritingIt) {
  // A plain list is spread evenly over 0 to 1, so 0.75 lies midway between 4 and 2. Keys may come
  // in any order, and times beyond them take the nearest end's value. A key's own ease, such as
  // step, goes before the common one.
  const struct {
    const char* yaml;
    float time;
    float value;
  } cases[] = {
      {"0.5", 9, 0.5F},
      {"[0, 4, 2]", 0.75F, 3},
      {"{1: 5, 2: 7}", 0, 5},
      {"{2: 7, 1: 5}", 3, 7},
      {"{0: 0, 1: 8, ease: in}", 0.5F, 1},
      {"{0: 0, 1 step: 8, ease: in}", 0.99F, 0},
      {"{0: 0, 1 outBack: 1}", 0.58F, 1.1F},
      {"{0: 0, 1: 1, 2: 2, 3: 3, ease: smooth}", 1.25F, 1.25F},
      {"{0: 0, 1: 9, 2: 9, 3: 0, ease: smooth}", 1.5F, 9},
  };
  for (const auto& [yaml, time, value] : cases) EXPECT_NEAR(Parse(yaml).Evaluate(time), value, 1e-3) << yaml;
  for (const char* yaml : {"{}", "[1]", "{soon: 1}", "{1 wobbly: 1}"}) EXPECT_THROW(Parse(yaml), ContentError) << yaml;
}

TEST(CurveTest, NoEaseButTheStepJumps) {
  for (int ease = static_cast<int>(Ease::Smooth); ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    // The loop goes by enum value, so an ease placed outside Smooth to OutBounce is not tested.
    const auto at = [ease](int step) { return Eased(static_cast<Ease>(ease), static_cast<float>(step) / 1000); };
    for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.02) << ease << " at " << step;
  }
}

}  // namespace
}  // namespace ember
