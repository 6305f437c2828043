#include <charconv>

#include "engine/core.h"
#include "engine/ui/text.h"
#include "menu/wallet.h"

namespace ember {

/// When its text appears with an amount of coins, such as "5.000", counts up to it. Any other text is left alone.
class CoinCountUp : public Component {
 public:
  void OnEnable() override {
    std::string digits = Get<Text>().text;
    std::erase(digits, '.');
    total = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), total);
    if (total > 0) Run(Count());
  }

  void OnDisable() override {
    if (total > 0) Show(total);
  }

 private:
  static constexpr int kFrames = 54;

  Routine Count() {
    for (int frame = 1; frame <= kFrames; ++frame) {
      co_await NextFrame();
      Show(static_cast<int>(int64_t{total} * frame / kFrames));
    }
  }

  void Show(int coins) { Get<Text>().text = Wallet::FormatAmount(coins); }

  int total = 0;
};
REGISTER_COMPONENT(CoinCountUp);

}  // namespace ember
