/*
 * Switches a shield object on for `shieldTimer` seconds at a time and writes the share that is
 * left on an optional label. startShield raises it and starts a tick, and decShield, run by that
 * tick, updates the label and lowers the shield when the time is up.
 */
#include "enemies/weapons/enemy_shield.h"

#include "engine/core.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

const Vec3 kLabelOffset{0, -0.68F, 0};

}  // namespace

REGISTER_COMPONENT(enemyShield);

void enemyShield::Describe(Schema<enemyShield>& schema) {
  schema.Extends<TimedWeapon>()
      .Field("isShowUI", &enemyShield::isShowUI)
      .Required("shieldObject", &enemyShield::shieldObject)
      .Field("shieldUItimer", &enemyShield::shieldUItimer)
      .Field("shieldStart", &enemyShield::shieldStart, NonNegative)
      .Field("shieldRepeat", &enemyShield::shieldRepeat, Positive)
      .Field("shieldTimer", &enemyShield::shieldTimer, Positive)
      .Action("startShield", &enemyShield::startShield)
      .Action("decShield", &enemyShield::decShield);
}

void enemyShield::Begin() {
  if (shieldUItimer) shieldUItimer->object().SetActive(isShowUI);
  shieldObject->SetActive(false);
  if (!isGlobalTimer) CallLater("startShield", shieldStart);
  timerEvent = shieldStart;
}

void enemyShield::OnFrame() {
  if (IsDue(timerEvent)) startShield();
}

void enemyShield::OnLateFrame() {
  if (shieldUItimer && shieldUItimer->IsLive())
    shieldUItimer->Get<Rect>().MoveToWorld(object().Position() + kLabelOffset);
}

void enemyShield::startShield() {
  shieldObject->SetActive(true);
  StartStopwatch();
  CancelCall("decShield");
  CallRepeating("decShield", kTickSeconds, kTickSeconds);
  // Sets the label at once, where the first tick would come 0.1 seconds later.
  decShield();
  timerEvent = shieldStart + shieldRepeat * static_cast<float>(++cnt);
}

void enemyShield::decShield() {
  // With a `shieldTimer` of 1, a quarter of a second gives 25, and the label reads 75%.
  shieldPower = static_cast<int>(100 * Clamp01(Stopwatch() / shieldTimer));
  if (shieldUItimer) shieldUItimer->text = fmt::format("{}%", 100 - shieldPower);
  if (Stopwatch() < shieldTimer) return;
  shieldObject->SetActive(false);
  CancelCall("decShield");
  // This pause begins when the shield goes down, so the default round is 11 seconds, against 10 by
  // the global timer.
  if (!isGlobalTimer) CallLater("startShield", shieldRepeat);
}

}  // namespace ember
