/*
 * Turns a configuration reply into adapters that can serve ads. The reply comes from the server
 * through a routine or, when no server is set, from the bundled text, and both paths end in
 * `OnMediationInfoRecieved`. That method stores the data, discards the old adapters, builds new
 * ones, restarts the interstitial countdown and then announces that ads are ready. `mediationData`
 * has to be in place before the adapters and the countdown, which read it. `IsValidMediator` tells
 * the current adapters from discarded ones that still report.
 */
#include <fmt/format.h>

#include "ads/ad_manager.h"
#include "ads/admob_banner.h"
#include "ads/mediation/ad_log.h"
#include "ads/mediation/admob_mediator.h"
#include "ads/mediation/chartboost_mediator.h"
#include "platform/device.h"
#include "platform/net/http.h"
#include "platform/prefs.h"

namespace ember::inline Velmora::inline AdManagement {
namespace {

constexpr int kStatusOk = 200;
constexpr const char* kFirstInstallKey = "AdManagerFirstInstall";

}  // namespace

bool AdManager::ShouldUpdateMediationInfo() const {
  // The stamp starts in 1900, so the first check passes, and it moves only when a configuration is
  // applied. After one at 12:00, a focus at 12:30 asks for nothing and one at 12:45 asks again. A
  // reply with a status other than 200 leaves the stamp alone, so the next focus may retry.
  return !mediationInfoRoutine.IsRunning() && DateTime::Now() - lastMediationUpdate >= minUpdateInterval;
}

std::string AdManager::CreateURL(std::string part1, std::string_view part2) {
  // Leaves a single slash at the joint: "host/" with "/api" and "host" with "api" both give
  // "host/api".
  if (!part1.ends_with('/')) part1 += '/';
  if (part2.starts_with('/')) part2.remove_prefix(1);
  return part1.append(part2);
}

void AdManager::GetMediationInfo() {
  const DeviceSettings& settings = Device::Current().settings;
  if (settings.mediationServer.empty()) {
    // Applied once, until `ClearMediationInfo` drops the data. No routine is involved, so during
    // `OnCreate` `OnAdsReady` is raised before `OnAdsEnabled`.
    if (!mediationData) OnMediationInfoRecieved(kStatusOk, bundledConfiguration);
    return;
  }
  const std::string path = fmt::format("/api/mediation/{}/{}/{}", version, settings.androidKey, settings.androidSecret);
  mediationInfoRoutine = Run(GetMediationInfoRoutine(CreateURL(settings.mediationServer, path)));
}

Routine AdManager::GetMediationInfoRoutine(std::string url) {
  if (logging != LoggingMode::Disabled) EMBER_LOG_DEBUG("Getting mediation data...");
  const Future<HttpResponse> request = Device::Current().Http().Get(std::move(url));
  // A rebuild during an ad would discard the adapter that has yet to report its close and reward.
  co_await Until([&request] { return request.Ready() && !IsAdInProgress(); });
  const HttpResponse response = request.Get();
  OnMediationInfoRecieved(response.status, response.body);
  co_await NextFrame();
  mediationInfoRoutine = {};
}

// A status other than 200 changes nothing. Text that can't be parsed ends the call if there is no
// earlier configuration; otherwise the adapters are rebuilt from the earlier one, which also
// restarts the countdown and raises `OnAdsReady` again.
void AdManager::OnMediationInfoRecieved(int responseCode, const std::string& response) {
  LogBasic("Mediation info recieved: {}", responseCode);
  LogDetail("Mediation info recieved: {} - {}", responseCode, MediationData::ForTheLog(response));
  if (responseCode != kStatusOk) return;
  std::string error;
  if (std::optional<MediationData> parsed = MediationData::Parse(response, &error)) {
    mediationData = std::move(parsed);
  } else {
    LogBasic("Could not convert mediation data!");
    LogDetail("Could not convert mediation data! Error: {}", error);
    if (!mediationData) return;
  }
  LogDetail("Interstitial mediation order: {}\nRewarded mediation order: {}",
            fmt::join(mediationData->interstitial, ", "), fmt::join(mediationData->rewarded, ", "));
  // Has to come before the build: `FindMediator` returns the first adapter of a provider, so an
  // old one left in the list would hide its successor.
  DiscardMediators();
  EMBER_LOG_DEBUG("Mediation App Version: {}", mediationData->app_version);
  BuildMediators();

  // Read before the key is written below, since a missing key is what marks a first install. With
  // the default settings the first configuration ever applied gives 300 seconds and later ones
  // give 180.
  interstitialTimeLeft = FirstInterstitialTime();
  Prefs::SetInt(kFirstInstallKey, 1);
  lastMediationUpdate = DateTime::Now();
  OnAdsReady.Raise();
  // Runs again with each new configuration; a banner replaces its old view when it requests the
  // next.
  for (const Ref<AdmobBanner>& banner : banners) banner->Initialize(mediationData->admob.smart_banner);
}

void AdManager::BuildMediators() {
  // A provider gets an adapter if either order names it, and the two flags say which kinds it
  // serves. With admob listed for rewarded ads alone, its adapter is told false, then true.
  const auto serves = [this](std::string_view provider, AdKind kind) {
    return std::ranges::count(mediationData->Priority(kind), provider) > 0;
  };
  if (serves(kAdmob, AdKind::Interstitial) || serves(kAdmob, AdKind::Rewarded)) {
    const auto mediator = std::make_shared<AdmobMediator>();
    const AdmobData::PlatformData& account = admob.CurrentPlatform();
    mediator->Initialize(account.appID, mediationData->admob.interstitial_ad_unit_id, account.extraInterstitialIDs,
                         mediationData->admob.rewarded_video_ad_unit_id, account.extraRewardedIDs,
                         serves(kAdmob, AdKind::Interstitial), serves(kAdmob, AdKind::Rewarded));
    // From here on `IsValidMediator` accepts the adapter. A load, or a reward, reported before
    // this point isn't recorded.
    mediators.push_back(mediator);
  }
  if (serves(kChartboost, AdKind::Interstitial) || serves(kChartboost, AdKind::Rewarded)) {
    const auto mediator = std::make_shared<ChartboostMediator>();
    const ChartboostData::PlatformData& account = chartboost.CurrentPlatform();
    mediator->Initialize(account.extraInterstitialLocations, account.extraRewardedLocations,
                         serves(kChartboost, AdKind::Interstitial), serves(kChartboost, AdKind::Rewarded));
    mediators.push_back(mediator);
  }
}

float AdManager::FirstInterstitialTime() const {
  if (overrideInstallInterstitialTime && !Prefs::HasKey(kFirstInstallKey)) return installInterstitialOverrideTime;
  if (overrideFirstInterstitialTime) return firstInterstitialOverrideTime;
  return static_cast<float>(mediationData->interstitial_timer);
}

// These go together: `rewards` and the two last-shown fields hold bare pointers into `mediators`,
// and a provider left in a ready set would have no adapter to show it.
void AdManager::DiscardMediators() {
  rewards.clear();
  mediators.clear();
  interstitials.clear();
  rewardedAds.clear();
  lastShownInterstitial = lastShownRewarded = nullptr;
}

void AdManager::ClearMediationInfo() {
  // The handle is emptied along with the stop, so `ShouldUpdateMediationInfo` sees no request
  // running. The time of the last update stays, so the interval still counts from there.
  Stop(std::exchange(mediationInfoRoutine, {}));
  mediationData.reset();
  DiscardMediators();
}

Mediator* AdManager::FindMediator(std::string_view provider) const {
  const auto found = std::ranges::find(mediators, provider, &Mediator::Provider);
  return found == mediators.end() ? nullptr : found->get();
}

bool AdManager::IsValidMediator(const Mediator& mediator) const {
  // Compares addresses, not names: after a rebuild the old and the new adapter share a provider
  // name, and a late report from the old one must not count.
  return FindMediator(mediator.Provider()) == &mediator;
}

}  // namespace ember::inline Velmora::inline AdManagement
