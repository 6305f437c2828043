/*
 * Turns a press into the booster that the button's flags select, and runs the bomb and the slow
 * motion; the shield's work is handed on to StartShield, RunShield and FireShield. Press checks
 * that a game is running, fires, and then blocks itself for a short gap. The shield button
 * registers itself as instance, and through it Player calls End before a refit and Start after it.
 * What has to happen later is queued by name, so that End and OnDestroy can cancel it.
 */
#include "battle/player/press_button.h"

#include "battle/game_manager_behavior.h"
#include "battle/game_skills.h"
#include "battle/player/bomb_bullet.h"
#include "battle/player/boosters.h"
#include "battle/player/player.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

constexpr float kPressGapSeconds = 0.2F;
constexpr float kBombSeconds = 2;

}  // namespace

REGISTER_COMPONENT(pressButton);

void pressButton::Describe(Schema<pressButton>& schema) {
  schema.Field("isShield", &pressButton::isShield)
      .Field("isRetarder", &pressButton::isRetarder)
      .Field("isBomb", &pressButton::isBomb)
      .Field("face", &pressButton::face)
      .Field("shields", &pressButton::shields)
      .Field("shieldUIicon", &pressButton::shieldUIicon)
      .Field("shieldUIBackground", &pressButton::shieldUIBackground)
      .Field("surv_ShieldUItimer", &pressButton::surv_ShieldUItimer)
      .Field("activeShieldIcon", &pressButton::activeShieldIcon)
      .Field("inActiveShieldIcon", &pressButton::inActiveShieldIcon)
      .Field("retarderObject", &pressButton::retarderObject)
      .Field("retarderFace", &pressButton::retarderFace)
      .Field("retarderUItimer", &pressButton::retarderUItimer)
      .Field("bombObject", &pressButton::bombObject)
      .Field("bombRadius", &pressButton::bombRadius, Positive)
      .Field("bombDamage", &pressButton::bombDamage)
      .Field("isPlayerBoostBomb", &pressButton::isPlayerBoostBomb)
      .Action("Press", &pressButton::Press)
      .Action("activatedShield", &pressButton::activatedShield)
      .Action("disableShield", &pressButton::disableShield)
      .Action("decRetarder", &pressButton::decRetarder)
      .Action("destroyRetarder", &pressButton::destroyRetarder);
}

// Bomb and slow-motion buttons leave instance alone, so Player reaches the shield button through
// it.
void pressButton::OnEnable() {
  if (isShield) instance = this;
}

void pressButton::Start() {
  if (isShield) StartShield();
}

void pressButton::OnFrame() {
  if (isShield) {
    RunShield();
  } else if (face) {
    // Any face that is not the shield's is visible only on a bomb button with a bomb carried. The
    // log line is written just when this changes.
    const bool shown = isBomb && booster::IsCarried(booster::kBomb);
    if (shown != face->IsActiveSelf()) EMBER_LOG_DEBUG("{}", shown ? "van bomb + ikon be" : "nincs bomb + ikon ki");
    face->SetActive(shown);
  }
}

void pressButton::End() {
  // A pending disableShield is run early and not merely cancelled; otherwise the booster's kind
  // would stay in the ship's record for good.
  if (IsCallPending("disableShield")) disableShield();
  CancelDelayedSteps();
}

void pressButton::CancelDelayedSteps() {
  CancelCall("destroyRetarder");
  CancelCall("disableShield");
}

void pressButton::Reload() {
  // FireBomb switched isBomb off; bombFired remembers that this was a bomb button. Reading and
  // clearing it in one step leaves a button that has not fired unchanged.
  if (std::exchange(bombFired, false)) isBomb = true;
  if (isShield && booster::IsCarried(booster::kShield)) SetActive(face, true);
}

void pressButton::Press() {
  // The Player check covers the methods below, which use Player::instance without testing it.
  if (isDrag || !Player::instance || GameManagerBehavior::IsGameOver()) return;
  if (isShield) FireShield();
  if (isRetarder) FireRetarder();
  if (isBomb) FireBomb();
  // Holds off a second press for 0.2 seconds. RunShield also waits for it before it brings up a
  // shield by itself.
  isDrag = true;
  CallLater("reinitDrag", kPressGapSeconds, [this] { isDrag = false; });
}

void pressButton::FireBomb() {
  // Cleared first, so further presses fire nothing until Reload.
  isBomb = false;
  bombFired = true;
  if (!bombObject) return;
  booster::SetCarried(booster::kBomb, false);
  float factor = 1;
  if (isPlayerBoostBomb) {
    // Scales the damage alone: a bombDamage of 50 with a factor of 1.2 gives 60, and the radius
    // stays the same.
    factor = gameSkills::Factor(&gameSkills::actualBombDamageMultiplier);
    EMBER_LOG_DEBUG("### Bomb Booster: {}", factor);
  }
  Object& blast = Instantiate(*bombObject, Player::instance->object().Position(), 0);
  blast.SetActive(true);
  blast.Get<bombBullet>().SetData({bombDamage * factor, bombRadius});
  // The blast is a separate object and is removed after two seconds, whatever happens to the
  // button.
  Destroy(Ref(blast), kBombSeconds);
}

void pressButton::FireRetarder() {
  booster::SetCarried(booster::kRetarder, false);
  retarderPower = 100;
  if (retarderObject) retarderObject->object().SetActive(true);
  Player::instance->retarder = true;
}

// Measures real time, so slow motion does not lengthen it. The power counts the part used up: 1
// second of a retarderTimer of 4 gives 25, and the text shows the rest, "75%".
void pressButton::decRetarder() {
  const float passed = static_cast<float>(Time::realNow) - ellapsedTime;
  retarderPower = static_cast<int>(100 * InverseLerp(0, retarderTimer, passed));
  if (retarderUItimer) {
    retarderUItimer->object().SetActive(true);
    retarderUItimer->text = fmt::format("{}%", 100 - retarderPower);
  }
  if (passed >= retarderTimer) destroyRetarder();
}

void pressButton::destroyRetarder() {
  if (retarderObject) retarderObject->object().SetActive(false);
  if (retarderUItimer) retarderUItimer->object().SetActive(false);
  // The ship may already be gone when this runs, hence the check; time returns to normal speed in
  // any case.
  if (Player::instance) Player::instance->retarder = Player::instance->activatedRetarder = false;
  Time::scale = 1;
}

}  // namespace ember
