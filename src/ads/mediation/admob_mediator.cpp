/*
 * Drives AdMob through one ad object per kind and unit id. `Initialize` stores the default ids and
 * starts the service, and the first requests go out only when the service's callback is delivered
 * from the inbox. From then on, each ad's listener feeds loads, failures, rewards and closes back
 * into the base class, which decides when to request again.
 */
#include "ads/mediation/admob_mediator.h"

#include "ads/mediation/ad_log.h"
#include "platform/device.h"
#include "platform/services/services.h"

namespace ember::inline Velmora::inline AdManagement {
namespace {

AdmobService& Service() { return *Device::Current().GetServices().admob; }

}  // namespace

void AdmobMediator::Initialize(const std::string& appID, std::string interstitialID,
                               std::vector<std::string> extraInterstitialIDs, std::string rewardedID,
                               std::vector<std::string> extraRewardedIDs, bool interstitialEnabled,
                               bool rewardedEnabled) {
  // Returning here leaves `Initialized` and both enabled flags false, and no ad is requested.
  if (appID.empty()) return LogDetailError("Trying to initialize Admob but the appID is not set!");
  LogDetail("Initializing Admob...");
  defaultInterstitialID = std::move(interstitialID);
  defaultRewardedID = std::move(rewardedID);
  Service().Initialize(
      inbox.Deferred([this, interstitialEnabled, rewardedEnabled, interstitialIDs = std::move(extraInterstitialIDs),
                      rewardedIDs = std::move(extraRewardedIDs)] {
        Initialized = true;
        // Both flags must be set before `RequestAll`, which does nothing for a kind that is not
        // enabled.
        InterstitialEnabled = interstitialEnabled;
        RewardedEnabled = rewardedEnabled;
        RequestAll(AdKind::Interstitial, interstitialIDs);
        RequestAll(AdKind::Rewarded, rewardedIDs);
      }));
}

bool AdmobMediator::CanShow(AdKind kind, const std::string& id) const {
  const auto ad = ads.find({kind, id});
  return ad != ads.end() && ad->second->IsLoaded();
}

void AdmobMediator::Request(AdKind kind, const std::string& id) {
  if (id.empty()) return LogDetailError("Trying to load Admob {}, but the id is not set!", Word(kind));
  LogDetail("Requesting Admob {}... ({})", Word(kind), id);
  // The old ad is destroyed before its successor is created. When this runs from a close report,
  // `id` stays valid, because the queued report holds its own copy of the handler and not the one
  // inside the erased ad.
  ads.erase({kind, id});
  (ads[{kind, id}] = Service().CreateAd(kind, id, ListenerFor(kind, id)))->Load();
}

AdmobService::Listener AdmobMediator::ListenerFor(AdKind kind, const std::string& id) {
  const auto loaded = [this, kind, id] {
    const bool isDefault = id == DefaultUnit(kind);
    LogDetail("Admob {}{} has been loaded. ({})", isDefault ? "" : "extra ", Word(kind), id);
    // An extra unit is only logged here; whether it can be shown is found by asking `CanShow` with
    // its id.
    if (isDefault) Ready(kind);
  };
  const auto failed = [this, kind, id](const std::string& message) {
    LogDetailError("Admob {} failed to load: {}", Word(kind), message);
    Retry(kind, id);
  };
  const auto rewarded = [this, id](double amount) {
    LogDetail("Admob reward earned: {} ({})", amount, id);
    // Clamps before the cast, since converting a double outside the range of int is undefined. The
    // fraction is cut off: 2.9 earns 2, and 5e9 earns 2147483647.
    RewardEarned(static_cast<int>(std::clamp<double>(amount, INT32_MIN, INT32_MAX)));
  };
  // One handler serves both a normal close and a failure to show, so either one ends the show and
  // requests the unit anew.
  const auto closed = inbox.Deferred([this, kind, id] { Closed(kind, id); });
  return {.loaded = inbox.Deferred(loaded),
          .failedToLoad = inbox.Deferred(failed),
          .opened = inbox.Deferred([this] { Opened(); }),
          .failedToShow = closed,
          .rewarded = inbox.Deferred(rewarded),
          .closed = closed};
}

}  // namespace ember::inline Velmora::inline AdManagement
