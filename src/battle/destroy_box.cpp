#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace ember {

/// A wall beyond the edge of the field that recycles whatever has flown out of play.
class OnDestroyObj : public Component {
 public:
  void OnStart() override { object().SetLayer(Layers::Index("destroyBox")); }

  void OnContactEnter(Collider& other) override {
    Object& stray = other.object();
    for (const char* spared : {"Laser", "enemyShield"}) {
      if (stray.Tag().find(spared) != std::string::npos) return;
    }
    // Divers come round again.
    if (const auto* enemy = stray.TryGet<MoveEnemy>(); enemy && (enemy->kamikaze || enemy->kamikazePlayer)) return;
    if (stray.Name() == "Player") return EMBER_LOG_DEBUG("<B>Player utkozik a DestroyBox-al</B>");
    Recycle(stray);
  }
};

REGISTER_COMPONENT(OnDestroyObj);

}  // namespace ember
