/*
 * Adds up the time without a network frame by frame, calls the bound event when the limit is
 * reached, and starts over once the network is back.
 */
#include "online/connectivity/connection_monitor.h"

#include "engine/core.h"
#include "platform/device.h"

namespace ember {

REGISTER_COMPONENT(ConnectionMonitor);

void ConnectionMonitor::Describe(Schema<ConnectionMonitor>& schema) {
  schema.Field("triggerTime", &ConnectionMonitor::triggerTime, NonNegative)
      .Field("errorObject", &ConnectionMonitor::errorObject)
      .Field("connectionLostEvent", &ConnectionMonitor::connectionLostEvent)
      .Action("TriggerEvent", &ConnectionMonitor::TriggerEvent)
      .Action("OnConnected", &ConnectionMonitor::OnConnected);
}

void ConnectionMonitor::OnFrame() {
  if (Device::Current().NetworkReachable()) {
    OnConnected();
  } else {
    // With a limit of 1, losses of 0.6 and 0.7 seconds report nothing if one connected frame lies
    // between them.
    notConnectedTime += Time::realDelta;
    if (!triggered && Time::HasReached(notConnectedTime, triggerTime)) TriggerEvent();
  }
  SetActive(errorObject, triggered);
}

void ConnectionMonitor::TriggerEvent() {
  triggered = true;
  connectionLostEvent.Call(*this);
}

// Runs on every connected frame, so it must stay cheap and free of visible effects.
void ConnectionMonitor::OnConnected() {
  triggered = false;
  notConnectedTime = 0;
}

}  // namespace ember
