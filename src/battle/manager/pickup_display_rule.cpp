/*
 * Decides whether the display of collected pickups is shown or hidden, looking it up afresh on
 * each call and doing nothing if the scene has none.
 */
#include "battle/manager/pickup_display_rule.h"

#include "battle/game_state.h"
#include "battle/pickups/in_game_ui_inventory.h"
#include "engine/scene/find.h"

namespace ember {
namespace {

InGameUiInventory* Display() { return FindOn<InGameUiInventory>("DropInventory"); }

// Drone and shield cards do not count here, so a display that holds nothing but cards is treated
// as empty.
bool IsFilled(const InGameUiInventory& display) { return display.haveGem || display.pickupDiamondNumber > 0; }

}  // namespace

void ShowPickupDisplay(bool shown) {
  InGameUiInventory* display = Display();
  if (!display || !(IsFilled(*display) || TrackingSceneController::State() == GameState::EndlessScene)) return;
  shown ? display->ShowElements() : display->HideElements();
}

void HidePickupDisplayIfFilled() {
  if (InGameUiInventory* display = Display(); display && IsFilled(*display)) display->HideElements();
}

}  // namespace ember
