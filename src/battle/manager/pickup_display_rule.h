#pragma once

namespace ember {

/// Takes the pickup display out of a panel's way, or brings it back. One that shows nothing is left alone.
void ShowPickupDisplay(bool shown);
/// Hides it only if it holds a gem or a diamond, so the counters of survival stay.
void HidePickupDisplayIfFilled();

}  // namespace ember
