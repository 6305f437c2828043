/*
 * Each time it is enabled, it takes the battle's coin total and writes a fixed share of it to a
 * label.
 */
#include "battle/game_manager_behavior.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "menu/wallet.h"

namespace ember {

/// Shows a tenth of the coins earned in the battle.
class EndlessCoinEarn : public Component {
 public:
  static void Describe(Schema<EndlessCoinEarn>& schema) {
    schema.Required("CoinsEarnText", &EndlessCoinEarn::CoinsEarnText);
  }

  void OnEnable() override {
    // Integer division drops the remainder: 1239 coins show as 123, and fewer than 10 as 0.
    coinint = *GameManagerBehavior::CoinsEarn / kDivisor;
    CoinsEarnText->text = Wallet::FormatAmount(coinint);
  }

 private:
  static constexpr int kDivisor = 10;

  Ref<Text> CoinsEarnText;
  int coinint = 0;
};
REGISTER_COMPONENT(EndlessCoinEarn);

}  // namespace ember
