#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arsenal/weapons/weapon_level_source.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/single.h"
#include "online/pvp/pvp_player.h"

namespace ember {

class GameManagerBehavior;
class InGameUiInventory;
class MovePlayer;
class pressButton;
class PvpUserWidget;
class shipData;

namespace wire {
enum class EventID;
struct PvpRunObject;
}  // namespace wire

/// What the ship has picked up in this battle.
struct itemCnt {
  static constexpr int kGemColours = 10;

  int diamond = 0;
  int coin = 0;
  /// By colour.
  std::array<int, kGemColours> gems{};
  int droneCard = 0;
  int shieldCard = 0;
};

/// What differs between the things that can hit the ship.
struct ShipHit {
  enum class Result { Missed, LifeLost, Absorbed, Defeated };

  /// Spawned at a defeat; the ship's own effect when none.
  Ref<Object> deathEffect;
  /// Written to "SaveLife" when the extra life absorbs the hit.
  std::optional<int> saveLife;
};

/// The player's ship: its variants, fire level, super power, lives and slow motion, and its side of a one-to-one match.
class Player : public Component, public IWeaponLevelSource, public IPvpPlayer {
 public:
  static constexpr int defaultShipCount = 10;
  static constexpr float lifeProtectionTime = 3;

  static inline Single<Player> instance;
  /// The record of the variant in use.
  static inline Ref<shipData> CurrentShip;
  /// The ship is untouchable.
  static inline PerRun<bool> lifeProtect{false};

  static void Describe(Schema<Player>& schema);
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTouchDrag() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The ship whose own hit circle this is, or null.
  static Player* Of(const Collider& collider);
  /// The one way to hurt the ship. It misses an untouchable ship or a finished battle; else it costs a life in
  /// one-to-one play, or the extra life, or the battle. Sound and effects are included; the attacker keeps the
  /// developer switches, the camera shake, the vibration that the player can switch off, and its own removal.
  ShipHit::Result TakeHit(const ShipHit& hit = {});
  /// One hit in one-to-one play.
  void LoseLife();
  void Die();
  void ExtraLifeEnd();
  void ActivateLifeProtection();
  /// Like `ActivateLifeProtection`, without the bubble.
  void ShieldLifeProtection(float duration);
  void DisableLifeProtection();
  /// Brings the ship back after a hit, protected.
  void ShowPlayer();
  void hideActualShip();

  int FireLevelMax() const;
  int FireLevelLimit() const;
  int WeaponLevel() const override { return IsPowerActive ? FireLevelMax() : valuegun; }
  void IncreaseShipPower() { SetShipPower(valuegun + 1); }
  void SetShipPower(int power);
  void ValidateValueGun() { SetShipPower(valuegun); }
  void ValidateValueGunEditor();
  void ActivatePower();
  void DeactivatePower();

  /// Applies a code of item_codes.h, with `itemX` as its amount or index.
  void ChangeStypeGun(int code);
  /// Null for an index out of range, or a variant without a record.
  shipData* RecordOf(int variant) const;

  void HoldPlayer();
  void ReleasePlayer();
  /// Ends slow motion for the rest of an adventure battle.
  void PlayerRetardOff();
  /// For the pause menu's resume: refills an armed meter, and runs `AfterResurrection` 2 s later.
  void ResumeRetarder();
  void AfterResurrection();

  void InitializeMultiplayer(int lives);
  void OnWaveChanged(int waveIndex, const std::string& waveName);
  void OnWaveEnded(int waveIndex, const std::string& waveName);
  bool GameOver() const;
  bool IsReady() const;
  std::string name() const override { return object().Name(); }
  bool IsAlive() const override { return Lives > 0; }
  bool IsDead() const override { return Lives <= 0; }
  bool IsFinished() const override;
  int CurrentWaveIndex() const override;
  float CurrentWaveTime() const override { return waveTimePassed; }
  bool IsLocalPlayer() const override { return true; }
  void OnPlayerVictory(bool showResults, PvpResultID result) override;
  void OnPlayerDefeat(bool showResults) override;
  void MarkLeader() override;
  void UnmarkLeader() override;

  bool hidePause = false;
  /// The start variant comes from the preference "tryShip".
  bool tryShip = false;
  /// `StypeGun`, `FlyPower` and `SaveZone` name templates, which the first frame replaces by copies.
  bool isAutoSetup = false;
  /// In survival the shield comes up and recharges as in the other modes.
  bool isSurvivalShieldSystem = false;
  /// Without it only the item codes 0 to 2 apply.
  bool newShip = false;
  int minPowerUpLevel = 1;
  int maxPowerUpLevel = 16;
  int minShipLevel = 0;
  int maxShipLevel = defaultShipCount - 1;
  std::vector<Ref<Object>> StypeGun;
  std::vector<Ref<Object>> drones;
  Ref<Object> FlyPower, SaveZone, playerDieEffect, shieldObject, shieldTimerObject, PauseObj, shieldIcon, bombIcon;
  Ref<Object> gameSkillsTemplate, fxSoundTemplate;

  Ref<MovePlayer> movePlayer;
  Ref<GameManagerBehavior> gameManager;
  Ref<InGameUiInventory> uiInventoryscript;
  int actualShip = 0;
  /// The variant that is switched on.
  int numberStypeLast = 0;
  /// The fire level.
  int valuegun = 1;
  bool IsPowerActive = false;
  float timePower = 6;
  /// The extra life is available.
  bool saveZone = false;
  int Lives = 1;
  int itemX = 0;
  itemCnt itemCounter;
  /// The last drone made from a pickup.
  Ref<Object> clone;

  // Slow motion. The meter counts real seconds.
  Ref<pressButton> retarderButton;
  Picture retarderBtnNormal, retarderCircleNormal, retarderBtnDiable, retarderCircleDiable;
  float retarterTime = 100;
  float retardRate = 0.2F;
  float waitDef2 = 0.3F;
  float curRetarderTime = 0;
  bool haveRetardItem = false;
  /// Armed.
  bool retarder = false;
  /// Used since it was armed.
  bool activatedRetarder = false;
  /// The meter drains.
  bool timmerIsWorking = false;
  /// The meter is empty.
  bool stopRetard = false;
  /// `wait2` counts down to normal speed.
  bool waitStop2 = false;
  float wait2 = 0.3F;
  bool retardOff = false;

  Ref<PvpUserWidget> pvpUserWidget;
  float waveTimePassed = 0;
  std::shared_ptr<wire::PvpRunObject> pvpRun;

 private:
  void CreateMissingServices();
  void TakeStartShip();
  void ForgetStaleTestSkin();
  void CreateParts();
  void TakeExtraLife();
  void FitTestShield();
  void ShowBoosterIcons();
  void SwitchVariant(int variant);
  Ref<Object> Variant(int index) const;

  void ResetPowerTime();
  void RunPower();

  void AbsorbHit(const ShipHit& hit);
  void Defeat(const ShipHit& hit);
  void Explode(const Ref<Object>& effect);
  void Protect(float seconds);
  void EnableHitCircle(bool enabled);

  void ApplyItem(int code);
  void ArmBooster(const Ref<Object>& icon, const char* flag);
  void CollectCoins();
  void CollectDiamonds();
  void CollectGem();
  void CollectCard(const char* kind, int& counter);
  void Bank(const std::string& kind, int amount);
  void CreateDrone(int number);
  void FitShield(int kind);
  void ChangeSkinLevel();

  void FindRetarderButton();
  void ArmRetarder();
  void WatchFinger();
  void OnFingerDown();
  void OnFingerUp();
  void RunRetarder();
  void DrainMeter();
  void ShowRetarder(bool usable);
  void RemoveRetarderButton();
  void EndSlowMotion();

  void RunWaveClock();
  void Record(wire::EventID event, int value);
  /// False when no run is being recorded.
  bool CompleteRun(bool victory, bool showResults);
  void UploadPVP();

  /// The game time at which the present protection ends.
  double protectedUntil = 0;
};

}  // namespace ember
