/*
 * Moves the skill screen's highlight to this sector's box, with a knock, whenever `PassPointer` is
 * called. It does so only once `timer` has run out after the switch-on, while `spinEnd` is false
 * and while the skill screen exists.
 */
#include "battle/sound/fx_sound.h"
#include "economy/wheels/game_skills_controller.h"
#include "economy/wheels/spin_wheel_controller.h"
#include "engine/core.h"

namespace ember {

/// On a sector of the skill wheel: lights the sector's box as its edge passes the pointer.
class wheelCollider : public Component {
 public:
  static void Describe(Schema<wheelCollider>& schema) {
    schema.Field("colliderEllement", &wheelCollider::colliderEllement)
        .Field("timer", &wheelCollider::timer)
        .Action("enableCollider", &wheelCollider::enableCollider)
        .Action("PassPointer", &wheelCollider::PassPointer);
  }

  void OnEnable() override { CallLater("enableCollider", timer); }

 private:
  void enableCollider() { armed = true; }

  void PassPointer() {
    if (!armed || SpinWheelController::spinEnd || !gameSkillsController::instance) return;
    gameSkillsController::instance->setActualBox(colliderEllement);
    FXSound::knotSound();
  }

  int colliderEllement = 0;
  float timer = 1;
  // Set once and not cleared on switch-off, so the delay matters only the first time.
  bool armed = false;
};
REGISTER_COMPONENT(wheelCollider);

}  // namespace ember
