/*
 * Places two pickups and the ship at height 11 and steps the battle: the untagged pickup is
 * recycled, while the one tagged enemyLaser and the ship stay.
 */
#include "support/ship_test.h"

namespace ember {
namespace {

using DestroyBoxTest = ShipTest;

TEST_F(DestroyBoxTest, RecyclesStraysButSparesLasersAndTheShip) {
  Launch();
  const Vec3 beyond{0, 11, 0};
  const Ref<Object> coin = MoveItem::Drop(Template("pickups/coin"), beyond, beyond).object();
  const Ref<Object> beam = MoveItem::Drop(Template("pickups/coin"), beyond, beyond).object();
  beam->SetTag("enemyLaser");
  Ship().object().Root().SetPosition(Vec2{3, 11});
  game->Step(3);
  EXPECT_FALSE(coin->IsActive());
  EXPECT_TRUE(beam->IsActive());
  EXPECT_TRUE(Ship().IsLive());
}

}  // namespace
}  // namespace ember
