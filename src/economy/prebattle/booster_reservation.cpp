/*
 * Moves boosters between their stock counter and a reservation flag in the preferences. Reserve
 * and Release each change the counter by one and leave the flag to SetFlag, which also saves.
 */
#include "economy/prebattle/booster_reservation.h"

#include <algorithm>

#include "battle/levels/level_manager.h"
#include "battle/player/boosters.h"
#include "economy/rewards/reward_items.h"
#include "platform/prefs.h"

namespace ember {
namespace {

// The extra life counts as reserved only when its flag holds exactly 3; the others use 1.
constexpr std::array<Booster, 6> kBoosters{{
    {2, specOfferEvent::superPower, "Booster_Power", 1, false},
    {3, specOfferEvent::extraLife, "BoughtItem", 3, false},
    {4, specOfferEvent::firePower, "Booster_Bullet", 1, false},
    {5, specOfferEvent::shield, booster::kShield, 1, true},
    {6, specOfferEvent::bomb, booster::kBomb, 1, true},
    {7, specOfferEvent::retarder, booster::kRetarder, 1, true},
}};

void SetFlag(const Booster& booster, bool reserved) {
  const int value = reserved ? booster.reservedValue : 0;
  Prefs::SetInt(booster.flag, value);
  // The three boosters held in battle share this mark, so releasing one does not lower it for the
  // rest.
  if (reserved && booster.heldInBattle) Prefs::SetInt(booster::kReservedOnPanel, 1);
  if (booster.item == specOfferEvent::extraLife) {
    Prefs::SetInt("Bought", value);
    LevelManager::CheckBuyHeath = reserved ? 1 : 0;
  }
  Prefs::Save();
}

}  // namespace

const std::array<Booster, 6>& Booster::All() { return kBoosters; }

const Booster* Booster::WithIndex(int index) {
  const auto found = std::ranges::find(kBoosters, index, &Booster::index);
  return found == kBoosters.end() ? nullptr : &*found;
}

int Booster::Owned() const { return Prefs::GetInt(CounterOf(item)); }

bool Booster::IsReserved() const {
  return Prefs::GetInt(flag) == reservedValue && (!heldInBattle || booster::IsCarried(booster::kReservedOnPanel));
}

void Booster::Reserve() const {
  if (IsReserved() || Owned() <= 0) return;
  Prefs::AddInt(CounterOf(item), -1);
  SetFlag(*this, true);
}

void Booster::Release() const {
  // The test must precede SetFlag, because a lowered flag would make it false and the booster
  // would be lost. The flag is cleared even when nothing is returned.
  if (IsReserved()) Prefs::AddInt(CounterOf(item), 1);
  SetFlag(*this, false);
}

}  // namespace ember
