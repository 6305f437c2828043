/*
 * Finds a button for a press of the back key and clicks it, taking the press so that one press
 * clicks one button.
 */
#include "engine/ui/controls/back_key.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer.h"

namespace ember {
namespace {

Button* FrontmostBackButton() {
  Button* frontmost = nullptr;
  for (const ReachableControl& control : ReachableControls()) {
    const BackKey* key = control.object->TryGet<BackKey>();
    // A later match replaces an earlier one, so the last in the list wins.
    if (key && key->IsLive()) frontmost = &key->Get<Button>();
  }
  return frontmost;
}

}  // namespace

REGISTER_COMPONENT(BackKey);

void BackKey::Offer() {
  if (!Input::KeyPressed("back")) return;
  Button* button = FrontmostBackButton();
  if (button && Input::TakeKey("back")) button->Click();
}

bool BackKey::Unclaimed() {
  Offer();
  // Buttons get the first chance. While controls are suspended the press is still taken, but the
  // answer is false.
  return Input::TakeKey("back") && !ControlsAreSuspended();
}

}  // namespace ember
