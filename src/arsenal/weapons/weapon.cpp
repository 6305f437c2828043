/*
 * Sets up a weapon with its pattern and level, then drives it frame by frame. Each frame first
 * takes over a changed level, then lets the kind do its work, and last counts down the current
 * phase. Nothing runs until the weapon is initialized and its start delay is over.
 */
#include "arsenal/weapons/weapon.h"

#include "battle/game_skills.h"
#include "battle/sound/fx_sound.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {

void Weapon::Describe(Schema<Weapon>& schema) {
  schema.Required("patternPrefab", &Weapon::patternPrefab)
      .Field("shootSoundSource", &Weapon::shootSoundSource)
      .Field("shootSoundVolumeMultiplier", &Weapon::shootSoundVolumeMultiplier, NonNegative)
      .Field("currentLevel", &Weapon::currentLevel)
      .Field("startDelay", &Weapon::startDelay, NonNegative)
      .Field("cycleTime", &Weapon::cycleTime)
      .Field("cycleReload", &Weapon::cycleReload)
      .Field("virtualDamage", &Weapon::virtualDamage)
      .Field("virtualBossDamage", &Weapon::virtualBossDamage)
      .Field("virtualReloadTime", &Weapon::virtualReloadTime)
      .Field("virtualBulletSpeed", &Weapon::virtualBulletSpeed);
}

void Weapon::OnStart() {
  // A weapon that nobody has mounted by now mounts itself, with its own values and level.
  if (!isInitialized) Initialize({}, this);
}

void Weapon::Initialize(Vec3 offset, const IWeaponLevelSource* source) {
  // Reads the stored values, which the longer form then overwrites with scaled ones: with a factor
  // of 1.5 a damage of 10 becomes 15, and a further call would start from 15.
  Initialize(offset, source, virtualDamage, virtualBossDamage, virtualReloadTime, virtualBulletSpeed);
}

void Weapon::Initialize(Vec3 offset, const IWeaponLevelSource* source, float defaultDamage, float bossDamage,
                        float defaultReloadTime, float defaultBulletSpeed) {
  if (object().IsTemplate()) return;
  const float factor = gameSkills::Factor(&gameSkills::actualPlayerDamage);
  virtualDamage = factor * defaultDamage;
  virtualBossDamage = factor * bossDamage;
  virtualReloadTime = defaultReloadTime;
  virtualBulletSpeed = defaultBulletSpeed;
  object().SetLocalPosition(offset);
  if (pattern) DestroyImmediate(pattern->object());
  pattern = Instantiate(*patternPrefab, {.parent = &object()});
  // Must follow the values and the pattern above: setting the level makes the kind multiply those
  // values, and passes the level on to the pattern.
  SetLevelSource(source);
  stateChangeTimeLeft = cycleTime;
  if (startDelay > 0) {
    updateAllowed = false;
    // A named call, because a routine would be lost if the ship were switched off meanwhile.
    CallLater("AllowUpdate", startDelay, [this] { AllowUpdate(); });
  } else {
    AllowUpdate();
  }
  isInitialized = true;
  OnInitialized();
}

void Weapon::AllowUpdate() {
  updateAllowed = true;
  pattern->StartCycle(cycleTime);
}

void Weapon::SetLevelSource(const IWeaponLevelSource* source) {
  levelSource = dynamic_cast<const Entity*>(source) ? source : nullptr;
  // The level is taken even from a source that is not kept. With none kept, the weapon is its own
  // source, and later frames see no change.
  SetCurrentLevel(source ? source->WeaponLevel() : currentLevel);
}

void Weapon::SetCurrentLevel(int level) {
  if (level < 1) Log::Error("Weapon level can not be less than 1! Provided value: {}", level);
  currentLevel = std::max(level, 1);
  if (pattern) pattern->SetCurrentLevel(currentLevel);
  OnWeaponLevelChanged(currentLevel);
}

void Weapon::OnFrame() {
  if (!isInitialized || !updateAllowed) return;
  const int level = LevelSource().WeaponLevel();
  // Compares the clamped level, or a source that stays at 0 would set level 1 and log an error on
  // every frame.
  if (std::max(level, 1) != currentLevel) SetCurrentLevel(level);
  OnUpdate();
  if (!IsCycled()) return;
  stateChangeTimeLeft -= Time::delta;
  if (stateChangeTimeLeft <= 0) ChangePhase();
}

void Weapon::ChangePhase() {
  const bool pauses = state == WeaponState::Normal;
  state = pauses ? WeaponState::CycleReload : WeaponState::Normal;
  // With a cycle of 3 and a reload of 1, it fires for 3 s and rests for 1 s. A reload of 0 or less
  // still gives a pause of one frame.
  stateChangeTimeLeft = pauses ? cycleReload : cycleTime;
  // The pattern restarts before the kind is told, because a beam weapon reads the casters at once.
  if (!pauses) pattern->StartCycle(cycleTime);
  OnStateChanged(state);
}

AudioSource* Weapon::PrepareSound() const {
  AudioSource* source = shootSoundSource.get();
  if (!source || !source->clip) return nullptr;
  // The factors multiply: 0.5 for the weapon, 0.8 stored under the clip's name and 0.5 for effects
  // give 0.2. A clip with nothing stored counts as 1.
  source->volume = shootSoundVolumeMultiplier * Prefs::GetFloat(source->clip.Name(), 1) * FXSound::Volume();
  return source;
}

}  // namespace ember
