#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/services/ad_networks.h"

namespace ember::inline Velmora::inline AdManagement::inline Common {

/// What the game itself knows of its AdMob account.
struct AdmobData {
  struct PlatformData {
    static void Describe(Schema<PlatformData>& schema);
    const std::vector<std::string>& Extras(AdKind kind) const {
      return kind == AdKind::Rewarded ? extraRewardedIDs : extraInterstitialIDs;
    }

    std::string appID;
    std::vector<std::string> extraInterstitialIDs, extraRewardedIDs;
  };

  static void Describe(Schema<AdmobData>& schema);
  const PlatformData& CurrentPlatform() const { return android; }

  PlatformData android, ios;
};

/// What the game itself knows of its Chartboost account.
struct ChartboostData {
  struct PlatformData {
    static void Describe(Schema<PlatformData>& schema);
    const std::vector<std::string>& Extras(AdKind kind) const {
      return kind == AdKind::Rewarded ? extraRewardedLocations : extraInterstitialLocations;
    }

    std::string appID, appSignature;
    std::vector<std::string> extraInterstitialLocations, extraRewardedLocations;
  };

  static void Describe(Schema<ChartboostData>& schema);
  const PlatformData& CurrentPlatform() const { return android; }

  /// The amount of every reward, whatever the network says.
  int reward = 1500;
  PlatformData android, ios, amazon;
};

}  // namespace ember::inline Velmora::inline AdManagement::inline Common
