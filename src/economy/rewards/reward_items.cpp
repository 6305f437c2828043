/*
 * Maps each kind of reward to its look, read from a content table, and to the counter that stores
 * it. The look is found by the kind's name and the counter by its number, so the two lookups
 * depend on different parts of the enum.
 */
#include "economy/rewards/reward_items.h"

#include <array>

#include "engine/core.h"

namespace ember {
namespace {

constexpr const char* kLooks = "tables/reward_items";

/// In the order of `specOfferEvent`.
constexpr std::array kCounters{"Inventory_Bullet",
                               "Inventory_superPower",
                               "Inventory_extraLife",
                               "Inventory_Shield",
                               "Inventory_Bomb",
                               "Inventory_Retarder",
                               "gem0",
                               "gem1",
                               "gem2",
                               "gem3",
                               "gem4",
                               "gem5",
                               "gem6",
                               "gem7",
                               "gem8",
                               "gem9",
                               "",
                               "Coins",
                               "diamond",
                               "blueLootBox",
                               "silverLootBox",
                               "goldLootBox",
                               "droneCard",
                               "shieldCard"};

// Adds the schema to `RewardLook` without new data, so returning a row as a plain `RewardLook`
// loses nothing.
struct Row : RewardLook {
  static void Describe(Schema<Row>& schema) { schema.Required("name", &Row::name).Required("icon", &Row::icon); }
};

}  // namespace

// Throws `std::out_of_range` if the table has no row for the kind, so a new kind needs a row as
// well.
RewardLook LookOf(specOfferEvent kind) {
  return ReadData<std::map<std::string, Row>>(kLooks).at(std::string(NameOf(kind)));
}

std::string CounterOf(specOfferEvent kind) {
  // A negative number becomes a huge unsigned one, so the single bound below covers both ends.
  const auto index = static_cast<size_t>(kind);
  return index < kCounters.size() ? kCounters[index] : "";
}

}  // namespace ember
