#include "ads/ad_manager.h"
#include "economy/modes/energie_manager.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "menu/setup.h"

namespace ember {

/// The refill screen's two offers: some energy for a video, or a full counter for diamonds. Neither can be taken
/// while it would give nothing.
class EnergyRefill : public Component {
 public:
  static void Describe(Schema<EnergyRefill>& schema) {
    schema.Required("videoButton", &EnergyRefill::videoButton)
        .Required("buyButton", &EnergyRefill::buyButton)
        .Required("price", &EnergyRefill::price, Positive)
        .Action("Buy", &EnergyRefill::Buy);
  }

  void OnEnable() override { OnFrame(); }

  void OnFrame() override {
    videoButton->interactable = HasRoom() && AdManager::CanOfferVideo();
    buyButton->interactable = CanBuy();
  }

  void Buy() {
    if (!CanBuy()) return;
    energieManager& energy = *energieManager::Instance;
    setup::SetDiamonds(setup::Diamonds() - price);
    energy.IncEnergie(energy.maxEnergie - energy.actualEnergie);
    setup::instance->refreshCoin();
  }

 private:
  static bool HasRoom() { return energieManager::Instance && !energieManager::Instance->IsFull(); }
  bool CanBuy() const { return HasRoom() && setup::Diamonds() >= price; }

  Ref<Button> videoButton, buyButton;
  int price = 0;
};

REGISTER_COMPONENT(EnergyRefill);

}  // namespace ember
