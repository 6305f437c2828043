/*
 * Checks two watchers of the network: one that counts frames without a connection, and one that
 * asks a probe address. OverrideNetwork plays the connection and the loopback server plays the
 * address.
 */
#include "engine/core.h"
#include "support/online_test.h"

namespace ember {
namespace {

using ConnectivityTest = OnlineTest;

TEST_F(ConnectivityTest, ALastingLossIsReportedOnceEvenInAPause) {
  const Object& watcher = Make(R"yaml(
ConnectionMonitor: {errorObject: error, connectionLostEvent: "alarm:Object.SetActive(true)"}
children: {error: {}, alarm: {active: false}}
)yaml");
  Object& error = watcher.Child(0);
  Object& alarm = watcher.Child(1);
  const auto stay = [this](bool reachable, int frames) {
    device.OverrideNetwork(reachable);
    Step(frames);
  };
  Time::scale = 0;
  stay(false, 59);
  // A single connected frame starts the count again, so 59 lost frames on either side of it raise
  // nothing. The sixtieth in a row does.
  stay(true, 1);
  stay(false, 59);
  EXPECT_FALSE(error.IsActive() || alarm.IsActive());
  stay(false, 1);
  EXPECT_TRUE(error.IsActive() && alarm.IsActive());
  // Switched off by hand, the alarm would come back if the event were raised again during the same
  // loss.
  alarm.SetActive(false);
  stay(false, 120);
  stay(true, 1);
  EXPECT_FALSE(error.IsActive() || alarm.IsActive());
}

TEST_F(ConnectivityTest, TheProbeFailsFromStatus400OrWithoutAConnection) {
  device.settings.probe = server.Url() + "/probe";
  for (const auto& [status, shown] : {std::pair(200, false), {302, false}, {400, true}, {0, true}}) {
    server.Answer("GET /probe", {"", status});
    device.OverrideNetwork(status != 0);
    const Object& probe =
        Make(fmt::format("checkInternet: {{netError: error}}\nchildren: {{error: {{active: {}}}}}", !shown));
    Settle();
    EXPECT_EQ(probe.Child(0).IsActive(), shown) << status;
  }
}

}  // namespace
}  // namespace ember
