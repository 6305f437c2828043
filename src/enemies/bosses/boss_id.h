#pragma once

#include <vector>

#include "battle/sound/boss_sfx_group.h"
#include "engine/scene/component.h"

namespace ember {

class FXSound;

/// Gives the pattern shots under it the sounds that the effect player records for its boss, in the order of the tree.
class BossID : public Component {
 public:
  static void Describe(Schema<BossID>& schema);
  void OnCreate() override;
  void OnStart() override;

  /// Fills `cur_bossSFXGroup` with a record that fits these shots, as a beginning for the effect player's own.
  void Cur_DataCollected();

  /// Has the shots collected and numbered as soon as the component exists, in place of listing them.
  bool INIT = false;
  bool initFinish = false;
  int BossId = 0;
  // NOLINTNEXTLINE(bugprone-reserved-identifier): an old name that stays, like the others here; no library defines it.
  Ref<FXSound> _FXSound;
  std::vector<Ref<Object>> result;
  std::vector<Ref<Object>> VOLX_name;
  std::vector<int> ShotSourceID;
  BossSFXGroup FXSounddata_bossSFXGroup;
  BossSFXGroup cur_bossSFXGroup;

 private:
  void CollectShots();
  void Bind(const BossSFXGroup& group);
};

}  // namespace ember
