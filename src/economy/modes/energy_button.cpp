/*
 * Puts an energy charge in front of a start button: a press either pays and starts, or leads to
 * the refill screen.
 */
#include "battle/sound/fx_sound.h"
#include "economy/modes/energie_manager.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"

namespace ember {

/// Charges energy for a start, and then presses the real start button, which may be hidden.
class energyButton : public Component {
 public:
  static void Describe(Schema<energyButton>& schema) {
    schema.Required("startButton", &energyButton::startButton)
        .Field("decEnergieValue", &energyButton::decEnergieValue, NonNegative)
        .Action("onClick", &energyButton::onClick);
  }

  void onClick() {
    const Ref<energieManager> energy = energieManager::Instance;
    // Until the manager has loaded its counter, a press does nothing.
    if (!energy) return;
    // Too little energy opens the refill screen and takes nothing.
    if (energy->actualEnergie < decEnergieValue) return energy->addActualEnergie();
    if (Navigation::Current() != GameState::QuickBattleMenu) FXSound::buttonClick01();
    // The charge is made at once, 0.2 seconds before the real button is pressed.
    energy->decEnergie(decEnergieValue);
    setup::BroadcastMessage("showLoadingScreen");
    CallLater("waited_Click", kStartDelay, [this] { startButton->Click(); });
  }

 private:
  static constexpr float kStartDelay = 0.2F;

  Ref<Button> startButton;
  int decEnergieValue = 1;
};

REGISTER_COMPONENT(energyButton);

}  // namespace ember
