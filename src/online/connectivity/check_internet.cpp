/*
 * Sends one request at the start and switches the error object by the reply, which arrives later
 * through Then.
 */
#include "online/connectivity/check_internet.h"

#include "engine/core.h"
#include "platform/device.h"
#include "platform/net/http.h"

namespace ember {
namespace {

constexpr int kFirstErrorStatus = 400;

}  // namespace

REGISTER_COMPONENT(checkInternet);

void checkInternet::Describe(Schema<checkInternet>& schema) { schema.Required("netError", &checkInternet::netError); }

void checkInternet::OnStart() {
  Device& device = Device::Current();
  if (device.settings.probe.empty()) return Report(true);
  // Status 0 would pass the upper bound, so it is excluded by itself. A 302 counts as connected, a
  // 404 does not.
  Then(device.Http().Get(device.settings.probe),
       [this](const HttpResponse& reply) { Report(reply.status != 0 && reply.status < kFirstErrorStatus); });
}

void checkInternet::Report(bool connected) {
  netError->SetActive(!connected);
  EMBER_LOG_DEBUG("IsConnected:{}", connected ? "True" : "False");
}

}  // namespace ember
