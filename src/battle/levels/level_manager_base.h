#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

class Text;

/// The director of a battle: says what kind of battle it is and decides which wave plays when.
class LevelManagerBase : public Component {
 public:
  /// None in the menus.
  static inline Single<LevelManagerBase> BaseInstance;

  void OnCreate() final;
  void OnEnable() final;
  void OnStart() final;

  /// Asks the director, if there is one: `LevelManagerBase::Is(&LevelManagerBase::IsSurvival)`.
  static bool Is(bool (LevelManagerBase::*question)() const) { return BaseInstance && ((*BaseInstance).*question)(); }

  float CurrentWaveTime() const { return waveTimePassed; }

  virtual int WaveCount() const = 0;
  virtual int CurrentWaveIndex() const = 0;
  virtual bool IsGlobalShieldSystem() const = 0;
  virtual bool IsGlobalStageSystem() const = 0;
  virtual bool IsBossMode() const = 0;
  virtual bool IsSurvival() const = 0;
  virtual bool IsQuickBattle() const = 0;
  virtual bool IsMultiplayer() const = 0;
  virtual bool SpawnFinished() const = 0;

  /// The present wave's last enemy has appeared.
  virtual void OnSpawnFinished() {}
  /// A boss's volley has ended.
  virtual void OnSubSpawnFinished() {}

 protected:
  virtual void InternalAwake() {}
  virtual void InternalStart() {}
  virtual void InternalOnEnable() {}

  void shieldUIDisable();
  Routine memClean();
  /// Does nothing in a scene without a "waveName" text.
  void ShowWaveName(std::string_view name);

  float waveTimePassed = 0;
  Ref<Text> waveName;
};

}  // namespace ember
