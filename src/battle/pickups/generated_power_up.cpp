#include "battle/pickups/move_item.h"
#include "engine/core.h"

namespace ember {

/// Drops the same pickup at a steady rate.
class generatedpowerUp : public Component {
 public:
  static void Describe(Schema<generatedpowerUp>& schema) {
    schema.Required("powerUp", &generatedpowerUp::powerUp)
        .Field("generateRate", &generatedpowerUp::generateRate, Positive);
  }

  void OnStart() override {
    CallRepeating("generatePowerUp", generateRate, generateRate, [this] { MoveItem::DropFromTop(*powerUp, kTargetY); });
  }

 private:
  /// Below the height at which a pickup is recycled, so that none is left hanging at the edge.
  static constexpr float kTargetY = -8;

  Ref<Object> powerUp;
  float generateRate = 1;
};

REGISTER_COMPONENT(generatedpowerUp);

}  // namespace ember
