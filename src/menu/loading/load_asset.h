#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class bossSelector;

/// Makes the boss selector's preview copies, as its own children, and then lets the selector start.
class loadAsset : public Component {
 public:
  static inline PerRun<bool> finished{false};

  static void Describe(Schema<loadAsset>& schema);
  void OnCreate() override;

 private:
  Ref<bossSelector> myBossSelector;
};

}  // namespace ember
