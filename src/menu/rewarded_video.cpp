#include "menu/rewarded_video.h"

#include "ads/ad_manager.h"
#include "menu/setup.h"
#include "platform/log.h"

namespace ember {
namespace {

// The names under which the handlers below subscribe, and so unsubscribe.
constexpr std::string_view kClosed = "video closed, no reward";
constexpr std::string_view kEarned = "reward earned, not collected";

}  // namespace

void ShowVideoWithoutReward(Component& listener) {
  if (!AdManager::Instance) return;
  AdManager& ads = *AdManager::Instance;
  ads.OnRewardEarnedEvent.Clear();
  ads.OnRewardedCancelledEvent.Clear();
  // Each handler goes when it has been called, so that videos shown one after another leave none behind.
  ads.OnRewardedClosedEvent.Subscribe(
      listener,
      [&ads, &listener] {
        ads.OnRewardedClosedEvent.Unsubscribe(listener, kClosed);
        EMBER_LOG_DEBUG("Continue: Video closed");
      },
      kClosed);
  ads.OnRewardEarnedEvent.Subscribe(
      listener,
      [&ads, &listener](int) {
        ads.OnRewardEarnedEvent.Unsubscribe(listener, kEarned);
        EMBER_LOG_DEBUG("Continue: Reward earned");
      },
      kEarned);
  ads.ShowRewarded();
}

void setup::showADVideo() {
  const Ref<AdManager> ads = AdManager::Instance;
  if (ads && AdManager::AdsReady() && ads->CanShowRewarded()) ShowVideoWithoutReward(*this);
}

}  // namespace ember
