/*
 * Dresses the stage timer's panel with the pictures of a phase and writes the time left as text
 * and bar fill. The pictures come from the game manager and the times from the caller; the object
 * itself holds only the panel. Dressing is skipped while there is no game manager.
 */
#include "arsenal/skins/stage_display.h"

#include "arsenal/records/clamped_entry.h"
#include "battle/game_manager_behavior.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

enum PanelChild { kBackground, kFillBar, kIcon };
/// Indexes the game manager's backgrounds and fills.
enum Phase { kActive, kRecharging };

constexpr int kFullPercent = 100;

void SetPicture(const Object& holder, const Picture* picture) {
  // A null picture leaves the one already shown in place.
  if (picture) holder.Get<Image>().picture = *picture;
}

}  // namespace

void StageDisplay::SetShown(bool shown) {
  panel_.SetActive(shown);
  panel_.Child(kIcon).SetActive(shown);
}

void StageDisplay::DressActive(int stageIndex) {
  if (const Ref<GameManagerBehavior> manager = GameManagerBehavior::Instance) {
    Dress(kActive, ClampedEntry(manager->activeStateImages, stageIndex));
  }
}

void StageDisplay::DressRecharging() {
  if (const Ref<GameManagerBehavior> manager = GameManagerBehavior::Instance) {
    Dress(kRecharging, &manager->inActiveStateImage);
  }
}

// Uses the manager without a check, so both callers test the instance first.
void StageDisplay::Dress(int phase, const Picture* icon) {
  const GameManagerBehavior& manager = *GameManagerBehavior::Instance;
  panel_.Child(kIcon).Get<Image>().SetEnabled(true);
  SetPicture(panel_.Child(kIcon), icon);
  SetPicture(panel_.Child(kBackground), ClampedEntry(manager.activeBG, phase));
  SetPicture(panel_.Child(kFillBar), ClampedEntry(manager.activeFill, phase));
}

void StageDisplay::ShowPercentLeft(float elapsed, float phaseSeconds) {
  // A phase without length counts as used up, which also avoids dividing by zero.
  const float used = phaseSeconds > 0 ? Clamp01(elapsed / phaseSeconds) : 1;
  // The cast cuts the used share, so what is left rounds up: 1 s of 3 gives 33 used and 67 left.
  // The bar follows that whole number.
  const int left = kFullPercent - static_cast<int>(used * kFullPercent);
  Show(std::to_string(left) + "%", static_cast<float>(left) / kFullPercent);
}

void StageDisplay::ShowSecondsLeft(float elapsed, float phaseSeconds) {
  const float left = std::max(phaseSeconds - elapsed, 0.0F);
  // The text drops the fraction while the bar keeps it: 2.9 s reads as 2.
  Show(std::to_string(static_cast<int>(left)), phaseSeconds > 0 ? left / phaseSeconds : 0);
}

void StageDisplay::Show(const std::string& text, float fill) {
  if (Text* label = panel_.InChildren<Text>()) label->SetText(text);
  panel_.Child(kFillBar).Get<Image>().fill = fill;
}

}  // namespace ember
