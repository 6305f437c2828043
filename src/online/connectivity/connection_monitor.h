#pragma once

#include "engine/content/bindings.h"
#include "engine/scene/component.h"

namespace ember {

/// Reports each unbroken loss of the network once, when it has lasted `triggerTime` real seconds.
class ConnectionMonitor : public Component {
 public:
  static void Describe(Schema<ConnectionMonitor>& schema);
  void OnFrame() override;

  void TriggerEvent();
  void OnConnected();

 private:
  float triggerTime = 1;
  Ref<Object> errorObject;
  Bindings connectionLostEvent;
  bool triggered = false;
  float notConnectedTime = 0;
};

}  // namespace ember
