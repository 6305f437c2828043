#include "engine/ui/controls/back_key.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/scene/per_run.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"

namespace ember {
namespace {

/// One press goes back one step, although it may uncover the next button within its frame.
PerRun<int64_t> offeredInFrame{-1};
PerRun<bool> claimed{false};

Button* FrontmostBackButton() {
  Button* frontmost = nullptr;
  for (const ReachableControl& control : ReachableControls()) {
    const BackKey* key = control.object->TryGet<BackKey>();
    if (key && key->IsLive()) frontmost = &key->Get<Button>();
  }
  return frontmost;
}

}  // namespace

REGISTER_COMPONENT(BackKey);

bool BackKey::Unclaimed() {
  if (!Input::KeyPressed("back")) return false;
  if (*offeredInFrame != Time::frame) {
    offeredInFrame = Time::frame;
    Button* button = FrontmostBackButton();
    claimed = button != nullptr;
    if (button) button->Click();
  }
  return !*claimed;
}

}  // namespace ember
