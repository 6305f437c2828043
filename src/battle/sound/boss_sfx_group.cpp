/*
 * Ties the fields of a boss's sound records to the names used for them in the schema. A group
 * holds its shots as a list in IdData, so its own description builds on that of BossIdData.
 */
#include "battle/sound/boss_sfx_group.h"

#include "engine/content/schema.h"

namespace ember {

void BossIdData::Describe(Schema<BossIdData>& schema) {
  schema.Field("name", &BossIdData::name)
      .Field("bulletSoundSample", &BossIdData::bulletSoundSample)
      .Field("bulletSoundSampleID", &BossIdData::bulletSoundSampleID)
      .Field("mute", &BossIdData::mute)
      .Field("shotSourceId", &BossIdData::shotSourceId)
      .Field("shotName", &BossIdData::shotName);
}

// The quoted names are plain strings, separate from the member names, so renaming a member does
// not rename its key.
void BossSFXGroup::Describe(Schema<BossSFXGroup>& schema) {
  schema.Field("name", &BossSFXGroup::name)
      .Field("bossId", &BossSFXGroup::bossId)
      .Field("IdData", &BossSFXGroup::IdData)
      .Field("reloadSfxSelector", &BossSFXGroup::reloadSfxSelector)
      .Field("reloadMute", &BossSFXGroup::reloadMute);
}

}  // namespace ember
