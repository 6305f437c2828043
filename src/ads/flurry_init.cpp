/*
 * Starts the Flurry service from the device's settings; a flag shared by all instances turns later
 * creations into no-ops.
 */
#include "ads/flurry_init.h"

#include "engine/core.h"
#include "platform/device.h"
#include "platform/services/services.h"

namespace ember {

REGISTER_COMPONENT(FlurryInit);

void FlurryInit::Describe(Schema<FlurryInit>& schema) { schema.Field("logLevel", &FlurryInit::logLevel); }

void FlurryInit::OnCreate() {
  if (Initialized) return;
  EMBER_LOG_DEBUG("Initializing Flurry...");
  Device& device = Device::Current();
  FlurryService& flurry = *device.GetServices().flurry;
  flurry.Start({.crashReporting = true,
                .logEnabled = true,
                .logLevel = FlurryLogLevel::DEBUG,
                .apiKey = device.settings.flurryKey});
  // `Start` was given DEBUG; the component's own level, VERBOSE unless its data sets another,
  // follows here.
  flurry.SetLogging(true, logLevel);
  flurry.SetUserProperty("Flurry.RegisteredUser", "True");
  Initialized = true;
}

}  // namespace ember
