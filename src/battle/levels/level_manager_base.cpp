/*
 * Gives each battle director a fixed start: the shared director reference is claimed on creation
 * and on enabling, before the derived class's own hook runs. The helpers serve derived directors.
 */
#include "battle/levels/level_manager_base.h"

#include "engine/core.h"
#include "engine/render/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

void LevelManagerBase::OnCreate() {
  BaseInstance.Claim(*this);
  InternalAwake();
}

void LevelManagerBase::OnEnable() {
  BaseInstance.Claim(*this);
  InternalOnEnable();
}

void LevelManagerBase::OnStart() {
  // Found before the hook, so InternalStart can already show a wave name.
  waveName = FindOn<Text>("waveName");
  InternalStart();
}

void LevelManagerBase::shieldUIDisable() {
  const Object* display = Find("_shieldTimer");
  Text* text = display ? display->InChildren<Text>() : nullptr;
  if (!text) return;
  text->SetEnabled(false);
  if (const Image* picture = text->object().InChildren<Image>()) picture->object().SetActive(false);
}

Routine LevelManagerBase::memClean() {
  EMBER_LOG_DEBUG("*** MEMCLEAN!");
  co_await NextFrame();
  ReleaseUnusedPictures();
}

void LevelManagerBase::ShowWaveName(std::string_view name) {
  if (waveName) waveName->text = name;
}

}  // namespace ember
