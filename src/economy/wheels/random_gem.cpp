/*
 * Pays one random gem at once, then plays a riffle that ends on its picture. `StartRandomAnim`
 * settles `rnd` and queues the calls to `showGem` and `showFinale`; these only show the result.
 * They share `rnd` and `flipsLeft`, so a new start has to cancel the calls of the one before.
 */
#include "ads/analytics.h"
#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "menu/wallet.h"

namespace ember {

/// Riffles through the gems and stops at one. That one is paid as the riffle begins, so that a crash cannot lose it.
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

  void StartRandomAnim() {
    if (isPlaceholder) return;
    // Calls left from an earlier riffle would count down the new `flipsLeft` and stop on the gem
    // too early.
    CancelCalls();
    Cover();
    // Entry 0 is the cover, so entry 1 is gem 0; `showGem` adds the 1 back.
    rnd = DrawEntry() - 1;
    Wallet::SetGem(rnd, Prefs::AddInt(Wallet::GemKey(rnd), 1));
    flipsLeft = kFlips;
    for (int flip = 1; flip <= kFlips; ++flip) CallLater("showGem", static_cast<float>(flip) * kFlipSeconds);
    CallLater("showFinale", kFinaleSeconds);
  }

 private:
  static constexpr int kFlips = 10;
  static constexpr float kFlipSeconds = 0.1F;
  // Must stay above `kFlips * kFlipSeconds`, here 1 second, so that the light comes on after the
  // last flip.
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
  int DrawEntry() const { return Random::Int(1, static_cast<int>(gems.size()) - 1); }

  void showGem() {
    // The first nine calls leave 9 to 1 flips and show a random entry, which may repeat. The tenth
    // reaches 0 and shows the gem that was paid.
    ShowOnly(--flipsLeft > 0 ? DrawEntry() : rnd + 1);
    FXSound::knotSound();
  }

  void showFinale() {
    EMBER_LOG_DEBUG("*** show random gem");
    FXSound::showRandomGemWin();
    SetActive(lightEffect, true);
    EMBER_LOG_DEBUG("*** show random gem: gem{} Value: {}", rnd, Wallet::Gem(rnd));
    if (!analyticsEvent.empty()) Analytics::Log(analyticsEvent, "result_item", fmt::format("gem{:02}", rnd));
  }

  bool isPlaceholder = false;
  /// The covered picture, then the gems.
  std::vector<Ref<Object>> gems;
  Ref<Object> lightEffect;
  std::string analyticsEvent;
  /// The gem that was won.
  int rnd = 0;
  int flipsLeft = 0;
};
REGISTER_COMPONENT(randomGem);

}  // namespace ember
