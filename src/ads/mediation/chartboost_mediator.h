/*
 * Declares the Chartboost adapter, whose units are location names. Requests and shows go straight
 * to the service, and what comes back arrives in `Hear` during `Update`. The class adds no data
 * members of its own beyond the base class's state.
 */
#pragma once

#include "ads/mediation/mediator.h"

namespace ember::inline Velmora::inline AdManagement {

/// Has the network cache ads at locations. A cache at any location makes the network ready in the manager.
class ChartboostMediator final : public Mediator {
 public:
  static constexpr std::string_view provider = "chartboost";
  static constexpr const char* defaultLocation = ChartboostService::kDefaultLocation;

  ~ChartboostMediator() override;
  void Initialize(const std::vector<std::string>& extraInterstitialNames,
                  const std::vector<std::string>& extraRewardedNames, bool interstitialEnabled, bool rewardedEnabled);

  std::string_view Provider() const override { return provider; }
  // Both kinds share one default location, so the kind has to travel with the location to tell
  // their ads apart.
  std::string DefaultUnit(AdKind) const override { return defaultLocation; }
  bool CanShow(AdKind kind, const std::string& location) const override;
  bool CanShowInterstitialOnLocation(const std::string& location) const {
    return CanShow(AdKind::Interstitial, location);
  }
  bool CanShowRewardedOnLocation(const std::string& location) const { return CanShow(AdKind::Rewarded, location); }

 private:
  std::string_view Title() const override { return "Chartboost"; }
  // Starts with a space because the log appends it directly to a sentence: the location "shop"
  // gives " (shop)".
  std::string UnitNote(const std::string& location) const override { return " (" + location + ")"; }
  void Request(AdKind kind, const std::string& location) override;
  void Present(AdKind kind, const std::string& location) override;
  void Hear(const ChartboostService::Notice& notice);
};

}  // namespace ember::inline Velmora::inline AdManagement
