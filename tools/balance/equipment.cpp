/*
 * Translates between an Equipment and the preferences that hold it: Saved reads, Grant writes, and
 * Fitting supplies a typical one from a table. The keys come from the records of the ships,
 * shields and drones, while the damage skill has one key for all ships. Of the shields and drones,
 * only number 0 of each is used.
 */
#include "balance/equipment.h"

#include <array>

#include "arsenal/records/ship_data.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr const char* kDamageSkillKey = "playerDamage_Index";
constexpr int kLevelsInStep = 4;
/// A player comes back for each harder tier so many levels later.
constexpr int kLevelsPerTier = 12;

/// One row for every four levels, taken from `make career`; the last two take replays.
constexpr std::array<Equipment, 28> kFitting{{
    {0, 4, 1, 0, 0, 0, 0},    {1, 6, 1, 0, 0, 3, 0},    {1, 8, 4, 0, 3, 4, 0},    {2, 9, 3, 1, 4, 4, 0},
    {2, 11, 4, 1, 5, 5, 0},   {2, 11, 5, 1, 5, 5, 0},   {3, 13, 6, 1, 6, 6, 0},   {3, 14, 6, 1, 6, 6, 0},
    {4, 15, 7, 0, 7, 7, 0},   {4, 16, 7, 0, 7, 7, 0},   {4, 16, 7, 1, 8, 8, 0},   {5, 17, 8, 1, 8, 8, 0},
    {5, 18, 8, 1, 9, 9, 0},   {5, 18, 8, 1, 9, 9, 0},   {6, 19, 8, 0, 10, 10, 0}, {6, 19, 8, 0, 10, 10, 0},
    {7, 18, 7, 1, 11, 11, 0}, {7, 20, 8, 1, 11, 11, 0}, {7, 20, 8, 1, 11, 11, 0}, {8, 19, 7, 1, 11, 11, 0},
    {8, 20, 8, 0, 12, 12, 1}, {8, 20, 8, 1, 12, 12, 1}, {8, 20, 8, 1, 12, 12, 1}, {8, 20, 8, 1, 12, 12, 1},
    {9, 20, 8, 0, 12, 12, 1}, {9, 20, 8, 1, 12, 12, 1}, {9, 20, 8, 2, 12, 12, 2}, {9, 20, 8, 2, 12, 12, 4},
}};

// Ship 3 is found under ships/ship3.
shipData& Record(std::string_view folder, std::string_view kind, int number) {
  return Template(fmt::format("{}/{}{}", folder, kind, number)).Get<shipData>();
}

}  // namespace

shipData& ShipRecord(int number) { return Record("ships", "ship", number); }
shipData& ShieldRecord(int number) { return Record("shields", "shield", number); }
shipData& DroneRecord(int number) { return Record("drones", "drone", number); }
// Some records count as owned from the start and need no key in the save.
bool IsOwned(const shipData& record) { return record.fixBuyedShip || Prefs::HasKey(record.OwnedKey()); }

Equipment Equipment::Fitting(int level, int tier) {
  // Level 30 at tier 2 counts as level 54: (29 + 24) / 4 gives row 13. The next line holds
  // anything past the table at its last row. Level must be at least 1 and tier at least 0.
  const size_t row = (level - 1 + tier * kLevelsPerTier) / kLevelsInStep;
  return kFitting[std::min(row, kFitting.size() - 1)];
}

// Missing keys read as a new ship: power 1, and 0 for fire and skin. An owned shield or drone
// without a stored level is at level 1, so 0 is left to mean that there is none. Whether this ship
// has the shield fitted is not looked at.
Equipment Equipment::Saved(int ship) {
  const shipData& record = ShipRecord(ship);
  return {.ship = ship,
          .power = Prefs::GetInt(record.PowerKey(), 1),
          .fire = Prefs::GetInt(record.FireLevelKey()),
          .skin = Prefs::GetInt(record.SkinKey()),
          .shield = IsOwned(ShieldRecord(0)) ? Prefs::GetInt(ShieldRecord(0).ShieldLevelKey(), 1) : 0,
          .drone = IsOwned(DroneRecord(0)) ? Prefs::GetInt(DroneRecord(0).DroneLevelKey(), 1) : 0,
          .skill = Prefs::GetInt(kDamageSkillKey)};
}

// Clears nothing: a shield or drone of 0 is merely not written, and one already in the save would
// stay. That is why the save has to be empty.
void Equipment::Grant() const {
  const shipData& record = ShipRecord(ship);
  Prefs::SetInt(record.OwnedKey(), 1);
  Prefs::SetInt(record.PowerKey(), power);
  Prefs::SetInt(record.FireLevelKey(), fire);
  Prefs::SetInt(record.SkinKey(), skin);
  Prefs::SetInt(kDamageSkillKey, skill);
  if (shield > 0) {
    Prefs::SetInt(ShieldRecord(0).OwnedKey(), 1);
    Prefs::SetInt(ShieldRecord(0).ShieldLevelKey(), shield);
    // Fits shield number 0 to the ship; the value is the shield's number and not its level.
    Prefs::SetInt(record.ShieldKey(), 0);
  }
  if (drone > 0) {
    Prefs::SetInt(DroneRecord(0).OwnedKey(), 1);
    Prefs::SetInt(DroneRecord(0).DroneLevelKey(), drone);
  }
}

std::string Equipment::Summary() const {
  return fmt::format("{:<9} power {:2} fire {} skin {} shield {:2} drone {:2} skill {:2}", ShipRecord(ship).shipName,
                     power, fire, skin, shield, drone, skill);
}

}  // namespace ember
