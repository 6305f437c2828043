#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "platform/services/analytics_service.h"

namespace ember {

constexpr const char* EnumNames(FlurryLogLevel) { return "VERBOSE=2 DEBUG INFO WARN ERROR ASSERT"; }

/// Starts the Flurry service once per launch, with the `flurryKey` setting as its key.
class FlurryInit : public Component {
 public:
  static void Describe(Schema<FlurryInit>& schema);
  void OnCreate() override;

  static inline PerRun<bool> Initialized{false};

 private:
  FlurryLogLevel logLevel = FlurryLogLevel::VERBOSE;
};

}  // namespace ember
