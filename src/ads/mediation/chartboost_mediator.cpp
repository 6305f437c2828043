/*
 * Drives Chartboost through a single listener for all kinds and locations. The service keeps the
 * cached ads, so this adapter holds no ad objects and asks the service whenever it needs to know
 * what can be shown. Notices pass through the inbox to `Hear`, which turns each one into a call on
 * the base class.
 */
#include "ads/mediation/chartboost_mediator.h"

#include "ads/mediation/ad_log.h"
#include "platform/device.h"
#include "platform/services/services.h"

namespace ember::inline Velmora::inline AdManagement {
namespace {

using Notice = ChartboostService::Notice;

ChartboostService& Service() { return *Device::Current().GetServices().chartboost; }

}  // namespace

// Takes the listener back from the service, which therefore has to exist still when the adapter is
// destroyed.
ChartboostMediator::~ChartboostMediator() { Service().SetListener({}); }

void ChartboostMediator::Initialize(const std::vector<std::string>& extraInterstitialNames,
                                    const std::vector<std::string>& extraRewardedNames, bool interstitialEnabled,
                                    bool rewardedEnabled) {
  LogDetail("Initializing Chartboost...");
  // The listener is in place before the first `Cache` call, so the outcome of that request has
  // somewhere to go.
  Service().SetListener(inbox.Deferred([this](const Notice& notice) { Hear(notice); }));
  Initialized = true;
  InterstitialEnabled = interstitialEnabled;
  RewardedEnabled = rewardedEnabled;
  RequestAll(AdKind::Interstitial, extraInterstitialNames);
  RequestAll(AdKind::Rewarded, extraRewardedNames);
}

bool ChartboostMediator::CanShow(AdKind kind, const std::string& location) const {
  return Service().Has(kind, location);
}

void ChartboostMediator::Request(AdKind kind, const std::string& location) {
  LogDetail("Requesting Chartboost {}... ({})", Word(kind), location);
  Service().Cache(kind, location);
}

void ChartboostMediator::Present(AdKind kind, const std::string& location) { Service().Show(kind, location); }

void ChartboostMediator::Hear(const Notice& notice) {
  switch (notice.what) {
    case Notice::What::Cached:
      LogDetail("Chartboost {} has been loaded. ({})", Word(notice.kind), notice.location);
      // Passes on the kind alone; the location that was cached goes no further than the log.
      return Ready(notice.kind);
    case Notice::What::FailedToLoad:
      LogDetailError("Chartboost {} failed to load ({}): {}", Word(notice.kind), notice.location, notice.error);
      return Retry(notice.kind, notice.location);
    case Notice::What::Opened: return Opened();
    case Notice::What::Completed:
      // The amount comes from the manager's Chartboost settings, not from the notice: with the
      // default of 1500, each completed ad earns 1500.
      LogDetail("Chartboost reward earned: {} ({})", AdManager::Instance->chartboost.reward, notice.location);
      return RewardEarned(AdManager::Instance->chartboost.reward);
    // All three end the show, so each clears the pending deadline and has the location cached
    // again if its kind is enabled.
    case Notice::What::FailedToShow:
    case Notice::What::Closed:
    case Notice::What::Dismissed: return Closed(notice.kind, notice.location);
  }
}

}  // namespace ember::inline Velmora::inline AdManagement
