// What the formation drops. The kinds are tried in a fixed order, and the first that passes ends the offer.

#include "arsenal/records/ship_data.h"
#include "battle/game_state.h"
#include "battle/levels/level_manager_base.h"
#include "battle/pickups/move_item.h"
#include "battle/player/player.h"
#include "enemies/house/random_bullet_enemy.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr int kPercent = 100;
constexpr int kPerMille = 1000;
constexpr int kShipShareOfItems = 50;
constexpr float kDropDepth = 1;
constexpr float kFall = 15;

bool IsSurvival() { return LevelManagerBase::Is(&LevelManagerBase::IsSurvival); }
// The roll must lie strictly below the rate, so a rate of 0 never passes.
bool Passes(int rate, int outOf = kPercent) { return Random::Int(0, outOf) < rate; }
// Here the rate itself still passes: 5 is met by a roll of 5. The first test keeps a roll of 0
// from meeting a rate of 0.
bool Reaches(int roll, int rate) { return rate >= 1 && roll <= rate; }

bool Drop(const Ref<Object>& pickup, Vec2 from) {
  if (!pickup) return false;
  const Vec3 start = WithZ(from, kDropDepth);
  // A pickup without MoveItem still counts as dropped. With it, the fall runs 15 down, from a
  // height of 4 to -11.
  if (auto* item = Spawn(*pickup, start).TryGet<MoveItem>()) {
    item->startPosition = start;
    item->targetPosition = start - Vec3{0, kFall, 0};
  }
  return true;
}

/// A number out of range drops nothing.
bool Drop(const RandomBulletEnemy::Templates& pickups, int number, Vec2 from) {
  return number >= 0 && number < std::ssize(pickups) && Drop(pickups[number], from);
}

/// Drops the pickup if its roll passed and its maximum allows, and says whether that ends the offer.
bool Offer(bool passed, int maximum, int& count, const Ref<Object>& pickup, Vec2 from) {
  if (!passed || count >= maximum) return false;
  // Counted before the drop, so a missing pickup still uses up one of the maximum and ends the
  // offer.
  ++count;
  Drop(pickup, from);
  return true;
}

// Returns the record's shipID, not its place in the filtered list: with numbers 1 and 4 bought,
// index 1 gives 4. The list must not be empty; both callers test that first.
int DrawBought(const RandomBulletEnemy::Records& bought, std::string_view numberLabel, std::string_view indexLabel) {
  const int index = Random::Index(bought.size());
  const int number = bought.at(index)->shipID;
  EMBER_LOG_DEBUG("{}{}{}{}", numberLabel, number, indexLabel, index);
  return number;
}

}  // namespace

void RandomBulletEnemy::RandonItem(Vec3 position) {
  if (Reaches(Random::Int(0, kPercent), rateSpawnPower) && perWave.SpawnedPower < MaxPowerSpawn) {
    // In survival a passed power roll ends the offer with neither a drop nor a count.
    if (IsSurvival()) return;
    EMBER_LOG_DEBUG("Spawn power!");
    Drop(PowerPrefab, position);
    ++perWave.SpawnedPower;
    return;
  }
  if (OfferDrone(position, rateDrone, MaxDroneSpawn, perWave.spawnDrone, dronePrefab)) return;
  if (OfferShield(position, rateShield, MaxShieldSpawn, perWave.spawnShield, shieldPrefab, false)) return;
  if (OfferStage(position, rateStage, MaxStageSpawn, spawnStage)) return;
  if (SpawnedShip < MaxShipSpawn && Reaches(Random::Int(0, kPercent), rateSpawnShip)) {
    // A ship that could not be dropped leaves the count alone, yet the offer ends all the same.
    if (DropShip(position, shipPrefab_die)) ++SpawnedShip;
    return;
  }
  if (!Passes(rateSpawnItem) || IsSurvival()) return;
  if (Passes(kShipShareOfItems)) {
    DropShip(position, GunPrefab);
  } else {
    Drop(itemPrefab, position);
  }
}

void RandomBulletEnemy::RandonItem_Die(Vec3 position) {
  // The death shot is tried first, so survival still has it; only the drops after it are left out
  // there.
  if (LeaveDeathShot(position) || IsSurvival()) return;
  // Rolled ahead of the other kinds but used only after them, so a drone, shield, stage, diamond
  // or gem goes before a due item.
  const bool isItemDue = Reaches(RollPercent(), rateSpawnItem_die);
  if (OfferDrone(position, rateDrone_die, MaxDroneSpawn_die, perWave.spawnDrone_die, dronePrefab_die)) return;
  if (OfferShield(position, rateShield_die, MaxShieldSpawn_die, perWave.spawnShield_die, shieldPrefab_die, true))
    return;
  if (OfferStage(position, rateStage_die, MaxStageSpawn_die, spawnStage_die)) return;
  // The roll is out of 1000, so a rate of 5 is half a per cent.
  if (Offer(Passes(rateSpawnDiamond_die, kPerMille), MaxDiamondSpawn_die, SpawnedDiamond_die, diamondPrefab_die,
            position)) {
    return EMBER_LOG_DEBUG("### Drop diamond");
  }
  if (Offer(Passes(rateSpawnGem_die, kPerMille), MaxGemSpawn_die, SpawnedGem_die, gemPrefab_die, position)) {
    return EMBER_LOG_DEBUG("### Drop gem");
  }
  if (Offer(isItemDue, MaxItemSpawn_die, perWave.SpawnedItem_die, itemPrefab_die, position)) return;
  if (Reaches(RollPercent(), rateSpawnShip_die) && perWave.SpawnedShip_die < MaxShipSpawn_die) {
    if (DropShip(position, shipPrefab_die)) ++perWave.SpawnedShip_die;
    return;
  }
  // This is the last kind on offer, so whether it ended the offer no longer matters.
  Offer(Reaches(Random::Int(1, kPerMille), rateSpawnPower_die), MaxPowerSpawn_die, perWave.SpawnedPower_die,
        PowerPrefab_die, position);
}

bool RandomBulletEnemy::OfferDrone(Vec3 position, int rate, int maximum, int& count, const Templates& pickups) const {
  if (!Passes(rate) || count >= maximum) return false;
  // Counted once the roll passes, even if no drone can be chosen or its number has no pickup.
  ++count;
  const std::optional<int> number = ChooseDrone(pickups);
  if (number && Drop(pickups, *number, position)) {
    EMBER_LOG_DEBUG("### Drop drone cnt:{} new item:{}", *number, pickups[*number]->Name());
  }
  return true;
}

std::optional<int> RandomBulletEnemy::ChooseDrone(const Templates& pickups) const {
  if (onlyBuyedDrone && buyedDrone->empty()) return std::nullopt;
  if (onlyBuyedDrone) return DrawBought(buyedDrone, "### cnt: ", "  droneRND: ");
  // A stored number may lie outside the list; Drop then yields nothing.
  if (TrackingSceneController::State() == GameState::tryDrone) return Prefs::GetInt("garageSelectedDrone");
  const int number = Random::Index(pickups.size());
  EMBER_LOG_DEBUG("### random drone: {}", number);
  return number;
}

bool RandomBulletEnemy::OfferShield(Vec3 position, int rate, int maximum, int& count, const Templates& pickups,
                                    bool atDeath) const {
  // Owning no shield at all blocks shields even when onlyBuyedShield is off; the test also keeps
  // DrawBought from an empty list.
  if (!Passes(rate) || count >= maximum || buyedShield->empty()) return false;
  ++count;
  const char* drawLabel = atDeath ? "### buyed shield: " : "### cnt: ";
  const int number =
      onlyBuyedShield ? DrawBought(buyedShield, drawLabel, "  shieldRND: ") : Random::Index(pickups.size());
  const char* dropLabel = atDeath ? "### Drop Shield cnt:" : "### Drop shield cnt:";
  if (Drop(pickups, number, position)) EMBER_LOG_DEBUG("{}{}", dropLabel, number);
  return true;
}

bool RandomBulletEnemy::OfferStage(Vec3 position, int rate, int maximum, int& count) const {
  // Not `shipData::ActiveShip`, which any drone or shield takes over.
  const bool isDue = Passes(rate) && Player::CurrentShip && Player::CurrentShip->shipStage >= 1;
  if (!Offer(isDue, maximum, count, stagePrefab, position)) return false;
  EMBER_LOG_DEBUG("### Drop stage");
  return true;
}

// The offers that limit ships count by this result, so it is true only if a pickup was found.
bool RandomBulletEnemy::DropShip(Vec3 position, const Templates& pickups) const {
  const std::optional<int> number = ChooseShip(pickups);
  if (!number || !Drop(pickups, *number, position)) return false;
  if (onlyBuyedShip) EMBER_LOG_DEBUG("ship prefab new: {}", GunPrefab.size());
  return true;
}

/// Outside survival: ship 0 for whoever flies another, and any other for whoever flies ship 0.
std::optional<int> RandomBulletEnemy::ChooseShip(const Templates& pickups) const {
  const Records& bought = buyedShip;
  const size_t choices = onlyBuyedShip ? bought.size() : pickups.size();
  // An index into the bought list becomes a ship number, while in the full list index and number
  // are the same.
  const auto numberAt = [&](size_t index) { return onlyBuyedShip ? bought[index]->shipID : static_cast<int>(index); };
  if (IsSurvival()) return choices == 0 ? std::nullopt : std::optional(numberAt(Random::Index(choices)));

  // Without a player, ship 0 is taken as the one flown.
  const int flown = Player::instance ? Player::instance->actualShip : 0;
  // Two entries are needed to be sure of one other than ship 0.
  if (flown == 0 && choices <= 1) {
    EMBER_LOG_DEBUG("drop ship prefab!");
    return std::nullopt;
  }
  EMBER_LOG_DEBUG("ship chk {} cnt: 0", flown);
  if (flown != 0) return 0;
  // The lists are in number order, so ship 0 can only be their first entry.
  return numberAt(Random::Int(numberAt(0) == 0 ? 1 : 0, static_cast<int>(choices)));
}

}  // namespace ember
