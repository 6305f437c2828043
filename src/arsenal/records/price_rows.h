#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ember {

/// What the garage asks for one step of a ship's power, or of a drone's or shield's level.
struct currency {
  static void Describe(Schema<currency>& schema);

  /// `price` is in diamonds, or else with `crystal` in crystals.
  bool diamond = true;
  bool crystal = false;
  /// The step also costs `price` of these cards.
  bool droneCard = false;
  bool shieldCard = false;
  int price = 0;
  int coinPrice = 0;
  /// The adventure level that opens the step; 0 for an open one.
  int finishedLevel = 0;
};

/// What the garage asks for one step of a ship's fire level.
struct fireLevel {
  static void Describe(Schema<fireLevel>& schema);

  /// In coins.
  int levelUpdatePrice = 10000;
  int levelUpdateCrystal = 0;
  int levelUpdateDiamond = 0;
  int levelUpdateGem = 0;
  int finishedLevel = 0;
};

/// A skin as the garage offers it.
struct garageData {
  static void Describe(Schema<garageData>& schema);

  bool isPurchasable = true;
  bool isBuy = false;
  /// Owned from the start.
  bool isFixBuyed = false;
  int diamondPrice = 1;
  int gemPrice = 2;
  std::string infoMessage1 = "Message";
  std::string infoMessage2;
};

}  // namespace ember
