#include "engine/scene/single.h"

#include "support/engine_test.h"
#include "support/probe.h"

namespace ember {
namespace {

using SingleInstance = EngineTest;

Single<Probe> sole;

TEST_F(SingleInstance, ClaimedGoesToTheNewestAndNeverBackToAnOlderOne) {
  Probe& older = Make("Probe: {}").Get<Probe>();
  Probe& newer = Make("{children: {part: {Probe: {}}}}").Child(0).Get<Probe>();
  EXPECT_TRUE(sole.Claim(older));
  EXPECT_TRUE(sole.Claim(newer));
  // The older one's hook runs again, as on a late answer.
  EXPECT_FALSE(sole.Claim(older));
  EXPECT_EQ(sole, &newer);
  newer.object().SetActive(false);
  EXPECT_TRUE(sole.Claim(older));
  EXPECT_TRUE(sole.Claim(newer));
  newer.object().SetActive(true);

  // On its way out, here with its parent, the newer one keeps nobody out and takes nothing back.
  Destroy(newer.object().Root());
  EXPECT_TRUE(sole.Claim(older));
  EXPECT_FALSE(sole.Claim(newer));
  Step();
  EXPECT_EQ(sole, &older);
}

TEST_F(SingleInstance, KeptStaysWithTheFirstUnlessItIsOnItsWayOut) {
  Probe& first = Make("Probe: {}").Get<Probe>();
  const Ref<Probe> duplicate = Make("Probe: {}").Get<Probe>();
  EXPECT_TRUE(sole.Keep(first));
  EXPECT_TRUE(sole.Keep(first));
  EXPECT_FALSE(sole.Keep(*duplicate));
  EXPECT_TRUE(sole.IsHeld());

  Destroy(first.object());
  EXPECT_FALSE(sole.IsHeld());
  EXPECT_FALSE(sole.Keep(first));
  Probe& successor = Make("Probe: {}").Get<Probe>();
  EXPECT_TRUE(sole.Keep(successor));
  LoadScene("{}");
  EXPECT_EQ(sole, &successor);
  EXPECT_FALSE(duplicate);

  Step();
  DestroyImmediate(successor.object());
  EXPECT_FALSE(sole);
}

}  // namespace
}  // namespace ember
