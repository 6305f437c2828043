/*
 * Searches for the object tagged "boss" until one with a MoveEnemy turns up, while a separate
 * repeating call prints how far its Heath has fallen since the last tick.
 */
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/ui/text.h"

namespace ember {

/// The weapon test's meter: shows the damage that the boss took in the last half second.
class powerTest : public Component {
 public:
  static void Describe(Schema<powerTest>& schema) { schema.Required("printText", &powerTest::printText); }

  void OnStart() override {
    CallLater("findEnemy", kFirstSearchSeconds, [this] { findEnemy(); });
    CallRepeating("printDamage", 0, kIntervalSeconds, [this] { printDamage(); });
  }

 private:
  static constexpr float kFirstSearchSeconds = 0.1F;
  static constexpr float kIntervalSeconds = 0.5F;

  void findEnemy() {
    if (const Object* found = FindWithTag("boss")) boss = found->TryGet<MoveEnemy>();
    // Tries again every half second; once the boss is found, no further search is queued.
    if (!boss) CallLater("findEnemy", kIntervalSeconds, [this] { findEnemy(); });
  }

  void printDamage() {
    if (boss) {
      actualDamage = boss->Heath;
      // If Heath went from 500 to 470 between two ticks, this prints a damage of 30 and a
      // remainder of 470.
      printText->text = fmt::format("Damage: {:.7g}  Actual healt: {:.7g}", oldDamage - actualDamage, actualDamage);
    }
    // Copied after printing, so the next tick compares with this reading.
    oldDamage = actualDamage;
  }

  Ref<MoveEnemy> boss;
  Ref<Text> printText;
  float oldDamage = 0;
  float actualDamage = 0;
};

REGISTER_COMPONENT(powerTest);

}  // namespace ember
