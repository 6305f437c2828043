#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ads/mediation/mediation_data.h"
#include "ads/mediation/network_data.h"
#include "engine/scene/event.h"
#include "engine/scene/single.h"
#include "platform/date_time.h"

namespace ember::inline Velmora::inline AdManagement {

class AdmobBanner;
class Mediator;

enum class LoggingMode { Disabled, Basic, Detailed };
constexpr const char* EnumNames(LoggingMode) { return "Disabled Basic Detailed"; }

inline namespace Common {
struct Reward {
  const Mediator* mediator;
  int amount;
};
}  // namespace Common

/// Shows ads from whichever network has one ready, in the order of a downloaded configuration, and freezes play
/// meanwhile. The first manager outlives every scene. All of it runs on the frame loop.
class AdManager : public Component {
 public:
  static constexpr float retryInterval = 10;
  static constexpr float maxShroudActiveTime = 10;
  static constexpr TimeSpan minUpdateInterval{45 * kTicksPerMinute};
  static inline Single<AdManager> Instance;

  static void Describe(Schema<AdManager>& schema);
  void OnCreate() override;
  void OnFocus(bool focused) override;
  void OnFrame() override;

  // What screens need. These are safe without a manager.
  static bool AdsEnabled() { return Instance && Instance->adsEnabled; }
  static bool AdsReady() { return AdsEnabled() && Instance->mediationData; }
  static bool CanOfferVideo() { return AdsReady() && Instance->CanShowRewarded(); }
  /// Shows a rewarded video, if there is one, for `owner` alone: earlier handlers are dropped. `pay` runs once, when
  /// the video has been both rewarded and closed; `closed` runs at the close in any case.
  static bool PlayVideo(Component& owner, std::function<void()> pay, std::function<void()> closed = {});
  static void ForgetVideo(const Component& owner);
  static void ShowInterstitialIfDue();
  /// From the start of an ad until a reward that trails its close has had time to arrive.
  static bool IsAdInProgress();

  bool CanShowInterstitial() const { return MayShow(AdKind::Interstitial) && !interstitials.empty(); }
  bool CanShowRewarded() const { return MayShow(AdKind::Rewarded) && !rewardedAds.empty(); }
  void ShowInterstitial() { Show(AdKind::Interstitial); }
  void ShowRewarded() { Show(AdKind::Rewarded); }
  bool IsShowingAd() const { return isShowingAd; }

  // Units and locations beside the default ones, by name or by their place in the account's lists.
  bool CanShowAdmobInterstitial(const std::string& id) const { return CanShow({kAdmob, AdKind::Interstitial, id}); }
  bool CanShowAdmobRewarded(const std::string& id) const { return CanShow({kAdmob, AdKind::Rewarded, id}); }
  void ShowAdmobInterstitial(const std::string& id) { Show({kAdmob, AdKind::Interstitial, id}); }
  void ShowAdmobRewarded(const std::string& id) { Show({kAdmob, AdKind::Rewarded, id}); }
  bool CanShowExtraAdmobInterstitial(int index) const { return CanShow(Extra(kAdmob, AdKind::Interstitial, index)); }
  bool CanShowExtraAdmobRewarded(int index) const { return CanShow(Extra(kAdmob, AdKind::Rewarded, index)); }
  void ShowExtraAdmobInterstitial(int index) { Show(Extra(kAdmob, AdKind::Interstitial, index)); }
  void ShowExtraAdmobRewarded(int index) { Show(Extra(kAdmob, AdKind::Rewarded, index)); }
  bool CanShowExtraChartboostInterstitial(int index) const {
    return CanShow(Extra(kChartboost, AdKind::Interstitial, index));
  }
  bool CanShowExtraChartboostRewarded(int index) const { return CanShow(Extra(kChartboost, AdKind::Rewarded, index)); }
  void ShowExtraChartboostInterstitial(int index) { Show(Extra(kChartboost, AdKind::Interstitial, index)); }
  void ShowExtraChartboostRewarded(int index) { Show(Extra(kChartboost, AdKind::Rewarded, index)); }

  static void SetAdsEnabled(bool enabled);
  void ResetInterstitialTime();
  void OnShowInterstitial() { ResetInterstitialTime(); }
  void OnShowRewarded();
  bool IsInterstitialTimeUp() const { return interstitialTimeLeft <= 0; }
  float InterstitialTimeLeft() const { return interstitialTimeLeft; }
  bool IsShowingShroud() const { return shroud && shroud->IsActiveSelf(); }
  LoggingMode Logging() const { return logging; }

  static std::string CreateURL(std::string part1, std::string_view part2);
  void GetMediationInfo();
  void OnMediationInfoRecieved(int responseCode, const std::string& response);
  void ClearMediationInfo();
  int MediationAppVersion() const { return mediationData ? mediationData->app_version : 0; }
  template <class T>
  T* GetMediator() const {
    return static_cast<T*>(FindMediator(T::provider));
  }

  // For the adapters and the banners.
  bool IsValidMediator(const Mediator& mediator) const;
  void OnInterstitialLoaded(const Mediator& mediator);
  void OnRewardedLoaded(const Mediator& mediator);
  void EarnReward(const Mediator& mediator, int amount);
  void OnAdShowing();
  void OnAdClosing(const Mediator& mediator, bool isRewarded);
  void OnRewardedCancelled(const Mediator& mediator);
  /// Runs it after `retryInterval`.
  void QueueRetry(std::function<void()> retry);
  void RegisterBanner(AdmobBanner& banner);
  void UnregisterBanner(const AdmobBanner& banner);
  bool BannerExists() const { return !banners.empty(); }

  // A handler of the three video events that throws ends the raise, and the event loses all its handlers.
  /// The sum of the rewards of one frame.
  Event<int> OnRewardEarnedEvent;
  Event<> OnRewardedClosedEvent, OnRewardedCancelledEvent, OnAdsEnabled, OnAdsDisabled, OnAdsReady;

  std::string version = "1";
  /// The reply that serves while the `mediationServer` setting is empty.
  std::string bundledConfiguration;
  bool pauseWhenShowingAd = true;
  bool muteWhenShowingAd = true;
  bool rewardedResetsInterstitial = true;
  bool overrideInstallInterstitialTime = true;
  float installInterstitialOverrideTime = 300;
  bool overrideFirstInterstitialTime = true;
  float firstInterstitialOverrideTime = 180;
  Ref<Object> shroud;
  AdmobData admob;
  ChartboostData chartboost;
  std::optional<MediationData> mediationData;

 private:
  static constexpr std::string_view kAdmob = "admob";
  static constexpr std::string_view kChartboost = "chartboost";

  struct Unit {
    std::string_view provider;
    AdKind kind;
    std::optional<std::string> name;
  };
  using Providers = std::set<std::string, std::less<>>;

  void Unfreeze();
  void UpdateShroud();
  void DeliverRewards();
  void DropSceneBanners();

  bool MayShow(AdKind kind) const { return adsEnabled && (kind == AdKind::Rewarded || IsInterstitialTimeUp()); }
  Providers& ReadyFor(AdKind kind) { return kind == AdKind::Rewarded ? rewardedAds : interstitials; }
  Mediator* FindMediator(std::string_view provider) const;
  Unit Extra(std::string_view provider, AdKind kind, int index) const;
  bool CanShow(const Unit& unit) const;
  void Show(AdKind kind);
  void Show(const Unit& unit);
  void EndLateRewardWait();

  bool ShouldUpdateMediationInfo() const;
  Routine GetMediationInfoRoutine(std::string url);
  void DiscardMediators();
  void BuildMediators();
  float FirstInterstitialTime() const;

  bool adsEnabled = true;
  LoggingMode logging = LoggingMode::Basic;
  RoutineHandle mediationInfoRoutine;
  DateTime lastMediationUpdate{1900, 1, 1};
  std::vector<std::shared_ptr<Mediator>> mediators;
  /// The providers that hold an ad not yet shown.
  Providers interstitials, rewardedAds;
  float interstitialTimeLeft = 0;
  bool isShowingAd = false;
  /// Unlike `isShowingAd`, a reward does not end this; it is infinite until the close.
  double inProgressUntil = 0;
  bool handleUnpause = false;
  float shroudActiveTime = 0;
  std::vector<Reward> rewards;
  const Mediator* lastShownInterstitial = nullptr;
  const Mediator* lastShownRewarded = nullptr;
  /// Whose video closed before its reward came. Another rewarded show ends the wait.
  Ref<Component> awaitingLateReward;
  std::vector<Ref<AdmobBanner>> banners;
};

}  // namespace ember::inline Velmora::inline AdManagement
