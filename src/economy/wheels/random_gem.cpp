#include "ads/analytics.h"
#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "menu/wallet.h"

namespace ember {

/// Riffles through the gems, and pays the one at which it stops.
class randomGem : public Component {
 public:
  static void Describe(Schema<randomGem>& schema) {
    schema.Field("isPlaceholder", &randomGem::isPlaceholder)
        .Required("gems", &randomGem::gems)
        .Field("lightEffect", &randomGem::lightEffect)
        .Field("analyticsEvent", &randomGem::analyticsEvent)
        .Action("StartRandomAnim", &randomGem::StartRandomAnim)
        .Action("showGem", &randomGem::showGem)
        .Action("showFinale", &randomGem::showFinale);
  }

  void OnEnable() override { Cover(); }
  void OnDestroy() override { PayWhatIsOwed(); }

  void StartRandomAnim() {
    if (isPlaceholder) return;
    PayWhatIsOwed();
    Cover();
    Draw();
    owed = true;
    for (int flip = 1; flip <= kFlips; ++flip) CallLater("showGem", static_cast<float>(flip) * kFlipSeconds);
    CallLater("showFinale", kFinaleSeconds);
  }

 private:
  static constexpr int kFlips = 10;
  static constexpr float kFlipSeconds = 0.1F;
  static constexpr float kFinaleSeconds = 1.2F;

  void Cover() {
    if (isPlaceholder) return;
    ShowOnly(0);
    SetActive(lightEffect, false);
  }

  void ShowOnly(int entry) {
    for (int i = 0; i < std::ssize(gems); ++i) SetActive(gems[i], i == entry);
  }

  /// Never the last entry.
  void Draw() { rnd = Random::Int(1, static_cast<int>(gems.size()) - 1); }

  void showGem() {
    Draw();
    ShowOnly(rnd);
    FXSound::knotSound();
  }

  void showFinale() {
    Log::Debug("*** show random gem");
    FXSound::showRandomGemWin();
    SetActive(lightEffect, true);
    PayWhatIsOwed();
  }

  void PayWhatIsOwed() {
    if (!std::exchange(owed, false)) return;
    const int gem = rnd - 1;
    Wallet::SetGem(gem, Prefs::AddInt(Wallet::GemKey(gem), 1));
    Log::Debug("*** show random gem: gem{} Value: {}", gem, Wallet::Gem(gem));
    if (!analyticsEvent.empty()) Analytics::Log(analyticsEvent, "result_item", fmt::format("gem{:02}", gem));
  }

  bool isPlaceholder = false;
  /// The covered picture, then the gems.
  std::vector<Ref<Object>> gems;
  Ref<Object> lightEffect;
  std::string analyticsEvent;
  int rnd = 1;
  bool owed = false;
};
REGISTER_COMPONENT(randomGem);

}  // namespace ember
