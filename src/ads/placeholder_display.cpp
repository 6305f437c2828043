#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/scene/system.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/services/services.h"

namespace ember {
namespace {

PlaceholderAds& Ads() { return *Device::Current().GetServices().placeholderAds; }

/// An ad lies over the whole game, so the back key closes it and reaches nothing beneath.
class CardKeys : public System {
  void BeginFrame() override {
    if (Ads().card && Input::TakeKey("back")) Ads().CloseCard();
  }
};

}  // namespace

/// Draws what the stand-in networks have on show. A real network draws its own ads.
class PlaceholderAdDisplay : public Component {
 public:
  static void Describe(Schema<PlaceholderAdDisplay>& schema) {
    using Self = PlaceholderAdDisplay;
    schema.Required("card", &Self::card)
        .Required("progress", &Self::progress)
        .Required("countdown", &Self::countdown)
        .Required("rewardNote", &Self::rewardNote)
        .Required("banners", &Self::banners)
        .Action("Close", &Self::Close);
  }

  void OnCreate() override { Use<CardKeys>(); }

  void OnLateFrame() override {
    Ads().Advance(Time::realDelta);
    ShowCard(Ads().card);
    for (size_t place = 0; place < banners.size(); ++place) {
      banners[place]->SetActive(std::ranges::any_of(Ads().banners, [place](const PlaceholderAds::Banner& banner) {
        return banner.shown && banner.place == static_cast<BannerPlace>(place);
      }));
    }
  }

  void Close() { Ads().CloseCard(); }

 private:
  void ShowCard(const std::optional<PlaceholderAds::Card>& shown) {
    card->SetActive(shown.has_value());
    if (!shown) return;
    progress->SetValue(1 - shown->secondsLeft / PlaceholderAds::kCardSeconds);
    countdown->text = std::to_string(static_cast<int>(std::ceil(shown->secondsLeft)));
    rewardNote->SetActive(shown->kind == AdKind::Rewarded);
  }

  Ref<Object> card;
  Ref<Slider> progress;
  Ref<Text> countdown;
  Ref<Object> rewardNote;
  /// One for each `BannerPlace`, in its order.
  std::array<Ref<Object>, 7> banners;
};
REGISTER_COMPONENT(PlaceholderAdDisplay);

}  // namespace ember
