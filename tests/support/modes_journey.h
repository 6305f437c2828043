#pragma once

#include <string>

#include "platform/prefs.h"
#include "support/road.h"

namespace ember {

/// A journey into the modes, by a player who has won two sectors. It begins on a Monday.
class ModesJourney : public Road {
 protected:
  ModesJourney() {
    Prefs::SetInt("LevelCompleted", 16);
    Prefs::SetInt("UnlockBoss_0", 1);
    Prefs::SetInt("UnlockBoss_1", 1);
    Prefs::SetInt("Sparrow shipPower", 8);
  }

  /// From launch, by the game menu's card of that name.
  void OpenMode(const std::string& card) {
    ReachHome();
    Tap("DownDoc/modes");
    TapCard(card);
  }

  void TapCard(const std::string& card) {
    Tap("cards/" + card);
    game->Run(0.6F);
  }

  /// Turns down any wheel or announcement on the way.
  void AwaitMenu() {
    for (int i = 0; i < 4 && !game->RunUntilScene("Main", 2); ++i) PressBack();
    AwaitScene("Main");
    game->Run(1.5F);
  }

  static bool Offers(std::string_view button) { return Driver::FindButton(button).has_value(); }
};

}  // namespace ember
