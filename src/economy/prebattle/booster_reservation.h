#pragma once

#include <array>

#include "economy/rewards/spec_offer_event.h"

namespace ember {

/// A booster that can be set aside for the next battle. Reserving takes one from its counter and raises its flag in
/// the preferences; the battle lowers the flag when it uses the booster.
struct Booster {
  /// Null for a number that is no booster's.
  static const Booster* WithIndex(int index);
  static const std::array<Booster, 6>& All();

  int Owned() const;
  bool IsReserved() const;
  /// Does nothing when none is left or one is reserved already.
  void Reserve() const;
  /// Gives a reserved one back. The flag decides, so it cannot be given back twice.
  void Release() const;

  /// The number by which buttons and the preference "selectBooster" name it.
  int index;
  specOfferEvent item;
  const char* flag;
  int reservedValue;
  /// The battle raises this flag as well, so it counts as reserved only while the panel's mark says so.
  bool heldInBattle;
};

}  // namespace ember
