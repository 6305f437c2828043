#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

struct g_shotList {
  static void Describe(Schema<g_shotList>& schema);

  /// Carries one shot controller.
  Ref<Object> shotType;
  /// Seconds after the start of the entry before.
  float shot_list_delay_offset = 0;
};

/// Starts its shot controllers one after another, and says which animation messages their shots send.
class Volx_ShotList : public Component {
 public:
  static inline Ref<Volx_ShotList> instance;

  static void Describe(Schema<Volx_ShotList>& schema);
  void OnEnable() override;

  std::vector<g_shotList> shotList;
  bool OnEnable_StartFireAnim = false;
  bool OnDisable_ExitAnim = false;
  bool FiredShot_StartFireAnim = false;
  bool manualTimer = false;
  float startShotTime = 0;
  float endShotTime = 1;
  std::string shot_Event_Name = "fireShot1";
  std::string shot_Exit_EventName = "exitFire";
};

struct shotClips {
  static void Describe(Schema<shotClips>& schema);

  Ref<Volx_ShotList> shot_List;
  /// How long the list stays on.
  float shot_list_delay = 0;
};

/// Plays a boss's shot lists in order or at random, and starts over. A draw never gives the last list.
class Volx_ShotBoss : public Component {
 public:
  enum class s_mode { Normal, Random };
  friend constexpr const char* EnumNames(s_mode) { return "Normal Random"; }

  static void Describe(Schema<Volx_ShotBoss>& schema);
  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }
  void startLinear();

  bool isLoop = true;
  s_mode shotMode = s_mode::Normal;
  float FirstShotDelay = 0;
  std::vector<shotClips> Shot_list_elements;

 private:
  int LastIndex() const { return static_cast<int>(Shot_list_elements.size()) - 1; }
  Object& ListAt(int index) const { return Shot_list_elements.at(index).shot_List->object(); }
  void ScheduleRandom(float seconds);
  void ScheduleInOrder(float seconds);
  void RestartAfter(float seconds);

  int clipCount = 0;
  int randomCount = -1;
  /// Never reset, so every cycle after the first plays a single list.
  int randomCall = 0;
  bool isRandom = false;
};

}  // namespace ember
