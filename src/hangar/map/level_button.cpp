/*
 * Draws one map button from three flags: boss, open and won. Paint, Open and ShowStars each store
 * their part and call Redraw, so they may come in any order. No method closes a button again.
 */
#include "hangar/map/level_button.h"

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/effects/spinning.h"

namespace ember {

REGISTER_COMPONENT(LevelButton);

void LevelButton::Describe(Schema<LevelButton>& schema) {
  schema.Required("number", &LevelButton::number)
      .Required("background", &LevelButton::background)
      .Required("foreground", &LevelButton::foreground)
      .Required("starIcon", &LevelButton::starIcon)
      .Required("lockIcon", &LevelButton::lockIcon)
      .Required("openMarker", &LevelButton::openMarker)
      .Required("lockedFace", &LevelButton::lockedFace)
      .Required("unplayedFace", &LevelButton::unplayedFace)
      .Field("lockedTint", &LevelButton::lockedTint);
}

void LevelButton::Paint(const Picture& backgroundPicture, const Picture& facePicture, bool isBoss) {
  background->picture = backgroundPicture;
  face = facePicture;
  boss = isBoss;
  Redraw();
}

void LevelButton::Open() {
  open = true;
  Get<Button>().interactable = true;
  openMarker->SetActive(true);
  lockIcon->SetActive(false);
  Redraw();
}

void LevelButton::ShowStars(const Picture& picture, int count) {
  starIcon->picture = picture;
  won = count > 0;
  Redraw();
}

void LevelButton::SetPulsing(bool on) {
  auto& animator = Get<Animator>();
  // Resetting first keeps a button that stops in mid-pulse from staying in the pose it had then.
  if (animator.IsEnabled()) animator.ResetToDefaultPose();
  animator.SetEnabled(on);
}

void LevelButton::SetTurning(bool on) { openMarker->Get<levelSelectorRot>().SetEnabled(on); }

void LevelButton::Redraw() {
  // A boss shows its face even while locked, only tinted. Another button shows it once open and
  // won; until then it has the unplayed face when open and the locked one when not.
  foreground->picture = boss || (open && won) ? face : open ? unplayedFace : lockedFace;
  foreground->color = boss && !open ? lockedTint : Color{};
  number->color = open ? Color{} : lockedTint;
  background->SetEnabled(open);
  // ShowStars also reaches locked levels, whose stars stay hidden until they open.
  starIcon->SetEnabled(open);
}

}  // namespace ember
