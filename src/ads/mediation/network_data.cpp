/*
 * Binds the names used in content data to the fields of the AdMob and Chartboost settings. The
 * strings are the data's keys, so renaming a member is harmless while changing a string cuts off
 * existing data.
 */
#include "ads/mediation/network_data.h"

#include "engine/content/schema.h"

namespace ember::inline Velmora::inline AdManagement::inline Common {

void AdmobData::PlatformData::Describe(Schema<PlatformData>& schema) {
  schema.Field("appID", &PlatformData::appID)
      .Field("extraInterstitialIDs", &PlatformData::extraInterstitialIDs)
      .Field("extraRewardedIDs", &PlatformData::extraRewardedIDs);
}

void AdmobData::Describe(Schema<AdmobData>& schema) {
  // Each platform's block is a nested record, described by its own `Describe` above.
  schema.Field("android", &AdmobData::android).Field("ios", &AdmobData::ios);
}

void ChartboostData::PlatformData::Describe(Schema<PlatformData>& schema) {
  schema.Field("appID", &PlatformData::appID)
      .Field("appSignature", &PlatformData::appSignature)
      .Field("extraInterstitialLocations", &PlatformData::extraInterstitialLocations)
      .Field("extraRewardedLocations", &PlatformData::extraRewardedLocations);
}

void ChartboostData::Describe(Schema<ChartboostData>& schema) {
  // The reward stands beside the platforms, so one amount holds for all of them.
  schema.Field("reward", &ChartboostData::reward)
      .Field("android", &ChartboostData::android)
      .Field("ios", &ChartboostData::ios)
      .Field("amazon", &ChartboostData::amazon);
}

}  // namespace ember::inline Velmora::inline AdManagement::inline Common
