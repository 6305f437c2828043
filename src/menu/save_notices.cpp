/*
 * Turns what `Prefs` knows about the save into notices. One kind polls on enable and on each frame
 * whether saves fail, and switches its two lists of objects opposite ways. The other looks at
 * start for a lost or restored save, fills its texts from templates and opens a popup, whose
 * closing is reported back to `Prefs`.
 */
#include "menu/save_notices.h"

#include <fmt/format.h>

#include "engine/core.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace ember {

REGISTER_COMPONENT(SaveNotice);
REGISTER_COMPONENT(DamagedSaveNotice);

namespace {

/// Where the damaged files went, one a line, or else the folder where they still are.
std::string WhereTheyWent(const std::vector<std::string>& files, const std::string& setAside,
                          const std::string& leftInPlace) {
  // The templates are component fields, unknown to the compiler, so `fmt::runtime` is needed to
  // pass them. A malformed one throws when it is formatted.
  if (!files.empty()) return fmt::format(fmt::runtime(setAside), fmt::join(files, "\n"));
  return fmt::format(fmt::runtime(leftInPlace), Device::Current().ShownDataFolder());
}

std::string PlainDateTime(const DateTime& when) {
  // The padding keeps the width fixed: month 3 prints as 03, and 9:07 as 09:07.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", when.Year(), when.Month(), when.Day(), when.Hour(),
                     when.Minute());
}

}  // namespace

void SaveNotice::Describe(Schema<SaveNotice>& schema) {
  schema.Field("whileFailing", &SaveNotice::whileFailing)
      .Field("whileSaving", &SaveNotice::whileSaving)
      .Field("outlivesScenes", &SaveNotice::outlivesScenes);
}

void SaveNotice::OnCreate() {
  if (!outlivesScenes) return;
  // When another notice already holds `kept`, the whole object goes, not just this component.
  if (!kept.Keep(*this)) Destroy(object());
}

void SaveNotice::Show() {
  const bool failing = Prefs::SavesFail();
  for (const Ref<Object>& shown : whileFailing) SetActive(shown, failing);
  for (const Ref<Object>& shown : whileSaving) SetActive(shown, !failing);
}

void DamagedSaveNotice::Describe(Schema<DamagedSaveNotice>& schema) {
  schema.Required("popup", &DamagedSaveNotice::popup)
      .Required("about", &DamagedSaveNotice::about)
      .Required("files", &DamagedSaveNotice::files)
      .Field("startedAfresh", &DamagedSaveNotice::startedAfresh)
      .Field("restoredFrom", &DamagedSaveNotice::restoredFrom)
      .Field("setAside", &DamagedSaveNotice::setAside)
      .Field("leftInPlace", &DamagedSaveNotice::leftInPlace)
      .Action("Close", &DamagedSaveNotice::Close);
}

void DamagedSaveNotice::OnStart() {
  const auto lost = Prefs::LostSave();
  const auto restored = Prefs::RestoredSave();
  // The order matters: `told` is set only once there is something to tell. After that, a notice
  // started by a later scene in the same run returns here.
  if ((!lost && !restored) || std::exchange(*told, true)) return;
  about->text = restored ? fmt::format(fmt::runtime(restoredFrom), PlainDateTime(restored->copyMade)) : startedAfresh;
  // `lost` is read only when `restored` is empty, and the return above guarantees that one of them
  // is set. A restored save wins if both are.
  files->text = WhereTheyWent(restored ? restored->setAside : *lost, setAside, leftInPlace);
  SetActive(popup, true);
}

void DamagedSaveNotice::Close() {
  SetActive(popup, false);
  Prefs::DamagedSaveTold();
}

}  // namespace ember
