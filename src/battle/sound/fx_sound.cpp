/*
 * Plays the game's sound effects through one registered component. A static operation picks an
 * SfxPlayer member, finds it on the instance in THIS, and plays it at a volume of 1 or 0 read from
 * the stored sound switch. OnStart registers the instance, so operations called earlier find none
 * and return. The boss lists are content: shots refer to bullet groups by name, and
 * CheckBossSamples compares the two sides.
 */
#include "battle/sound/fx_sound.h"

#include "battle/sound/sound_settings.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {
namespace {

// Child indexes 0 and 1 survive destroyAllsoundFX.
constexpr int kKeptChildren = 2;
constexpr float kDestroyDelay = 0.02f;

// Writes 1 only when the key is missing, so a stored 0 from a player who turned the sound off is
// kept.
void SwitchSoundOnIfUnset() {
  if (Prefs::HasKey("Sound")) return;
  Prefs::SetInt("Sound", 1);
  Prefs::Save();
}

}  // namespace

REGISTER_COMPONENT(FXSound);

void FXSound::Describe(Schema<FXSound>& schema) {
  schema.Field("FXAudiosource", &FXSound::FXAudiosource)
      .Field("ButtonClick", &FXSound::ButtonClick)
      .Field("DisActiveBtn", &FXSound::DisActiveBtn)
      .Field("selectShipFX", &FXSound::selectShipFX)
      .Field("ShipUpgrade", &FXSound::ShipUpgrade)
      .Field("Unlocked", &FXSound::Unlocked)
      .Field("buyShip", &FXSound::buyShip)
      .Field("unLockScreen", &FXSound::unLockScreen)
      .Field("SpinningSound", &FXSound::SpinningSound)
      .Field("SpinningEnd", &FXSound::SpinningEnd)
      .Field("showRandomGem", &FXSound::showRandomGem)
      .Field("starsFx", &FXSound::starsFx)
      .Field("nextwave", &FXSound::nextwave)
      .Field("finalWave", &FXSound::finalWave)
      .Field("flyShip", &FXSound::flyShip)
      .Field("PlayerWin", &FXSound::PlayerWin)
      .Field("PlayerDie1", &FXSound::PlayerDie1)
      .Field("PlayerGetItem", &FXSound::PlayerGetItem)
      .Field("StoneDestruction", &FXSound::StoneDestruction)
      .Field("enemyDeathPlayer", &FXSound::enemyDeathPlayer)
      .Field("BossComing", &FXSound::BossComing)
      .Field("BossDie", &FXSound::BossDie)
      .Field("BossReloadSFX1", &FXSound::BossReloadSFX1)
      .Field("BossReloadSFX2", &FXSound::BossReloadSFX2)
      .Field("BossBulletSFXList", &FXSound::BossBulletSFXList)
      .Field("bossSFXGroup", &FXSound::bossSFXGroup)
      .Check(&FXSound::CheckBossSamples);
  schema.Action("buttonClick01", &FXSound::Forward<buttonClick01>)
      .Action("PlayerWinMethod", &FXSound::Forward<PlayerWinMethod>)
      .Action("knotSound", &FXSound::Forward<knotSound>)
      .Action("disButtonSoundClick", &FXSound::Forward<disButtonSoundClick>)
      .Action("spinningEndSoundFX", &FXSound::Forward<spinningEndSoundFX>)
      .Action("selectShip", &FXSound::Forward<selectShip>)
      .Action("buyShipButton", &FXSound::Forward<buyShipButton>)
      .Action("starSound", &FXSound::Forward<starSound>)
      .Action("flyShipfx", &FXSound::Forward<flyShipfx>)
      .Action("showRandomGemWin", &FXSound::Forward<showRandomGemWin>)
      .Action("unLockWin", &FXSound::Forward<unLockWin>)
      .Action("nextWaveScreen", &FXSound::Forward<nextWaveScreen>)
      .Action("finalWaveScreen", &FXSound::Forward<finalWaveScreen>)
      .Action("BossReload1", &FXSound::Forward<BossReload1>)
      .Action("BossReload2", &FXSound::Forward<BossReload2>)
      .Action("stopAllsoundFX", &FXSound::Forward<stopAllsoundFX>)
      .Action("destroyAllsoundFX", &FXSound::Forward<destroyAllsoundFX>);
}

// The parent has to be passed here, because THIS is not filled before OnStart and Initialize would
// otherwise look for it there. The other groups create their sources when first played.
void FXSound::OnCreate() { enemyDeathPlayer.Initialize(&object()); }

void FXSound::OnStart() {
  if (!THIS.Keep(*this)) Destroy(object());
  // The object may have no source of its own, so users of fxSound test it first.
  fxSound = TryGet<AudioSource>();
  SwitchSoundOnIfUnset();
  if (FXAudiosource) FXAudiosource->volume = Volume();
}

void FXSound::OnDestroy() {
  Prefs::Save();
  EMBER_LOG_DEBUG("### Player Prefs SAVE");
}

float FXSound::Volume() { return Settings::SoundEnabled() ? 1.0F : 0.0F; }

// Taking a pointer to member lets the caller name a group without holding an instance; the group
// is looked up on the one registered at the time of the call.
void FXSound::Play(SfxPlayer FXSound::*group) {
  // Unary * binds tighter than .*, so this reads as (*THIS).*group.
  if (THIS) (*THIS.*group).PlayOneShot(Volume());
}

void FXSound::StopOwnSource() {
  if (THIS && THIS->fxSound) THIS->fxSound->Stop();
}

void FXSound::buttonClick01() {
  SwitchSoundOnIfUnset();
  Play(&FXSound::ButtonClick);
}

// The number is a position in BossBulletSFXList, the same order that PopupList gives. A number
// outside the list makes at() throw, and so does a negative one, which turns into a huge unsigned
// index.
void FXSound::BossBulletSoundOneShot(int shotSFXNum) {
  EMBER_LOG_DEBUG("SHOT SOUND ON");
  if (THIS) THIS->BossBulletSFXList.at(shotSFXNum).PlayOneShot(Volume());
}

// Reaches the groups' sources because SfxPlayer::Initialize places them below the player's object.
void FXSound::stopAllsoundFX() {
  if (THIS) THIS->object().ForEachInChildren<AudioSource>([](AudioSource& source) { source.Stop(); });
}

void FXSound::destroyAllsoundFX() {
  if (!THIS) return;
  const Object& player = THIS->object();
  // Counting upwards relies on the delay: the children must stay in the list while the loop runs,
  // or the indexes would shift. With five children, those at 2, 3 and 4 are destroyed.
  for (int i = kKeptChildren; i < player.ChildCount(); ++i) Destroy(player.Child(i), kDestroyDelay);
}

std::vector<std::string> FXSound::PopupList() const {
  std::vector<std::string> names;
  for (const SfxPlayer& group : BossBulletSFXList) names.push_back(group.hierarchyName);
  return names;
}

// The recursion shares temp_result, so clearing it on entry would lose what the outer levels have
// gathered. A root with children A and B, where A holds A1, appends A, A1, B. The returned
// reference is to the member itself and changes with later calls.
const std::vector<Ref<Object>>& FXSound::AllChilds(const Object& root) {
  for (Object* child : root.Children()) {
    temp_result.emplace_back(child);
    AllChilds(*child);
  }
  return temp_result;
}

// Stops at the first shot whose sample matches no group name and returns a message about it. An
// empty string means that all names matched.
std::string FXSound::CheckBossSamples() const {
  const std::vector<std::string> names = PopupList();
  for (const BossSFXGroup& boss : bossSFXGroup) {
    for (const BossIdData& shot : boss.IdData) {
      if (std::ranges::find(names, shot.bulletSoundSample) != names.end()) continue;
      return fmt::format("boss {} names '{}', which is not in BossBulletSFXList", boss.bossId, shot.bulletSoundSample);
    }
  }
  return {};
}

}  // namespace ember
