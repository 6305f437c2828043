#include "enemies/weapons/timed_weapon.h"
#include "engine/core.h"
#include "engine/ui/text.h"

namespace ember {

/// Raises a shield round its carrier now and then.
class enemyShield : public TimedWeapon {
 public:
  static void Describe(Schema<enemyShield>& schema);
  void OnFrame() override {
    if (IsDue(timerEvent)) startShield();
  }

 private:
  bool WaitsForSpawning() const override { return true; }
  void Begin() override;
  void startShield();
  void decShield();

  bool isShowUI = false;
  Ref<Object> shieldObject;
  /// Counts down the share of `shieldTimer` that is left.
  Ref<Text> shieldUItimer;
  float shieldStart = 0.5F;
  float shieldRepeat = 10;
  float shieldTimer = 1;
};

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

void enemyShield::startShield() {
  shieldObject->SetActive(true);
  StartStopwatch();
  CancelCall("decShield");
  CallRepeating("decShield", 0, kTickSeconds);
  timerEvent = shieldStart + shieldRepeat * static_cast<float>(++cnt);
}

void enemyShield::decShield() {
  const int percentUsed = static_cast<int>(100 * Clamp01(Stopwatch() / shieldTimer));
  if (shieldUItimer) shieldUItimer->text = fmt::format("{}%", 100 - percentUsed);
  if (Stopwatch() < shieldTimer) return;
  shieldObject->SetActive(false);
  CancelCall("decShield");
  if (!isGlobalTimer) CallLater("startShield", shieldRepeat);
}

}  // namespace ember
