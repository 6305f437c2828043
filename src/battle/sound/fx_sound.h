#pragma once

#include <string>
#include <vector>

#include "battle/sound/boss_sfx_group.h"
#include "battle/sound/sfx_player.h"
#include "engine/scene/single.h"

namespace ember {

/// The one effect player, which outlives scenes. Its static operations do nothing while none is registered.
class FXSound : public Component {
 public:
  using SfxPlayer = ember::SfxPlayer;
  using PlayMode = SfxPlayer::PlayMode;

  static inline Single<FXSound> THIS;

  static void Describe(Schema<FXSound>& schema);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  /// Full while the sound switch is on, else silent.
  static float Volume();
  /// Plays a group at that volume: `FXSound::Play(&FXSound::PlayerDie1)`.
  static void Play(SfxPlayer FXSound::*group);
  /// Stops the source on the player's own object, and leaves the groups alone.
  static void StopOwnSource();

  static void buttonClick01();
  static void PlayerWinMethod() { Play(&FXSound::PlayerWin); }
  static void knotSound() { Play(&FXSound::SpinningSound); }
  static void disButtonSoundClick() { Play(&FXSound::DisActiveBtn); }
  static void spinningEndSoundFX() { Play(&FXSound::SpinningEnd); }
  static void selectShip() { Play(&FXSound::selectShipFX); }
  static void buyShipButton() { Play(&FXSound::buyShip); }
  static void starSound() { Play(&FXSound::starsFx); }
  static void flyShipfx() { Play(&FXSound::flyShip); }
  static void showRandomGemWin() { Play(&FXSound::showRandomGem); }
  static void unLockWin() { Play(&FXSound::unLockScreen); }
  static void nextWaveScreen() { Play(&FXSound::nextwave); }
  static void finalWaveScreen() { Play(&FXSound::finalWave); }
  static void BossReload1() { Play(&FXSound::BossReloadSFX1); }
  static void BossReload2() { Play(&FXSound::BossReloadSFX2); }
  static void BossBulletSoundOneShot(int shotSFXNum);
  static void stopAllsoundFX();
  static void destroyAllsoundFX();

  /// The names that a boss's shot may give as its `bulletSoundSample`, in the order of `BossBulletSFXList`.
  std::vector<std::string> PopupList() const;
  /// Appends the descendants of `root` to `temp_result`, each before its own children.
  const std::vector<Ref<Object>>& AllChilds(const Object& root);

  Ref<AudioSource> fxSound;
  Ref<AudioSource> FXAudiosource;
  SfxPlayer ButtonClick, DisActiveBtn, selectShipFX, ShipUpgrade, Unlocked, buyShip, unLockScreen;
  SfxPlayer SpinningSound, SpinningEnd, showRandomGem, starsFx;
  SfxPlayer nextwave, finalWave, flyShip, PlayerWin, PlayerDie1, PlayerGetItem, StoneDestruction, enemyDeathPlayer;
  SfxPlayer BossComing, BossDie, BossReloadSFX1, BossReloadSFX2;
  std::vector<SfxPlayer> BossBulletSFXList;
  std::vector<BossSFXGroup> bossSFXGroup;
  std::vector<Ref<Object>> temp_result;

 private:
  std::string CheckBossSamples() const;
  /// Lets buttons and animation events reach a static operation.
  template <void (*Operation)()>
  void Forward() {
    Operation();
  }
};

}  // namespace ember
