/*
 * Loads and shows one banner view and replaces it when its unit, the ads setting or the banner
 * switch changes. `Initialize` brings the unit and leads to `RequestBanner`, which creates a view
 * whose reports go through `inbox` and are delivered in `OnFrame`. A failed load is retried
 * through the manager, for as long as it keeps failing. `DestroyBanner` drops view and inbox
 * together, so reports still waiting from the old view are not delivered.
 */
#include "ads/admob_banner.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/report_inbox.h"
#include "engine/core.h"
#include "platform/device.h"
#include "platform/services/services.h"

namespace ember::inline Velmora::inline AdManagement {

REGISTER_COMPONENT(AdmobBanner);

void AdmobBanner::Describe(Schema<AdmobBanner>& schema) {
  schema.Field("adSize", &AdmobBanner::adSize)
      .Field("adPosition", &AdmobBanner::adPosition)
      .Field("persistent", &AdmobBanner::persistent)
      .Field("android", &AdmobBanner::android);
}

void AdmobBanner::OnStart() {
  // The first persistent banner claims its name for the run. When its scene loads again, the new
  // copy finds the name taken and removes itself before it subscribes to anything.
  if (singletonBanners->contains(object().Name())) return Destroy(object());
  if (persistent) {
    singletonBanners->insert(object().Name());
    object().KeepAcrossScenes();
  }
  OnBannerStateChanged->Subscribe(*this, [this](bool state) { ChangeBannerState(state); });
  if (!AdManager::Instance) return;
  AdManager::Instance->OnAdsDisabled.Subscribe(*this, [this] { DestroyBanner(); });
  // May call `Initialize` at once if a configuration is already there.
  AdManager::Instance->RegisterBanner(*this);
}

void AdmobBanner::OnFrame() {
  // The copy keeps the inbox alive during delivery, as a report may lead to `DestroyBanner`, which
  // resets the field.
  if (const std::shared_ptr<ReportInbox> reports = inbox) reports->Deliver();
}

void AdmobBanner::OnDisable() {
  DestroyBanner();
  OnBannerStateChanged->Unsubscribe(*this);
  if (AdManager::Instance) AdManager::Instance->UnregisterBanner(*this);
}

void AdmobBanner::Initialize(const std::string& id) {
  bannerID = id;
  if (AdLogging() != LoggingMode::Disabled) EMBER_LOG_DEBUG("Admob banner initialized!");
  RequestBanner();
}

void AdmobBanner::RequestBanner() {
  if (!android || !bannersEnabled) return;
  // A retry can arrive ten seconds later, when the object may have been switched off.
  if (!IsLive()) return LogDetailError("Trying to load admob banner but its object is switched off!");
  if (bannerID.empty()) return LogDetailError("Trying to load admob banner but the id is not set!");
  LogDetail("Requesting Admob banner...");
  // Also drops the old inbox, so it must come before the new one is made for the callbacks below.
  DestroyBanner();
  inbox = std::make_shared<ReportInbox>();
  banner = Device::Current().GetServices().admob->CreateBanner(
      bannerID, adSize == BannerType::Smart ? BannerSize::Smart : BannerSize::Standard, Place(),
      {.loaded = inbox->Deferred([this] { OnLoaded(); }),
       .failedToLoad = inbox->Deferred([this](const std::string& message) { OnFailed(message); })});
  banner->Load();
}

void AdmobBanner::OnLoaded() {
  if (!bannersEnabled) return DestroyBanner();
  LogDetail("Showing Admob banner...");
  if (banner) banner->Show();
}

void AdmobBanner::OnFailed(const std::string& message) {
  LogDetailError("Admob banner failed to load: {}", message);
  if (!bannersEnabled || !AdManager::Instance) return;
  // A `Ref` instead of a bare `this`, since the banner may be destroyed during the wait.
  AdManager::Instance->QueueRetry([self = Ref(this)] {
    if (self) self->RequestBanner();
  });
}

void AdmobBanner::DestroyBanner() {
  inbox.reset();
  if (std::exchange(banner, nullptr)) LogDetail("Banner destroyed");
}

void AdmobBanner::ChangeBannerState(bool state) {
  if (!state || !AdManager::AdsEnabled()) {
    DestroyBanner();
  } else if (!banner) {
    RequestBanner();
  }
}

void AdmobBanner::SetBannersEnabled(bool enabled) {
  // The flag is stored before the raise, because `RequestBanner` reads it while the handlers run.
  if (std::exchange(*bannersEnabled, enabled) != enabled) OnBannerStateChanged->Raise(enabled);
}

void AdmobBanner::SetPosition(BannerPosition position) {
  // Without a view the position is just stored, and the next `RequestBanner` reads it through
  // `Place`.
  if (std::exchange(adPosition, position) != position && banner) banner->SetPosition(Place());
}

BannerPlace AdmobBanner::Place() const {
  // A number that names no position falls back to the top. The cast needs both enums to number
  // their places alike.
  return NameOf(adPosition).empty() ? BannerPlace::Top : static_cast<BannerPlace>(adPosition);
}

}  // namespace ember::inline Velmora::inline AdManagement
