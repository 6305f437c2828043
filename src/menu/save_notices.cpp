#include "menu/save_notices.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace ember {

REGISTER_COMPONENT(SaveNotice);
REGISTER_COMPONENT(LostSaveNotice);

void SaveNotice::Describe(Schema<SaveNotice>& schema) {
  schema.Field("whileFailing", &SaveNotice::whileFailing)
      .Field("whileSaving", &SaveNotice::whileSaving)
      .Field("outlivesScenes", &SaveNotice::outlivesScenes);
}

void SaveNotice::OnCreate() {
  if (!outlivesScenes) return;
  if (kept) return Destroy(object());
  kept = this;
  object().KeepAcrossScenes();
}

void SaveNotice::Show() {
  const bool failing = Prefs::SavesFail();
  for (const Ref<Object>& shown : whileFailing) SetActive(shown, failing);
  for (const Ref<Object>& shown : whileSaving) SetActive(shown, !failing);
}

void LostSaveNotice::Describe(Schema<LostSaveNotice>& schema) {
  schema.Required("popup", &LostSaveNotice::popup)
      .Required("files", &LostSaveNotice::files)
      .Field("setAside", &LostSaveNotice::setAside)
      .Field("leftInPlace", &LostSaveNotice::leftInPlace);
}

void LostSaveNotice::OnStart() {
  const auto lost = Prefs::LostSave();
  if (!lost || std::exchange(*told, true)) return;
  const std::string folder = std::filesystem::path(Device::Current().DataPath("prefs.db")).parent_path();
  files->text = lost->empty() ? fmt::format(fmt::runtime(leftInPlace), folder)
                              : fmt::format(fmt::runtime(setAside), fmt::join(*lost, "\n"));
  SetActive(popup, true);
}

}  // namespace ember
