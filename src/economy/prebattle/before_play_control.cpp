/*
 * Shows either the pre-battle panel or the coin shop, never both through ShowShop, and hands out
 * coin packs. Both coin labels are read from the "Coins" preference, when the component is created
 * and after each pack.
 */
#include "battle/sound/fx_sound.h"
#include "economy/prebattle/before_play.h"
#include "economy/rewards/spec_offer_setup.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "menu/setup.h"
#include "platform/prefs.h"

namespace ember {

/// Switches between the pre-battle panel and its coin packs. The packs are free, and so only for developers.
class BeforePlayControl : public Component {
 public:
  static void Describe(Schema<BeforePlayControl>& schema) {
    using Self = BeforePlayControl;
    schema.Required("BeforePlayObj", &Self::BeforePlayObj)
        .Required("ShopObj", &Self::ShopObj)
        .Field("CoinText", &Self::CoinText)
        .Field("CoinText1", &Self::CoinText1)
        .Action("UpdateCoinTxt", &Self::UpdateCoinTxt)
        .Action("BP_ShowShop", &Self::BP_ShowShop)
        .Action("BP_ShowBeforePanel", &Self::BP_ShowBeforePanel)
        .Action("Buy1_5000Coins", &Self::Buy<5000>)
        .Action("Buy2_12000Coins", &Self::Buy<12000>)
        .Action("Buy3_30000Coins", &Self::Buy<30000>)
        .Action("Buy4_60000Coins", &Self::Buy<60000>)
        .Action("Buy5_130000Coins", &Self::Buy<130000>)
        .Action("Buy6_350000Coins", &Self::Buy<350000>);
  }

  void OnCreate() override { UpdateCoinTxt(); }

 private:
  void UpdateCoinTxt() {
    for (const Ref<Text>& label : {CoinText, CoinText1}) {
      if (label) label->text = std::to_string(Prefs::GetInt("Coins"));
    }
  }

  void BP_ShowShop() { ShowShop(true); }

  void BP_ShowBeforePanel() {
    // Needs a BeforePlay that has already claimed intance in its OnStart. The call also brings the
    // panel back from its off-screen position, which activating its object alone would not do.
    BeforePlay::intance->openBoosterWin();
    ShowShop(false);
  }

  void ShowShop(bool shown) {
    FXSound::buttonClick01();
    BeforePlayObj->SetActive(!shown);
    ShopObj->SetActive(shown);
  }

  // The amount is a template parameter, so each pack becomes a method without arguments that can
  // be registered as an action of its own.
  template <int kCoins>
  void Buy() {
    FXSound::buttonClick01();
    specOfferSetup::setCoins(kCoins);
    // Comes after setCoins, since the label text is reread and not computed from kCoins.
    UpdateCoinTxt();
    if (setup::instance) setup::instance->refreshCoin();
  }

  Ref<Object> BeforePlayObj, ShopObj;
  Ref<Text> CoinText, CoinText1;
};
REGISTER_COMPONENT(BeforePlayControl);

}  // namespace ember
