#pragma once

#include <string>

#include "platform/prefs.h"
#include "support/journey.h"

namespace ember {

/// A journey along the main road: home, the map, the pre-battle panel, a level and its result screen.
/// Every step but `WinAtOnce` and `LoseAtOnce` uses only the finger. Levels count from 1.
class Road : public Journey {
 protected:
  /// Launches the game, and clears away whatever greets the player, until the home screen can be used.
  void ReachHome();
  /// Launches the game if need be.
  void ReachMap();
  void OpenLevel(int number);
  /// From the open pre-battle panel until the ship flies.
  void StartLevel(int number);
  /// From launch, or home, into the battle.
  void EnterLevel(int number);

  // Each of these four ends on the result screen. The defeats decline the continue offer.
  void FlyToVictory();
  void DriftToDefeat();
  void WinAtOnce();
  void LoseAtOnce();

  /// Waits for the map, turning down any wheel, gift or announcement on the way.
  void AwaitMap();
  void PressBack();
  /// The path of a level's button on the map, for `Tap` and `Driver::FindButton`.
  static std::string LevelPath(int number);

 private:
  void AwaitDefeat(float seconds);
};

}  // namespace ember
