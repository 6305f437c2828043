#include "battle/game_manager_behavior.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/ui/text.h"

namespace ember {

/// Puts a boss's health bar on the screen when the boss comes into a battle. The two bosses of a pair share one.
/// A scene that needs the usual place for something else has a "bossBarArea".
class BossBarMount : public Component {
 public:
  static void Describe(Schema<BossBarMount>& schema) { schema.Required("bar", &BossBarMount::bar); }

  void OnCreate() override {
    if (!GameManagerBehavior::Instance || FindWithTag("heathboss")) return;
    const Object& mounted = Instantiate(*bar, {.parent = Find("bossBarArea")});
    if (Text* caption = mounted.InChildren<Text>()) caption->text = Get<MoveEnemy>().enemyName;
  }

 private:
  Ref<Object> bar;
};

REGISTER_COMPONENT(BossBarMount);

}  // namespace ember
