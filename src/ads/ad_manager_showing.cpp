/*
 * Picks the ad to show and follows it to its close and reward. An ad is chosen either by kind,
 * through the configured order of providers, or by a named unit; both ways restart the countdown
 * as the settings say and hand over to the adapter. The adapter reports back through
 * `OnAdShowing`, `OnAdClosing` and `EarnReward`, which freeze play, request the unfreeze and queue
 * the reward for `OnFrame`. `PlayVideo` sits on top and joins close and reward, which may come in
 * either order, into one payment.
 */
#include <limits>

#include "ads/ad_manager.h"
#include "ads/mediation/ad_log.h"
#include "ads/mediation/mediator.h"
#include "engine/audio/audio_source.h"

namespace ember::inline Velmora::inline AdManagement {
namespace {

constexpr double kLateRewardSeconds = 0.5;

/// A video pays when it has been both rewarded and closed, in either order.
struct Viewing {
  void Settle() {
    // `pay` is emptied before it is called, so a further `Settle`, even from inside `pay`, can't
    // pay twice.
    if (rewarded && closed && pay) std::exchange(pay, nullptr)();
  }

  std::function<void()> pay;
  bool rewarded = false;
  bool closed = false;
};

}  // namespace

bool AdManager::PlayVideo(Component& owner, std::function<void()> pay, std::function<void()> closed) {
  // A refusal comes before anything is cleared, so the handlers of an earlier video stay.
  if (!CanOfferVideo() || Instance->isShowingAd) return false;
  Instance->OnRewardEarnedEvent.Clear();
  Instance->OnRewardedClosedEvent.Clear();
  Instance->OnRewardedCancelledEvent.Clear();
  // Cleared before `ShowRewarded`, which would otherwise end that wait by unsubscribing its owner.
  // If the same owner plays two videos in a row, that would remove the handlers added below.
  Instance->awaitingLateReward = {};

  // Shared by both handlers, so whichever runs second finds the other's mark and pays.
  const auto viewing = std::make_shared<Viewing>(Viewing{std::move(pay)});
  Instance->OnRewardEarnedEvent.Subscribe(owner, [&owner, viewing](int) {
    Instance->OnRewardEarnedEvent.Unsubscribe(owner);
    viewing->rewarded = true;
    viewing->Settle();
  });
  Instance->OnRewardedClosedEvent.Subscribe(owner, [&owner, viewing, closed = std::move(closed)] {
    Instance->OnRewardedClosedEvent.Unsubscribe(owner);
    viewing->closed = true;
    // A reward that trails the close still pays, but that of the next video does not.
    if (!viewing->rewarded) Instance->awaitingLateReward = &owner;
    // If the reward came first, the order is `closed`, then `pay`. If the close came first,
    // `Settle` does nothing yet and the reward handler pays later.
    if (closed) closed();
    viewing->Settle();
  });
  // Last, so that the handlers are in place for whatever the adapter reports while it starts the
  // ad.
  Instance->ShowRewarded();
  return true;
}

void AdManager::ForgetVideo(const Component& owner) {
  if (!Instance) return;
  Instance->OnRewardEarnedEvent.Unsubscribe(owner);
  Instance->OnRewardedClosedEvent.Unsubscribe(owner);
}

void AdManager::ShowInterstitialIfDue() {
  if (AdsReady()) Instance->ShowInterstitial();
}

bool AdManager::IsAdInProgress() {
  // After a close at 20.0 seconds this holds until 20.5, and longer if a reward is still queued
  // for `OnFrame`.
  return Instance && (Time::realNow < Instance->inProgressUntil || !Instance->rewards.empty());
}

void AdManager::Show(AdKind kind) {
  const bool rewarded = kind == AdKind::Rewarded;
  // The empty check also protects the read of `mediationData` below: a provider enters a ready set
  // only through a current adapter, and those sets are emptied whenever the data is dropped.
  if (!MayShow(kind) || ReadyFor(kind).empty()) return;
  if (rewarded) EndLateRewardWait();
  LogDetail("Trying to show {}...", Word(kind));
  for (const std::string& provider : mediationData->Priority(kind)) {
    // The erase is both test and use: 0 means no ad is ready, otherwise the ad is spent until its
    // adapter reports another. With the order chartboost, admob and only admob ready, the first
    // pass skips and the second shows.
    if (ReadyFor(kind).erase(provider) == 0) continue;
    LogDetail("Showing {} {}...", provider, rewarded ? "Rewarded" : "interstitial");
    LogBasic("Showing {}...", rewarded ? "Rewarded" : "interstitial");
    Mediator& mediator = *FindMediator(provider);
    (rewarded ? lastShownRewarded : lastShownInterstitial) = &mediator;
    rewarded ? OnShowRewarded() : OnShowInterstitial();
    mediator.Show(kind, mediator.DefaultUnit(kind));
    return;
  }
}

AdManager::Unit AdManager::Extra(std::string_view provider, AdKind kind, int index) const {
  const auto& names =
      provider == kAdmob ? admob.CurrentPlatform().Extras(kind) : chartboost.CurrentPlatform().Extras(kind);
  // A bad index yields a unit without a name, which `CanShow` refuses. With two names, -1 and 2
  // both end here.
  if (index < 0 || index >= std::ssize(names)) return {provider, kind};
  return {provider, kind, names[index]};
}

bool AdManager::CanShow(const Unit& unit) const {
  const Mediator* mediator = FindMediator(unit.provider);
  // The name and the adapter are tested before either is dereferenced. `Show` relies on this and
  // checks neither again.
  return unit.name && mediator && MayShow(unit.kind) && mediator->CanShow(unit.kind, *unit.name);
}

void AdManager::Show(const Unit& unit) {
  if (!CanShow(unit)) return;
  LogDetail("Trying to show {} {}... ({})", unit.provider, Word(unit.kind), *unit.name);
  Mediator& mediator = *FindMediator(unit.provider);
  // The named unit may be the one that the ready set stands for; its entry must go too, or
  // `Show(AdKind)` would offer an ad already spent.
  if (mediator.IsDefaultAd(*unit.name)) ReadyFor(unit.kind).erase(std::string(unit.provider));
  if (unit.kind == AdKind::Rewarded) EndLateRewardWait();
  unit.kind == AdKind::Rewarded ? OnShowRewarded() : OnShowInterstitial();
  mediator.Show(unit.kind, *unit.name);
}

void AdManager::EndLateRewardWait() {
  // Without this the reward of the new video would reach the handler of the old one and pay its
  // owner.
  if (const Ref<Component> owner = std::exchange(awaitingLateReward, {})) ForgetVideo(*owner);
}

void AdManager::ResetInterstitialTime() {
  if (mediationData) interstitialTimeLeft = static_cast<float>(mediationData->interstitial_timer);
}

void AdManager::OnShowRewarded() {
  if (rewardedResetsInterstitial) ResetInterstitialTime();
}

void AdManager::OnInterstitialLoaded(const Mediator& mediator) {
  // A repeated report leaves a single entry, as the providers form a set.
  if (IsValidMediator(mediator)) interstitials.emplace(mediator.Provider());
}

void AdManager::OnRewardedLoaded(const Mediator& mediator) {
  if (IsValidMediator(mediator)) rewardedAds.emplace(mediator.Provider());
}

void AdManager::OnAdShowing() {
  isShowingAd = true;
  inProgressUntil = std::numeric_limits<double>::infinity();
  // An unfreeze still pending from an earlier close or focus would start the clock again beneath
  // this ad.
  handleUnpause = false;
  if (pauseWhenShowingAd) Time::scale = 0;
  if (muteWhenShowingAd) AudioSource::PauseAll(true);
}

void AdManager::OnAdClosing(const Mediator& mediator, bool isRewarded) {
  isShowingAd = false;
  inProgressUntil = Time::realNow + kLateRewardSeconds;
  handleUnpause = true;
  // The lines above run for whichever adapter reports, so play resumes in any case; the event is
  // raised only for the adapter last shown for that kind.
  if (&mediator != (isRewarded ? lastShownRewarded : lastShownInterstitial)) return;
  LogDetail("Closed {} {}!", mediator.Provider(), isRewarded ? "rewarded" : "interstitial");
  if (isRewarded) OnRewardedClosedEvent.RaiseUntilFault();
}

void AdManager::OnRewardedCancelled(const Mediator& mediator) {
  if (&mediator != lastShownRewarded) return;
  LogDetail("Cancelled {} rewarded!", mediator.Provider());
  OnRewardedCancelledEvent.RaiseUntilFault();
}

void AdManager::EarnReward(const Mediator& mediator, int amount) {
  const auto isItsOwn = [&mediator](const Reward& reward) { return reward.mediator == &mediator; };
  // An adapter has at most one reward in the queue: if it reports 10 twice before `OnFrame` pays,
  // 10 is paid.
  if (!IsValidMediator(mediator) || std::ranges::any_of(rewards, isItsOwn)) return;
  rewards.push_back({&mediator, amount});
  // Takes the shroud away without waiting for the close. `inProgressUntil` stays infinite, so a
  // new configuration still waits.
  isShowingAd = false;
}

}  // namespace ember::inline Velmora::inline AdManagement
