#include "engine/core.h"
#include "engine/ui/text.h"
#include "menu/wallet.h"

namespace ember {

/// Writes an amount that content gives as a plain number the way that the game writes every amount, "2.000".
class AmountText : public Component {
 public:
  static void Describe(Schema<AmountText>& schema) { schema.Required("amount", &AmountText::amount); }
  void OnCreate() override { Get<Text>().text = Wallet::FormatAmount(amount); }

  int amount = 0;
};
REGISTER_COMPONENT(AmountText);

}  // namespace ember
