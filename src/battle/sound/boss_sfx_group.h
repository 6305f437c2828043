#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

enum class ReloadSelector { ReloadSFX1, ReloadSFX2 };
constexpr const char* EnumNames(ReloadSelector) { return "ReloadSFX1 ReloadSFX2"; }

/// The sound of one of a boss's bullet-pattern shots.
struct BossIdData {
  static void Describe(Schema<BossIdData>& schema);

  std::string name;
  /// The `hierarchyName` of one of the effect player's shot-sound groups.
  std::string bulletSoundSample;
  int bulletSoundSampleID = 0;
  bool mute = false;
  int shotSourceId = 0;
  Ref<Object> shotName;
};

/// How one boss sounds when it fires and reloads.
struct BossSFXGroup {
  static void Describe(Schema<BossSFXGroup>& schema);

  std::string name;
  int bossId = 0;
  std::vector<BossIdData> IdData;
  ReloadSelector reloadSfxSelector = ReloadSelector::ReloadSFX1;
  bool reloadMute = false;
};

}  // namespace ember
