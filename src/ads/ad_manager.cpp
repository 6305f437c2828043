/*
 * Keeps one manager alive across scenes and drives ad play from the frame loop. `OnCreate` and
 * `OnFocus` ask for a configuration when one is due, while `OnFrame` updates the adapters, counts
 * down to the next interstitial, restores time and sound, and pays rewards. Starts, closes and
 * rewards leave their marks in `isShowingAd`, `handleUnpause` and `rewards`, which `OnFrame` then
 * acts on. Banners register here and get their unit as soon as a configuration exists.
 */
#include "ads/ad_manager.h"

#include "ads/admob_banner.h"
#include "ads/mediation/ad_log.h"
#include "ads/mediation/mediator.h"
#include "battle/play_scenes.h"
#include "economy/videos/save_life.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"

namespace ember::inline Velmora::inline AdManagement {
namespace {

// Waits in real seconds, because an ad may be holding `Time::scale` at 0.
Routine RetryLater(std::function<void()> retry) {
  co_await RealSeconds(AdManager::retryInterval);
  retry();
}

}  // namespace

REGISTER_COMPONENT(AdManager);

void AdManager::Describe(Schema<AdManager>& schema) {
  schema.Field("adsEnabled", &AdManager::adsEnabled)
      .Field("logging", &AdManager::logging)
      .Field("version", &AdManager::version)
      .Field("bundledConfiguration", &AdManager::bundledConfiguration)
      .Field("pauseWhenShowingAd", &AdManager::pauseWhenShowingAd)
      .Field("muteWhenShowingAd", &AdManager::muteWhenShowingAd)
      .Field("rewardedResetsInterstitial", &AdManager::rewardedResetsInterstitial)
      .Field("overrideInstallInterstitialTime", &AdManager::overrideInstallInterstitialTime)
      .Field("installInterstitialOverrideTime", &AdManager::installInterstitialOverrideTime, NonNegative)
      .Field("overrideFirstInterstitialTime", &AdManager::overrideFirstInterstitialTime)
      .Field("firstInterstitialOverrideTime", &AdManager::firstInterstitialOverrideTime, NonNegative)
      .Field("shroud", &AdManager::shroud)
      .Field("admob", &AdManager::admob)
      .Field("chartboost", &AdManager::chartboost);
}

void AdManager::OnCreate() {
  int handlers = 0;
  OnRewardEarnedEvent.ForEachHandler([&handlers](const Component&, std::string_view) { ++handlers; });
  // Its own level, as the live manager, if any, may log at another.
  if (logging == LoggingMode::Detailed) EMBER_LOG_DEBUG("AdManager OnRewardEarned event invokations: {}", handlers);
  // A later manager leaves here, before it subscribes, asks for a configuration or raises an
  // event.
  if (!Instance.Keep(*this)) {
    object().SetActive(false);
    Destroy(object());
    return;
  }
  Scenes::Loaded().Subscribe(*this, [this] { DropSceneBanners(); });
  if (ShouldUpdateMediationInfo()) GetMediationInfo();
  if (adsEnabled) OnAdsEnabled.Raise();
  SetActive(shroud, false);
}

void AdManager::OnFocus(bool focused) {
  if (!focused) return;
  if (ShouldUpdateMediationInfo()) GetMediationInfo();
  EMBER_LOG_DEBUG("AdManager app focus! Timescale: {}, Audio pause: {}, Showing ad: {}", Time::scale,
                  AudioSource::AllPaused(), isShowingAd);
  // Coming back to the app asks for an unfreeze even if no adapter has reported a close.
  handleUnpause = true;
}

void AdManager::OnFrame() {
  // Over a copy, because a handler may have the adapters discarded.
  for (const auto& mediator : std::vector(mediators)) mediator->Update();
  // Real time again, and none of it counts while an ad is up or before a configuration exists. The
  // last step may end a little below 0, which still reads as time up.
  if (adsEnabled && mediationData && !isShowingAd && interstitialTimeLeft > 0) interstitialTimeLeft -= Time::realDelta;
  // After the adapters, so that a close reported during their update takes effect in the same
  // frame. The flag is cleared first, so each request is served once.
  if (std::exchange(handleUnpause, false)) Unfreeze();
  UpdateShroud();
  DeliverRewards();
}

void AdManager::Unfreeze() {
  // Behind either panel the ship would die unseen.
  const bool battleIsHeld = PlayScenes::CheckPaused == 1 || saveLife::IsOpen();
  if (pauseWhenShowingAd && !battleIsHeld) Time::scale = 1;
  // Sound comes back even while a panel holds the battle; that check guards the clock alone.
  if (muteWhenShowingAd) AudioSource::PauseAll(false);
}

void AdManager::UpdateShroud() {
  // The count restarts at 0 whenever no ad is up. After ten seconds of one ad the shroud goes,
  // even if its close is never reported, so it can't cover the game for good.
  shroudActiveTime = isShowingAd ? shroudActiveTime + Time::realDelta : 0;
  SetActive(shroud, isShowingAd && shroudActiveTime < maxShroudActiveTime);
}

void AdManager::DeliverRewards() {
  if (rewards.empty()) return;
  LogDetail("Rewards waiting: {}", rewards.size());
  int64_t sum = 0;
  // The queue is emptied before the handlers run, so whatever they add waits for the next frame.
  for (const Reward& reward : std::exchange(rewards, {})) {
    sum += reward.amount;
    LogBasic("User rewarded!");
    LogDetail("User rewarded by {}", reward.mediator->Provider());
  }
  // One raise carries the whole sum: rewards of 1 and 2 arrive as 3. The sum is 64 bits wide and
  // is clamped, so 2147483647 and 1 give 2147483647 instead of overflowing.
  OnRewardEarnedEvent.RaiseUntilFault(static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void AdManager::SetAdsEnabled(bool enabled) {
  if (!Instance) return;
  LogDetail("Trying to set AdsEnabled to: {}, value was: {}", enabled, Instance->adsEnabled);
  // The old value comes back from the exchange, so setting the same value twice raises nothing.
  if (std::exchange(Instance->adsEnabled, enabled) == enabled) return;
  (enabled ? Instance->OnAdsEnabled : Instance->OnAdsDisabled).Raise();
}

// The callback can fire after its sender is gone, so it must check what it captured, as
// `AdmobBanner` does with a `Ref`.
void AdManager::QueueRetry(std::function<void()> retry) { Run(RetryLater(std::move(retry))); }

void AdManager::RegisterBanner(AdmobBanner& banner) {
  // Registering twice must leave one entry, or the banner would be initialized twice with each
  // configuration.
  UnregisterBanner(banner);
  banners.emplace_back(banner);
  // Without a configuration the banner just waits in the list; `OnMediationInfoRecieved`
  // initializes it later.
  if (AdsReady()) banner.Initialize(mediationData->admob.smart_banner);
}

void AdManager::UnregisterBanner(const AdmobBanner& banner) { std::erase(banners, &banner); }

void AdManager::DropSceneBanners() {
  LogDetail("Scene loaded, checking for banners.");
  if (banners.empty()) return LogDetail("No banners found.");
  for (const Ref<AdmobBanner>& banner : banners) {
    // This drops the view but not the registration, so the list doesn't change under the loop.
    // Entries leave in `UnregisterBanner`.
    if (!banner->IsPersistent()) banner->DestroyBanner();
  }
  LogDetail("Scene loaded, all banners destroyed.");
}

}  // namespace ember::inline Velmora::inline AdManagement
