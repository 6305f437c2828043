#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/per_run.h"
#include "platform/services/ad_networks.h"

namespace ember::inline Velmora::inline AdManagement {

class ReportInbox;

/// Shows one banner, once the configuration has named a unit for it.
class AdmobBanner : public Component {
 public:
  enum class BannerType { Small, Smart };
  friend constexpr const char* EnumNames(BannerType) { return "Small Smart"; }
  enum class BannerPosition { Bottom, BottomLeft, BottomRight, Center, Top, TopLeft, TopRight };
  friend constexpr const char* EnumNames(BannerPosition) {
    return "Bottom BottomLeft BottomRight Center Top TopLeft TopRight";
  }

  static void Describe(Schema<AdmobBanner>& schema);
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void Initialize(const std::string& id);
  void DestroyBanner();

  static bool BannersEnabled() { return bannersEnabled; }
  static void SetBannersEnabled(bool enabled);
  BannerPosition Position() const { return adPosition; }
  void SetPosition(BannerPosition position);
  bool IsPersistent() const { return persistent; }

 private:
  void RequestBanner();
  void ChangeBannerState(bool state);
  void OnLoaded();
  void OnFailed(const std::string& message);
  BannerPlace Place() const;

  static inline PerRun<bool> bannersEnabled{true};
  /// The names of the persistent banners met so far.
  static inline PerRun<std::set<std::string>> singletonBanners;
  static inline PerRun<Event<bool>> OnBannerStateChanged;

  BannerType adSize = BannerType::Smart;
  BannerPosition adPosition = BannerPosition::Top;
  bool persistent = false;
  bool android = true;
  std::string bannerID;
  std::shared_ptr<AdmobService::BannerView> banner;
  /// One for each view, so that a destroyed view reports nothing.
  std::shared_ptr<ReportInbox> inbox;
};

}  // namespace ember::inline Velmora::inline AdManagement
