/*
 * Declares the AdMob adapter, whose units are ad unit ids. The base class calls `Request` to
 * replace a unit's ad and `Present` to show it, while `CanShow` looks the ad up without changing
 * anything. The default ids are empty until `Initialize` has stored them.
 */
#pragma once

#include <map>

#include "ads/mediation/mediator.h"

namespace ember::inline Velmora::inline AdManagement {

/// Keeps one ad object for each unit id. Only the default units make the network ready in the manager.
class AdmobMediator final : public Mediator {
 public:
  static constexpr std::string_view provider = "admob";

  void Initialize(const std::string& appID, std::string interstitialID, std::vector<std::string> extraInterstitialIDs,
                  std::string rewardedID, std::vector<std::string> extraRewardedIDs, bool interstitialEnabled,
                  bool rewardedEnabled);

  std::string_view Provider() const override { return provider; }
  std::string DefaultUnit(AdKind kind) const override {
    return kind == AdKind::Rewarded ? defaultRewardedID : defaultInterstitialID;
  }
  bool CanShow(AdKind kind, const std::string& id) const override;
  bool CanShowInterstitialOnID(const std::string& id) const { return CanShow(AdKind::Interstitial, id); }
  bool CanShowRewardedOnID(const std::string& id) const { return CanShow(AdKind::Rewarded, id); }

 private:
  std::string_view Title() const override { return "Admob"; }
  void Request(AdKind kind, const std::string& id) override;
  // `at` throws when the unit has no entry. `Show` in the base class prevents that by testing
  // `CanShow` first.
  void Present(AdKind kind, const std::string& id) override { ads.at({kind, id})->Show(); }
  AdmobService::Listener ListenerFor(AdKind kind, const std::string& id);

  std::string defaultInterstitialID;
  std::string defaultRewardedID;
  // Owns the ads. The kind is part of the key, so the same id used for both kinds has two separate
  // ads.
  std::map<std::pair<AdKind, std::string>, std::unique_ptr<AdmobService::Ad>> ads;
};

}  // namespace ember::inline Velmora::inline AdManagement
