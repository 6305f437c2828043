#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

/// Decides, from the `cheats` setting, whether the developer's switches and tools are on for this run.
class CheatManager : public Component {
 public:
  static bool CheatsEnabled() { return enabledForRun; }
  static bool Initialized() { return woken; }

  static void Describe(Schema<CheatManager>& schema);
  void OnCreate() override;

 private:
  static inline PerRun<bool> enabledForRun{false};
  static inline PerRun<bool> woken{false};

  /// Off, the scene refuses cheats whatever the setting says.
  bool cheatsEnabled = true;
};

/// Keeps its object on only while the cheats are.
class CheatToggle : public Component {
 public:
  void OnEnable() override;
  void OnStart() override { OnEnable(); }
  void Initialize() { object().SetActive(CheatManager::CheatsEnabled()); }
};

}  // namespace ember
