#include "menu/rewarded_video.h"

#include "ads/ad_manager.h"
#include "menu/setup.h"
#include "platform/log.h"

namespace ember {

void ShowVideoWithoutReward(Component& listener) {
  if (!AdManager::Instance) return;
  AdManager& ads = *AdManager::Instance;
  ads.OnRewardEarnedEvent.Clear();
  ads.OnRewardedCancelledEvent.Clear();
  ads.OnRewardedClosedEvent.Subscribe(listener, [] { EMBER_LOG_DEBUG("Continue: Video closed"); });
  ads.OnRewardEarnedEvent.Subscribe(listener, [](int) { EMBER_LOG_DEBUG("Continue: Reward earned"); });
  ads.ShowRewarded();
}

void setup::showADVideo() {
  const Ref<AdManager> ads = AdManager::Instance;
  if (ads && AdManager::AdsReady() && ads->CanShowRewarded()) ShowVideoWithoutReward(*this);
}

}  // namespace ember
