/*
 * Places colliders, steps the physics and compares the exact order of the entries and exits
 * reported. ContactProbe writes each call into the shared list, which HeardInAStep clears before
 * stepping, so a result covers one step. Most expectations rest on which layers meet: playerShot
 * meets enemy, for instance, but not pickup or player.
 */
#include <set>

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

/// Notes an entry as "me+other" and an exit as "me-other".
class ContactProbe : public Component {
 public:
  static void Describe(Schema<ContactProbe>& schema) { schema.Field("dies", &ContactProbe::dies); }
  void OnContactEnter(Collider& other) override {
    heard.push_back(object().Name() + "+" + other.object().Name());
    // The line is written first, so an entry that ends this object is still on record.
    if (dies) Recycle(object());
  }
  void OnContactExit(Collider& other) override { heard.push_back(object().Name() + "-" + other.object().Name()); }

  bool dies = false;
};
REGISTER_COMPONENT(ContactProbe);

class ContactsTest : public EngineTest {
 protected:
  Object& Ball(const std::string& name, const std::string& layer, Vec2 at = {}) {
    // Two balls of radius 0.5 touch when their centres are at most 1 apart. The ball is made at
    // the origin and moved before any step, so it makes no contact there.
    Object& ball = Make("{CircleCollider: {radius: 0.5}, ContactProbe: {}, layer: " + layer + "}");
    ball.SetName(name);
    ball.SetPosition(at);
    return ball;
  }
  std::vector<std::string> HeardInAStep() {
    // Also drops anything heard between steps, such as during a Destroy or Recycle.
    heard.clear();
    Step();
    return heard;
  }
};

TEST_F(ContactsTest, BothSidesHearOnceOfEntryAndExitIfTheirLayersMeet) {
  Object& shot = Ball("shot", "playerShot");
  Ball("enemy", "enemy");
  Ball("coin", "pickup");
  Ball("wingman", "enemy", {-0.9F, 0});
  shot.SetPosition(Vec2{0.5F, 0});
  // The shot is 0.5 from the enemy and 1.4 from the wingman. The coin overlaps it and the wingman
  // overlaps the enemy, but those layers do not meet.
  EXPECT_THAT(HeardInAStep(), ElementsAre("enemy+shot", "shot+enemy"));
  EXPECT_THAT(HeardInAStep(), IsEmpty());

  shot.SetPosition(Vec2{-1.5F, 0});
  Time::scale = 0;
  // With time stopped the move goes unnoticed, and it is reported in the first step after.
  EXPECT_THAT(HeardInAStep(), IsEmpty());
  Time::scale = 1;
  // Exits come before entries.
  EXPECT_THAT(HeardInAStep(), ElementsAre("enemy-shot", "shot-enemy", "wingman+shot", "shot+wingman"));
}

TEST_F(ContactsTest, GrowingReEnablingAndChangingLayerAreEntries) {
  Ball("ship", "player");
  auto& ring = Ball("ring", "enemyShot", {2, 0}).Get<CircleCollider>();
  EXPECT_THAT(HeardInAStep(), IsEmpty());
  // The centres are 2 apart, and the reach grows from 0.5 + 0.5 to 0.5 + 2 without any movement.
  ring.radius = 2;
  EXPECT_THAT(HeardInAStep(), ElementsAre("ship+ring", "ring+ship"));
  ring.SetEnabled(false);
  ring.SetEnabled(true);
  // Off and on between two steps still ends the old contact and starts a new one.
  EXPECT_THAT(HeardInAStep(), ElementsAre("ship-ring", "ring-ship", "ship+ring", "ring+ship"));
  ring.object().SetLayer(Layers::Index("playerShot"));
  EXPECT_THAT(HeardInAStep(), ElementsAre("ship-ring", "ring-ship"));
  ring.object().SetLayer(Layers::Index("hazard"));
  EXPECT_THAT(HeardInAStep(), ElementsAre("ship+ring", "ring+ship"));
  DestroyImmediate(ring.object());
  EXPECT_THAT(HeardInAStep(), IsEmpty());
}

TEST_F(ContactsTest, WhatASideSwitchesOffStartsNoFurtherContact) {
  Ball("enemy", "enemy").Get<ContactProbe>().dies = true;
  Ball("first", "playerShot");
  Ball("second", "playerShot");
  // The enemy is recycled in its first call, yet the first shot is still told, while the second
  // gets no contact.
  EXPECT_THAT(HeardInAStep(), ElementsAre("enemy+first", "first+enemy"));
}

TEST_F(ContactsTest, AReusedShotEntersAgainAndHearsNothingOfItsFormerLife) {
  Ball("enemy", "enemy");
  const Object& shot = Define("shot", "{pool: true, layer: playerShot, CircleCollider: {}, ContactProbe: {}}");
  Object& first = Spawn(shot);
  Step();
  Recycle(first);
  Time::scale = 0;
  Step();
  Time::scale = 1;
  ASSERT_EQ(&Spawn(shot), &first);
  // The enemy hears the former life end, but the reused shot gets no exit for it. Matching by
  // object alone would see one unbroken contact.
  EXPECT_THAT(HeardInAStep(), ElementsAre("enemy-shot", "enemy+shot", "shot+enemy"));
}

TEST_F(ContactsTest, ABodyHearsForItsChildrenAndCanLeaveThePhysics) {
  Object& boss = Make(R"(
Body: {}
ContactProbe: {}
children:
  wing: {layer: enemy, BoxCollider: {}, ContactProbe: {}}
  gun: {layer: playerShot, CircleCollider: {}})");
  boss.SetName("boss");
  Ball("ship", "player");
  // The boss has no collider of its own and hears through the wing, which hears as well. The gun's
  // layer does not meet the player.
  EXPECT_THAT(HeardInAStep(), ElementsAre("ship+wing", "wing+ship", "boss+ship"));
  boss.Get<Body>().simulated = false;
  EXPECT_THAT(HeardInAStep(), ElementsAre("ship-wing", "wing-ship", "boss-ship"));
  EXPECT_THAT(Physics::OverlapPoint({}, Layers::Mask({"enemy"})), IsEmpty());
}

TEST_F(ContactsTest, ABodyMovesEvenlyInSlowMotion) {
  auto& body = Make("Body: {velocity: [1, 0]}").Get<Body>();
  body.SetVelocity({0, 6});
  Time::scale = 0.25F;
  for (int frame = 1; frame <= 4; ++frame) {
    Step();
    // 6 units a second at quarter speed give 6 × 0.25 / 60 = 0.025 in each frame, not a larger
    // move every few frames.
    EXPECT_NEAR(body.Position().y, 0.025 * frame, 1e-6);
  }
}

TEST_F(ContactsTest, CrowdsMakeExactlyTheContactsOfTryingEveryPair) {
  std::vector<Object*> enemies;
  std::vector<Object*> shots;
  for (int i = 0; i < 30; ++i) enemies.push_back(&Ball(fmt::format("e{}", i), "enemy"));
  for (int i = 0; i < 60; ++i) shots.push_back(&Ball(fmt::format("s{}", i), "playerShot"));
  for (int round = 0; round < 8; ++round) {
    for (const auto& crowd : {enemies, shots}) {
      for (Object* ball : crowd) {
        // Switching each ball off and on again makes every overlap a new entry, including pairs
        // that touched in the round before.
        ball->SetActive(false);
        ball->SetPosition(Random::InsideUnitCircle() * 5.0F);
        ball->SetActive(Random::Value() < 0.8F);
      }
    }
    // A distance of NaN is never <= 1, so this shot may touch nothing and must not disturb the
    // others.
    shots[0]->SetPosition(Vec2{NAN, NAN});
    std::multiset<std::string> expected;
    for (const Object* enemy : enemies) {
      for (const Object* shot : shots) {
        if (!enemy->IsActive() || !shot->IsActive()) continue;
        if (glm::distance(enemy->Position(), shot->Position()) <= 1)
          expected.insert(enemy->Name() + "+" + shot->Name());
      }
    }
    std::multiset<std::string> entries;
    for (const std::string& line : HeardInAStep()) {
      // Takes the enemy's side alone, so a pair counts once. The multiset would still show a
      // contact reported twice.
      if (line.starts_with('e') && line.find('+') != std::string::npos) entries.insert(line);
    }
    // Guards against a round without overlaps, where two empty sets would agree and prove nothing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(entries, expected);
  }
}

}  // namespace
}  // namespace ember
