#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ad_networks.h"

namespace ember::inline Velmora::inline AdManagement::inline Common {

/// The configuration service's reply; each field is the JSON key of its name.
struct MediationData {
  struct Chartboost {
    std::string app_id, app_signature;
  };
  struct Applovin {
    std::string app_bundle_id_or_package_name, sdk_key;
  };
  struct Admob {
    std::string interstitial_ad_unit_id, rewarded_video_ad_unit_id, smart_banner;
  };
  struct Vungle {
    std::string app_id, interstitial_placement_id, rewarded_placement_id;
  };
  struct AdColony {
    std::string app_id, interstitial_video_zone_id, rewarded_video_zone_id;
  };

  /// None unless the text is a JSON object, and then `error` says why. What is missing, or of another type, is empty
  /// or 0.
  static std::optional<MediationData> Parse(std::string_view json, std::string* error = nullptr);
  /// The reply as the log may show it: without the values of its signatures and keys, which are secrets.
  static std::string ForTheLog(std::string_view json);

  /// Provider names, the most wanted first.
  const std::vector<std::string>& Priority(AdKind kind) const {
    return kind == AdKind::Rewarded ? rewarded : interstitial;
  }

  std::string version;
  Chartboost chartboost;
  Applovin applovin;
  Admob admob;
  Vungle vungle;
  AdColony adcolony;
  int interstitial_timer = 0;
  std::vector<std::string> interstitial;
  std::vector<std::string> rewarded;
  int app_version = 0;
};

}  // namespace ember::inline Velmora::inline AdManagement::inline Common
