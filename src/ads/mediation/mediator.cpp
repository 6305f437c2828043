/*
 * Runs the part of an ad's life that is the same for each network: request, show, close, request
 * again. `Show` tells the manager, sets a deadline and presents the ad; `Update`, which has to be
 * called regularly, delivers the network's reports and enforces that deadline. The manager's
 * instance must exist whenever these methods report to it.
 */
#include "ads/mediation/mediator.h"

#include "ads/mediation/ad_log.h"

namespace ember::inline Velmora::inline AdManagement {
namespace {

constexpr float kSecondsToBegin = 5;

}  // namespace

bool Mediator::IsDefaultAd(const std::string& unit) const {
  return unit == DefaultUnit(AdKind::Interstitial) || unit == DefaultUnit(AdKind::Rewarded);
}

void Mediator::Show(AdKind kind, const std::string& unit) {
  if (!CanShow(kind, unit)) {
    LogDetailError("Trying to show {} {}, but it's not loaded!{}", Title(), Word(kind), UnitNote(unit));
    // Nothing was opened on this path, so `BeforeAdOpened` is not called and no new ad is
    // requested.
    AfterAdClosed(kind == AdKind::Rewarded);
    return;
  }
  LogDetail("Showing {} {}...{}", Title(), Word(kind), UnitNote(unit));
  BeforeAdOpened();
  unconfirmed_ = {kind, unit, Time::realNow + kSecondsToBegin};
  Present(kind, unit);
}

void Mediator::Update() {
  // Reports come first, so an opening that is already queued clears the deadline before it is
  // tested. A show at 100 s without any report is closed from 105 s on.
  inbox.Deliver();
  if (unconfirmed_ && Time::realNow >= unconfirmed_->deadline) {
    // Copied because `Closed` resets `unconfirmed_` first and would otherwise go on to use a
    // destroyed unit.
    const UnconfirmedShow show = *unconfirmed_;
    Closed(show.kind, show.unit);
  }
}

void Mediator::Closed(AdKind kind, const std::string& unit) {
  unconfirmed_.reset();
  AfterAdClosed(kind == AdKind::Rewarded);
  if (IsEnabled(kind)) Request(kind, unit);
}

void Mediator::RequestAll(AdKind kind, const std::vector<std::string>& extraUnits) {
  if (!IsEnabled(kind)) return;
  Request(kind, DefaultUnit(kind));
  for (const std::string& unit : extraUnits) {
    // The default unit was requested above; a second request would only repeat it.
    if (unit == DefaultUnit(kind)) {
      Log::Error("{}Mediator: {} id {} can not be used as extra id because it matches the default id!", Title(),
                 kind == AdKind::Rewarded ? "Rewarded" : "Interstitial", unit);
    } else {
      Request(kind, unit);
    }
  }
}

void Mediator::Retry(AdKind kind, const std::string& unit) {
  // The weak pointer keeps a queued retry from prolonging the adapter's life. It works only for an
  // adapter owned by a `shared_ptr`; otherwise `lock` gives null and no retry happens.
  AdManager::Instance->QueueRetry([self = weak_from_this(), kind, unit] {
    if (const auto held = self.lock()) held->Request(kind, unit);
  });
}

void Mediator::InterstitialReady() { AdManager::Instance->OnInterstitialLoaded(*this); }
void Mediator::RewardedReady() { AdManager::Instance->OnRewardedLoaded(*this); }
void Mediator::RewardEarned(int amount) { AdManager::Instance->EarnReward(*this, amount); }
void Mediator::RewardedCancelled() { AdManager::Instance->OnRewardedCancelled(*this); }
void Mediator::BeforeAdOpened() { AdManager::Instance->OnAdShowing(); }
void Mediator::AfterAdClosed(bool isRewarded) { AdManager::Instance->OnAdClosing(*this, isRewarded); }

}  // namespace ember::inline Velmora::inline AdManagement
