#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Breaks a one-to-one match off the moment the network is lost. The error panel's button is then the only way on.
class ConnectionMonitorPvp : public Component {
 public:
  static void Describe(Schema<ConnectionMonitorPvp>& schema);
  void OnCreate() override;
  void OnFrame() override;

  void GotoMenu();

 private:
  Ref<Object> errorObject;
};

}  // namespace ember
