// Which skin a ship wears.

#include "arsenal/records/ship_data.h"
#include "arsenal/skins/skin.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {

// The test key wins over the saved choice: the inner read of SkinKey() only supplies the default
// when kTestSkinKey is absent.
void shipData::getSkin() {
  if (!IsShip() || !firstCheck) return;
  shipSkin = Prefs::GetInt(kTestSkinKey, Prefs::GetInt(SkinKey()));
  if (Prefs::HasKey(kTestSkinKey)) EMBER_LOG_DEBUG("TRY ship skin: {}", shipSkin);
}

// A negative activeTree means that no skin is worn and gives null; an index past the end throws
// from at().
const SkinTree* shipData::ActiveSkinTree() const { return activeTree < 0 ? nullptr : &skins.at(activeTree); }

void shipData::ChangeSkin(int skinIndex, int skinLevel) {
  DeactivateStage();
  WearSkin(skinIndex, skinLevel);
}

void shipData::SetSelectedSkin() {
  Stop(std::exchange(StageRoutine, {}));
  WearSkin(shipSkin, 0);
}

void shipData::WearSkin(int skinIndex, int skinLevel) {
  // An index outside the list leaves the present skin on, though ChangeSkin has ended its stage by
  // then.
  if (skinIndex < 0 || skinIndex >= std::ssize(skins)) return;
  if (ActiveSkin) Destroy(ActiveSkin->object());
  activeTree = skinIndex;
  ActiveSkin = skins[skinIndex].LoadSkin(*this, skinLevel);
}

}  // namespace ember
