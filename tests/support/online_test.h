#pragma once

#include "platform/device.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace ember {

/// A running game whose `gameServer` is a trusted loopback server.
class OnlineTest : public EngineTest {
 protected:
  OnlineTest() {
    device.settings.gameServer = server.Url();
    device.settings.caFile = server.CertificateFile();
  }

  /// Runs frames, before each of which the requests in flight are answered.
  void Settle(int frames = 8) {
    for (; frames > 0; --frames) {
      device.AwaitRequests(kPatienceSeconds);
      Step();
    }
  }

  template <class Future>
  auto Await(const Future& future) {
    device.AwaitRequests(kPatienceSeconds);
    return future.Get();
  }

  static constexpr double kPatienceSeconds = 30;
  LoopbackServer server;
  Device& device = Device::Current();
};

}  // namespace ember
