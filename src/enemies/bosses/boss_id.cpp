/*
 * Numbers the pattern shots below a boss and hands them their sounds. CollectShots fills VOLX_name
 * and ShotSourceID in step, so one index means the same shot in both. OnStart then looks in
 * FXSound for groups with this BossId, and Bind copies sample and mute onto the shots whose
 * numbers agree.
 */
#include "enemies/bosses/boss_id.h"

#include "battle/sound/fx_sound.h"
#include "enemies/bosses/emitter/base_shot.h"
#include "engine/core.h"

namespace ember {
namespace {

// Goes depth first with a parent ahead of its children, and leaves out the starting object.
// Children A (holding A1) and B give A, A1, B; shot numbers follow this order.
void CollectDescendants(const Object& parent, std::vector<Ref<Object>>& all) {
  for (Object* child : parent.Children()) {
    all.emplace_back(child);
    CollectDescendants(*child, all);
  }
}

}  // namespace

REGISTER_COMPONENT(BossID);

void BossID::Describe(Schema<BossID>& schema) {
  schema.Field("INIT", &BossID::INIT)
      .Field("BossId", &BossID::BossId, NonNegative)
      .Field("VOLX_name", &BossID::VOLX_name)
      .Field("ShotSourceID", &BossID::ShotSourceID)
      .Action("Cur_DataCollected", &BossID::Cur_DataCollected);
}

void BossID::OnCreate() {
  // The exchange clears INIT, so a second call does not collect again.
  if (!std::exchange(INIT, false)) return;
  CollectShots();
  Cur_DataCollected();
}

void BossID::OnStart() {
  _FXSound = FindOn<FXSound>("FXSound");
  if (!_FXSound) return;
  FXSounddata_bossSFXGroup.IdData.clear();
  size_t passed = 0;
  for (const BossSFXGroup& group : _FXSound->bossSFXGroup) {
    if (group.bossId == BossId) {
      Bind(group);
    } else if (FXSounddata_bossSFXGroup.IdData.empty() && group.IdData.size() == passed++) {
      EMBER_LOG_DEBUG("<color=red>Nincs ilyen bejegyz�s a FXSOUND-ba </color>");
    }
  }
}

void BossID::Bind(const BossSFXGroup& group) {
  BossSFXGroup& own = FXSounddata_bossSFXGroup;
  // The entries gathered so far are moved into the new value before the assignment, so a second
  // group with the same id adds to them.
  own = {group.name, group.bossId, std::move(own.IdData), group.reloadSfxSelector, group.reloadMute};
  // Stops at the shortest list: 5 entries for 3 numbered shots bind at most 3.
  for (size_t k = 0; k < std::min({group.IdData.size(), ShotSourceID.size(), VOLX_name.size()}); ++k) {
    const BossIdData& entry = group.IdData[k];
    if (ShotSourceID[k] != entry.shotSourceId) {
      EMBER_LOG_DEBUG("HI�NYZ� ELEM: {}", k);
      EMBER_LOG_DEBUG("<color=magentan>IDE KELL EGY MEGOLD�S : Nincs ilyen bejegyz�s a FXSOUND-ba</color>");
      continue;
    }
    EMBER_LOG_DEBUG("B{}", k);
    own.IdData.push_back(entry);
    auto& shot = VOLX_name[k]->Get<VolxBaseShot>();
    shot.bulletSoundSample = entry.bulletSoundSample;
    shot.mute = entry.mute;
  }
}

void BossID::CollectShots() {
  result.clear();
  VOLX_name.clear();
  ShotSourceID.clear();
  CollectDescendants(object(), result);
  for (const Ref<Object>& part : result) {
    VolxBaseShot* shot = part->TryGet<VolxBaseShot>();
    if (!shot) continue;
    EMBER_LOG_DEBUG("Van VOLX az objektumon");
    VOLX_name.push_back(part);
    shot->_bossId = BossId;
    // The size is read after the push, so numbering starts at 1.
    shot->_shotId = ShotSourceID.emplace_back(static_cast<int>(VOLX_name.size()));
    initFinish = true;
  }
}

void BossID::Cur_DataCollected() {
  EMBER_LOG_DEBUG("<color=yellow>A prefabon l�v� adatok �sszeszed�se</color>");
  // The result list is not a described field, so shots listed in the data are collected afresh
  // here, which also sets the _shotId read below.
  if (result.empty() || ShotSourceID.empty()) CollectShots();
  cur_bossSFXGroup = {.name = object().Name(), .bossId = BossId};
  for (const Ref<Object>& part : VOLX_name) {
    EMBER_LOG_DEBUG("A{}", cur_bossSFXGroup.IdData.size());
    const auto& shot = part->Get<VolxBaseShot>();
    cur_bossSFXGroup.IdData.push_back(
        {.name = part->Name(), .bulletSoundSample = "SimaBullet", .mute = shot.mute, .shotSourceId = shot._shotId});
  }
}

}  // namespace ember
