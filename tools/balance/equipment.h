#pragma once

#include <string>

namespace ember {

class shipData;

/// What a player flies with, in the numbers that the preferences hold.
struct Equipment {
  static constexpr int kKinds = 10;
  static constexpr int kMostPower = 20;
  static constexpr int kMostFire = 8;
  static constexpr int kBestSkin = 2;
  static constexpr int kMostEscortLevel = 12;

  /// What a career has usually bought by the time it plays that level, from 1, at that tier, from 0.
  static Equipment Fitting(int level, int tier);
  /// That ship as the save has it.
  static Equipment Saved(int ship);

  /// Writes it to an empty save.
  void Grant() const;
  /// Such as "Kestrel power 7 fire 2 skin 0 shield 3 drone 2 skill 1".
  std::string Summary() const;

  int ship = 0;
  int power = 1;
  int fire = 0;
  int skin = 0;
  /// The levels of the first shield, which is fitted, and of the first drone; 0 without.
  int shield = 0;
  int drone = 0;
  /// The level of the damage skill, from 0.
  int skill = 0;
};

shipData& ShipRecord(int number);
shipData& ShieldRecord(int number);
shipData& DroneRecord(int number);
bool IsOwned(const shipData& record);

}  // namespace ember
