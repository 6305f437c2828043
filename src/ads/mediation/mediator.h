#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/mediation/report_inbox.h"
#include "platform/services/ad_networks.h"

namespace ember::inline Velmora::inline AdManagement {

/// The adapter between the ad manager and one network. A "unit" is whatever the network names its ads by.
class Mediator : public std::enable_shared_from_this<Mediator> {
 public:
  virtual ~Mediator() = default;

  virtual std::string_view Provider() const = 0;
  virtual std::string DefaultUnit(AdKind kind) const = 0;
  virtual bool CanShow(AdKind kind, const std::string& unit) const = 0;
  /// An ad that is not loaded ends at once, as a close without reward.
  void Show(AdKind kind, const std::string& unit);

  bool CanShowInterstitial() const { return CanShow(AdKind::Interstitial, DefaultUnit(AdKind::Interstitial)); }
  bool CanShowRewarded() const { return CanShow(AdKind::Rewarded, DefaultUnit(AdKind::Rewarded)); }
  void ShowInterstitial() { Show(AdKind::Interstitial, DefaultUnit(AdKind::Interstitial)); }
  void ShowRewarded() { Show(AdKind::Rewarded, DefaultUnit(AdKind::Rewarded)); }
  bool IsDefaultAd(const std::string& unit) const;

  /// Takes in what the network has reported, and gives up on a show that never began.
  void Update();

  bool Initialized = false;
  bool InterstitialEnabled = false;
  bool RewardedEnabled = false;

 protected:
  /// "Admob" or "Chartboost", for the log.
  virtual std::string_view Title() const = 0;
  /// What the log adds to a line about showing the unit.
  virtual std::string UnitNote(const std::string& /*unit*/) const { return {}; }
  virtual void Request(AdKind kind, const std::string& unit) = 0;
  virtual void Present(AdKind kind, const std::string& unit) = 0;

  bool IsEnabled(AdKind kind) const { return kind == AdKind::Rewarded ? RewardedEnabled : InterstitialEnabled; }
  /// If the kind is enabled, requests its default unit and then the extra ones.
  void RequestAll(AdKind kind, const std::vector<std::string>& extraUnits);
  /// Requests the unit again after a while, if the manager still holds this adapter by then.
  void Retry(AdKind kind, const std::string& unit);

  void InterstitialReady();
  void RewardedReady();
  void Ready(AdKind kind) { kind == AdKind::Rewarded ? RewardedReady() : InterstitialReady(); }
  void RewardEarned(int amount);
  void RewardedCancelled();
  void BeforeAdOpened();
  void AfterAdClosed(bool isRewarded);
  void Opened() { unconfirmed_.reset(); }
  /// Ends a show, however it went, and requests the unit's next ad.
  void Closed(AdKind kind, const std::string& unit);

  ReportInbox inbox;

 private:
  struct UnconfirmedShow {
    AdKind kind;
    std::string unit;
    double deadline;
  };
  std::optional<UnconfirmedShow> unconfirmed_;
};

}  // namespace ember::inline Velmora::inline AdManagement
