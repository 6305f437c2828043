/*
 * Takes in the server's answers, keeping the first in the prefs and restarting the clock from
 * each.
 */
#include "menu/server_clock.h"

#include "battle/utilities.h"
#include "platform/prefs.h"

namespace ember {

DateTime ServerClock::FirstOpenServerTime() { return Utilities::GetPlayerPrefDateTime(FirstOpenKey, DateTime{}); }

bool ServerClock::FirstOpenServerTimeExists() { return Prefs::HasKey(FirstOpenKey); }

void ServerClock::OnGetServerTime(DateTime answer) {
  if (!FirstOpenServerTimeExists()) Utilities::SetPlayerPref(FirstOpenKey, answer);
  lastAnswer = answer;
  // The current time is the answer plus these seconds, so keeping the old count would put the
  // clock ahead.
  secondsSinceAnswer = 0;
}

}  // namespace ember
