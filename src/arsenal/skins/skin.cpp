/*
 * Mounts a ship's weapons and swaps them between the skin's default set and the sets of its
 * stages. `Activate` takes the ship's record and asks for a reset, which runs on the next frame
 * and mounts the defaults; `MountStage` cancels such a reset and mounts its own set at once. Both
 * go through `AddWeapon` and `RemoveWeapons`, which keep `currentWeapons` in step with what was
 * created.
 */
#include "arsenal/skins/skin.h"

#include "arsenal/records/clamped_entry.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/weapons/weapon.h"
#include "battle/player/player.h"
#include "battle/timer.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {

REGISTER_COMPONENT(Skin);

void Skin::WeaponSetup::Describe(Schema<WeaponSetup>& schema) {
  schema.Required("weaponPrefab", &WeaponSetup::weaponPrefab)
      .Field("weaponOffset", &WeaponSetup::weaponOffset)
      .Field("weaponLevelSource", &WeaponSetup::weaponLevelSource)
      .Field("overrideWeaponLevel", &WeaponSetup::overrideWeaponLevel);
}

void Skin::StageWeaponSetup::Describe(Schema<StageWeaponSetup>& schema) {
  schema.Required("weaponPrefab", &StageWeaponSetup::weaponPrefab)
      .Field("weaponOffset", &StageWeaponSetup::weaponOffset)
      .Field("weaponLevel", &StageWeaponSetup::weaponLevel);
}

void Skin::StageSetup::Describe(Schema<StageSetup>& schema) {
  schema.Field("stageActivationSound", &StageSetup::stageActivationSound)
      .Field("stageDeactivationSound", &StageSetup::stageDeactivationSound)
      .Field("weapons", &StageSetup::weapons);
}

void Skin::Describe(Schema<Skin>& schema) {
  schema.Field("displayName", &Skin::displayName)
      .Field("price", &Skin::price, NonNegative)
      .Field("damageMultiplier", &Skin::damageMultiplier, Positive)
      .Field("BossdamageMultiplier", &Skin::BossdamageMultiplier, Positive)
      .Field("reloadTimeMultiplier", &Skin::reloadTimeMultiplier, Positive)
      .Field("bulletSpeedMultiplier", &Skin::bulletSpeedMultiplier, Positive)
      .Field("defaultWeapons", &Skin::defaultWeapons)
      .Field("stageLevels", &Skin::stageLevels)
      .Field("garageSkinSetup", &Skin::garageSkinSetup);
}

void Skin::OnEnable() {
  // Starts the routine anew for a reset that was still waiting when the skin was switched off.
  if (resetPending) ScheduleReset();
}

// The object's name is the key, so renaming a skin's object loses the purchase.
void Skin::refreshGarageData() { garageSkinSetup.isBuy = garageSkinSetup.isFixBuyed || Prefs::HasKey(object().Name()); }

void Skin::Activate(ember::shipData& record) {
  shipData = record;
  OnActivate(record);
  // Follows `OnActivate`, so that whatever a derived skin changes in the record enters the sums
  // that `AddWeapon` multiplies.
  record.RecomputeSums();
  ResetWeapons();
  ActiveSkin = this;
}

void Skin::ResetWeapons() {
  if (!Find("Player")) Log::Error("*** Player Missing!");
  // Several requests before the next frame lead to one reset, because only the one that finds the
  // flag down schedules it.
  if (!std::exchange(resetPending, true)) ScheduleReset();
}

void Skin::ScheduleReset() {
  Stop(resetWeaponsRoutine);
  resetWeaponsRoutine = Timer::InvokeNextFrame(*this, [this] { ResetWeaponsImmediate(); });
}

void Skin::CancelReset() {
  Stop(std::exchange(resetWeaponsRoutine, {}));
  resetPending = false;
}

void Skin::ResetWeaponsImmediate() {
  EMBER_LOG_DEBUG("Skin: reset weapons");
  // Clears the flag and the handle first, so a direct call also drops a reset that is still
  // booked, and later requests can schedule again.
  CancelReset();
  RemoveWeapons();
  for (const WeaponSetup& mount : defaultWeapons) {
    AddWeapon(*mount.weaponPrefab, LevelSourceOf(mount), mount.weaponOffset);
  }
}

const IWeaponLevelSource* Skin::LevelSourceOf(const WeaponSetup& mount) const {
  switch (mount.weaponLevelSource) {
    case WeaponLevelSource::PlayerValueGun: return Player::instance.get();
    case WeaponLevelSource::ShipDataLevel: return shipData.get();
    // Points into `defaultWeapons` itself, which is why the mounts are passed by reference.
    // Resizing that vector would leave the pointer dangling.
    case WeaponLevelSource::SkinOverride: return &mount;
    case WeaponLevelSource::WeaponDefault: return nullptr;
  }
  Log::Error("Weapon level source: {0} is not handled!", static_cast<int>(mount.weaponLevelSource));
  return nullptr;
}

void Skin::AddWeapon(const Weapon& weaponTemplate, const IWeaponLevelSource* source, Vec3 offset,
                     bool allowMultipliers) {
  Weapon& weapon = Instantiate(weaponTemplate, {.parent = object().Parent()});
  currentWeapons.emplace_back(weapon);
  if (!allowMultipliers) {
    weapon.Initialize(offset, source, 1, 1, 1, 1);
    return;
  }
  // Reads the record, so a weapon with multipliers needs `Activate` to have run. A summed damage
  // of 10 with a multiplier of 1.5 gives 15.
  weapon.Initialize(offset, source, shipData->sumDamage * damageMultiplier, shipData->sumDamage * BossdamageMultiplier,
                    shipData->bullet_Fire_Rate * reloadTimeMultiplier, shipData->sumSpeed * bulletSpeedMultiplier);
}

void Skin::RemoveWeapons() {
  while (!currentWeapons.empty()) RemoveWeaponNoCheck(0);
}

void Skin::RemoveWeapon(int index) {
  // Ignores an index out of range, and leaves an entry whose weapon is already gone in the list.
  if (index >= 0 && index < std::ssize(currentWeapons) && currentWeapons[index]) RemoveWeaponNoCheck(index);
}

void Skin::RemoveWeapon(const Weapon& weapon) {
  const auto found = std::find(currentWeapons.begin(), currentWeapons.end(), &weapon);
  // For a weapon that is not in the list the index equals the list's size, which the range check
  // turns away.
  RemoveWeapon(static_cast<int>(found - currentWeapons.begin()));
}

void Skin::RemoveWeaponNoCheck(int index) {
  // Destroys before erasing, because `weapon` refers to the entry itself. An entry whose weapon is
  // gone is just erased, and later weapons move down by one index.
  if (const Ref<Weapon>& weapon = currentWeapons.at(index)) Destroy(weapon->object());
  currentWeapons.erase(currentWeapons.begin() + index);
}

const Skin::StageSetup* Skin::GetStage(int index) const { return ClampedEntry(stageLevels, index); }

void Skin::MountStage(const StageSetup& set) {
  // Without this a reset booked earlier would put the default weapons back on the next frame.
  CancelReset();
  RemoveWeapons();
  if (set.stageActivationSound) Instantiate(*set.stageActivationSound);
  // Stage weapons get plain factors of 1 and read their level from their own mount, so the ship's
  // record plays no part.
  for (const StageWeaponSetup& mount : set.weapons) AddWeapon(*mount.weaponPrefab, &mount, mount.weaponOffset, false);
}

}  // namespace ember
