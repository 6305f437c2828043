/*
 * Settles once, when CheatManager is created, whether cheats are on, and holds back each
 * CheatToggle until that is known.
 */
#include "menu/developer/cheat_manager.h"

#include "engine/core.h"
#include "platform/device.h"

namespace ember {

REGISTER_COMPONENT(CheatManager);
REGISTER_COMPONENT(CheatToggle);

void CheatManager::Describe(Schema<CheatManager>& schema) {
  schema.Field("cheatsEnabled", &CheatManager::cheatsEnabled);
}

void CheatManager::OnCreate() {
  // Both the scene and the device setting have to agree.
  enabledForRun = cheatsEnabled && Device::Current().settings.cheats;
  // Set last, because waiting toggles read the answer as soon as this is true.
  woken = true;
}

void CheatToggle::OnEnable() {
  if (CheatManager::Initialized()) return Initialize();
  CallWhen(&CheatManager::Initialized, [this] { Initialize(); });
}

}  // namespace ember
