/*
 * Drops pickups on a timer that renews itself: DropItem chooses one, hands it to Drop and then
 * schedules its own next call after a random delay, whether or not anything fell. A booster goes
 * straight to Drop, while a ship number from DrawShip serves as an index into the ship pickups.
 * The list of owned ships is shared by the spawners of a run and refilled at each draw, so it must
 * not be relied on between draws. Drop has the last word and refuses a null pickup or a finished
 * battle.
 */
#include "battle/pickups/spawn_game_item.h"

#include "arsenal/records/ship_data.h"
#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager_base.h"
#include "battle/pickups/move_item.h"
#include "battle/player/player.h"
#include "engine/core.h"
#include "engine/render/sprite.h"

namespace ember {
namespace {

constexpr float kTargetY = -8;

/// Into a list that is kept, since a drop comes every few seconds of a battle.
void ListOwnedShips(const Player& ship, std::vector<Ref<shipData>>& owned) {
  owned.clear();
  for (int variant = 0; std::cmp_less(variant, ship.StypeGun.size()); ++variant) {
    if (shipData* record = ship.RecordOf(variant); record && record->isBuy) owned.emplace_back(record);
  }
}

/// Of equals the newer ship comes first.
std::pair<int, int> Rank(const Ref<shipData>& ship) {
  // The pair compares ranks first. Ship 2 without levels and ship 1 with one skin both rank 6, and
  // the ID then puts ship 2 ahead.
  return {SpawnGameItem::ShipRank(ship->shipID, ship->shipSkin, ship->shipPower, ship->fireLevel), ship->shipID};
}

}  // namespace

REGISTER_COMPONENT(SpawnGameItem);

void SpawnGameItem::Describe(Schema<SpawnGameItem>& schema) {
  schema.Field("selectMode", &SpawnGameItem::selectMode)
      .Field("startDelay", &SpawnGameItem::startDelay)
      .Required("randomDropDelayMin", &SpawnGameItem::randomDropDelayMin, Positive)
      .Required("randomDropDelayMax", &SpawnGameItem::randomDropDelayMax, Positive)
      .Field("randomSpawnPosition", &SpawnGameItem::randomSpawnPosition)
      .Field("customSpawnPosition", &SpawnGameItem::customSpawnPosition)
      .Field("customSpawnPos", &SpawnGameItem::customSpawnPos)
      .Field("screenHelper", &SpawnGameItem::screenHelper)
      .Field("boosterPickup", &SpawnGameItem::boosterPickup)
      .Field("shipPickups", &SpawnGameItem::shipPickups)
      .Field("onlyBuyedShip", &SpawnGameItem::onlyBuyedShip)
      .Field("onlyBestShip", &SpawnGameItem::onlyBestShip)
      .Action("DropItem", &SpawnGameItem::DropItem)
      .Check(&SpawnGameItem::CheckPosition);
}

std::string SpawnGameItem::CheckPosition() const {
  // The two flags exclude each other because Drop tests the random one first and would ignore the
  // marker.
  return randomSpawnPosition && customSpawnPosition ? "hibás SPAWNPOint BEÁÁLÍTÁS, CSAK EGYIK LEHETSÉGES" : "";
}

int SpawnGameItem::ShipRank(int number, int skin, int power, int fire) {
  constexpr int kStepsPerGrade = 3;
  // The levels come straight from the save, which may hold anything.
  const auto bounded = [](int stored) { return std::clamp(stored, 0, 1000); };
  // Ship 2 with skin 1, power 2 and fire 1 gives 3 * 3 + 2 + 1 = 12. The clamp turns a stored -5
  // into 0 and keeps huge levels from overflowing the sum.
  return kStepsPerGrade * (number + bounded(skin)) + bounded(power) + bounded(fire);
}

void SpawnGameItem::OnCreate() {
  for (const Ref<Object>& marker : {customSpawnPos, screenHelper}) {
    // Only the sprite goes off; the marker object stays, since Drop still reads its position.
    if (Sprite* sprite = marker ? marker->TryGet<Sprite>() : nullptr) sprite->SetEnabled(false);
  }
}

void SpawnGameItem::DropItem() {
  if (selectMode == DropMode::BoostDrop) {
    Drop(boosterPickup);
  } else if (onlyBuyedShip) {
    const std::optional<int> number = DrawShip();
    // The number is a ship ID, which may lie beyond a shorter pickup list; such a drop is skipped
    // and the timer runs on.
    if (number && *number >= 0 && std::cmp_less(*number, shipPickups.size())) Drop(shipPickups[*number]);
  }
  randomNumber = Random::Float(randomDropDelayMin, randomDropDelayMax);
  EMBER_LOG_DEBUG("rnd num: {}", randomNumber);
  CallLater("DropItem", randomNumber);
}

std::optional<int> SpawnGameItem::DrawShip() const {
  if (!Player::instance) return std::nullopt;
  ListOwnedShips(*Player::instance, *buyedShip);
  if (onlyBestShip) {
    if (Player::instance->actualShip != 0 || buyedShip->empty()) return std::nullopt;
    // Held by value, because the assignment below replaces the list's contents.
    const Ref<shipData> best = std::ranges::max(*buyedShip, {}, Rank);
    buyedShip->assign(1, best);
  }
  const auto draw = [] { return Random::Pick(*buyedShip)->shipID; };
  if (LevelManagerBase::Is(&LevelManagerBase::IsSurvival))
    return buyedShip->empty() ? std::nullopt : std::optional(draw());

  const int flying = Player::instance->actualShip;
  // Also true for an empty list, so Pick is not reached without a record. Past this check at least
  // one owned ID differs from the ship in flight, which lets the redraw loop end.
  if (std::ranges::all_of(*buyedShip, [flying](const auto& record) { return record->shipID == flying; })) {
    EMBER_LOG_DEBUG("drop ship prefab!");
    return std::nullopt;
  }
  int number = 0;
  EMBER_LOG_DEBUG("ship chk {} cnt: {}", flying, number);
  while (number == flying) {
    number = draw();
    EMBER_LOG_DEBUG("ship gener\uFFFDl\uFFFDs: {} cnt:  {}", flying, number);
  }
  return number;
}

void SpawnGameItem::Drop(const Ref<Object>& pickup) const {
  if (!pickup || GameManagerBehavior::IsGameOver()) return;
  if (randomSpawnPosition) {
    MoveItem::DropFromTop(*pickup, kTargetY);
  } else if (customSpawnPosition) {
    const Vec3 marker = customSpawnPos->Position();
    MoveItem::Drop(*pickup, marker, {marker.x, kTargetY, 0});
  }
}

}  // namespace ember
