#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "support/menu_journey.h"

namespace ember {

/// Amounts by the preference that counts them.
using Goods = std::map<std::string, int>;

/// What the player owns of everything that can be won.
Goods Inventory();
/// The counters that differ from `before`, and by how much.
Goods GainSince(const Goods& before);
/// What a player reads from the children "icon" and "amount" of each active tile.
Goods ShownOn(const std::vector<Object*>& tiles);

/// A journey on which things are bought and won.
class EconomyJourney : public MenuJourney {
 protected:
  static void Own(const Goods& goods);
  void ComeBackAfter(TimeSpan away);
  /// Taps the button, and sits through the placeholder video.
  void Watch(std::string_view button);
};

}  // namespace ember
