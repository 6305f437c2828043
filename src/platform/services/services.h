#pragma once

#include <memory>

#include "platform/services/analytics_service.h"
#include "platform/services/placeholder_ads.h"
#include "platform/services/remote_values.h"

namespace ember {

/// The vendors' kits, which exist only for phones. A device starts with stand-ins; a port or a test may replace them.
struct Services {
  std::unique_ptr<AnalyticsService> firebase;
  std::unique_ptr<FlurryService> flurry;
  std::unique_ptr<RemoteValues> remoteValues;
  std::unique_ptr<PlaceholderAds> placeholderAds;
  std::unique_ptr<AdmobService> admob;
  std::unique_ptr<ChartboostService> chartboost;
};

}  // namespace ember
