/*
 * Drives the boss selection screen: which boss is shown, whether it is locked, which difficulties
 * can be started, and the step into the battle scene. Most methods work on the shared
 * selectedBoss, an index that means the same boss in all the parallel lists. refreshBossUI fills
 * in the screen and schedules checkShipActivation, which settles the lock, stars and difficulty
 * panels shortly afterwards. StartBattle records the chosen boss, wave and mode, keeps this object
 * through the scene change and loads the battle. The preferences hold the unlocks, the stars and
 * the last boss played.
 */
#include "economy/modes/boss_selector.h"

#include <algorithm>

#include "ads/analytics.h"
#include "battle/sound/fx_sound.h"
#include "economy/rewards/reward_tile.h"
#include "enemies/chicken_control.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "hangar/garage/panel_carousel.h"
#include "hangar/locks/global_lock_system.h"
#include "hangar/map/adventure_progress.h"
#include "menu/developer/cheat_manager.h"
#include "menu/effects/dont_destroy.h"
#include "menu/loading/load_asset.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"

namespace ember {
namespace {

constexpr const char* kLastBossKey = "selectedBoss";
constexpr const char* kBattleScene = "bossMode";
constexpr float kMoment = 0.1F;
// Slightly longer than kMoment, so that the first refresh in OnStart comes before the last boss is
// restored.
constexpr float kStartBossDelay = 0.11F;
constexpr float kCheckDelay = 0.05F;

// Without a lock system the locks count as on, so bosses then still need their unlock key.
bool AreLocksOn() { return !globalLockSystem::instance || globalLockSystem::instance->isEnabledLockSystem; }

}  // namespace

REGISTER_COMPONENT(BossDifficultyPanel);
REGISTER_COMPONENT(bossSelector);

void BossDifficultyPanel::Describe(Schema<BossDifficultyPanel>& schema) {
  using Self = BossDifficultyPanel;
  schema.Required("reward", &Self::reward)
      .Required("startButton", &Self::startButton)
      .Required("videoPanel", &Self::videoPanel)
      .Required("mask", &Self::mask)
      .Field("debugActivationButton", &Self::debugActivationButton);
}

void bossSelector::Describe(Schema<bossSelector>& schema) {
  using Self = bossSelector;
  schema.Required("bossPrefabs", &Self::bossPrefabs)
      .Required("normalBossWave", &Self::normalBossWave)
      .Required("hardBossWave", &Self::hardBossWave)
      .Required("crazyBossWave", &Self::crazyBossWave)
      .Required("shipIconContent", &Self::shipIconContent)
      .Required("lockedMarks", &Self::lockedMarks)
      .Required("starsUI", &Self::starsUI)
      .Required("bossName", &Self::bossName)
      .Required("unlockHint", &Self::unlockHint)
      .Required("panels", &Self::panels)
      .Required("bossDontdestroy", &Self::bossDontdestroy)
      .Check(&Self::CheckLists)
      .Action("refreshBossUI", &Self::refreshBossUI)
      .Action("checkShipActivation", &Self::checkShipActivation)
      .Action("resetPanels", &Self::resetPanels)
      .Action("hideAllShipRenderPrefab", &Self::hideAllShipRenderPrefab)
      .Action("setStartBoss", &Self::setStartBoss)
      .Action("setNormalBossMode", &Self::setNormalBossMode)
      .Action("setHardBossMode", &Self::setHardBossMode)
      .Action("setCrazyBossMode", &Self::setCrazyBossMode)
      .Action("setNormalBossModeVideo", &Self::setNormalBossModeVideo)
      .Action("setHardBossModeVideo", &Self::setHardBossModeVideo)
      .Action("setCrazyBossModeVideo", &Self::setCrazyBossModeVideo)
      .Action("playADVideo", &Self::playADVideo)
      .Action("disButtonClick", &Self::disButtonClick)
      .Action("setBossMode", &Self::setBossMode)
      .Action("activatedShip", &Self::activatedShip)
      .Action("disableShip", &Self::disableShip)
      .Action("getActiveBoss", &Self::getActiveBoss);
}

std::string bossSelector::CheckLists() const {
  // These lists are all read with a boss index taken from bossPrefabs, so a shorter one would be
  // read past its end. The preview list is not compared here.
  const std::array sizes{normalBossWave.size(), hardBossWave.size(), crazyBossWave.size(), shipIconContent.size(),
                         lockedMarks.size()};
  const bool even = std::ranges::all_of(sizes, [this](size_t size) { return size == bossPrefabs.size(); });
  return even ? "" : "every list needs one entry for each of bossPrefabs";
}

void bossSelector::OnCreate() {
  // An earlier selector can still be alive, since StartBattle keeps its object through the scene
  // change. It is removed after a short delay while this one takes over.
  if (instance) Destroy(instance->object(), kMoment);
  instance.Claim(*this);
  isEnabledBossDebug = CheatManager::CheatsEnabled();
}

void bossSelector::OnEnable() { Analytics::Log("boss_panel"); }

void bossSelector::OnStart() {
  // Tries again every 0.1 seconds until the assets are loaded; nothing below runs before that.
  if (!*loadAsset::finished) return CallLater("Start", kMoment, [this] { OnStart(); });
  CallLater("refreshBossUI", kMoment);
  CallLater("setStartBoss", kStartBossDelay);
}

void bossSelector::setStartBoss() {
  if (!Prefs::HasKey(kLastBossKey)) return;
  // The saved index can be out of range if the list has become shorter: 9 with 6 bosses becomes 5.
  selectedBoss = std::clamp<int>(Prefs::GetInt(kLastBossKey), 0, std::ssize(bossPrefabs) - 1);
  if (setup::instance && setup::instance->bosScrollPanel) setup::instance->bosScrollPanel->GoToPanel(selectedBoss);
}

const MoveEnemy& bossSelector::Boss(int index) const { return bossPrefabs.at(index)->Get<MoveEnemy>(); }

bool bossSelector::IsPlayable(int index) const {
  // The key's presence alone unlocks a boss; its value is not read. With the locks off every boss
  // is playable.
  return !AreLocksOn() || Prefs::HasKey(fmt::format("UnlockBoss_{}", Boss(index).unLockID));
}

int bossSelector::StoredStars() const {
  // Clamped because the result is used as a difficulty rank and as a number of lit stars.
  return std::clamp(Prefs::GetInt(fmt::format("BOSS_{}", Boss(selectedBoss).unLockID)), 0, kDifficulties);
}

std::string bossSelector::ActivationKey(int index) const {
  // Built from the template's name and the enemy's name, so renaming either one loses the stored
  // entry. IsPlayable reads a different key, based on unLockID.
  return fmt::format("{}_{}", bossPrefabs.at(index)->Name(), Boss(index).enemyName);
}

int bossSelector::getActivatedBoss() const {
  int playable = 0;
  // With the locks off this counts all the bosses.
  for (int i = 0; i < std::ssize(bossPrefabs); ++i) playable += IsPlayable(i) ? 1 : 0;
  return playable;
}

void bossSelector::refreshBossUI() {
  EMBER_LOG_DEBUG("Refresh BossUI");
  const MoveEnemy& boss = Boss(selectedBoss);
  // A locked boss shows no stars, even if some are stored for it.
  ShowStars(IsPlayable(selectedBoss) ? StoredStars() : 0);
  EMBER_LOG_DEBUG("actualBoss BOSS STAR{}", actualBossStars);
  bossName->text = boss.enemyName;
  // Panels 0, 1 and 2 are normal, hard and crazy, the same order as the ranks in StartBattle.
  panels[0]->reward->Show(boss.normalRewardType, boss.normalRewValue);
  panels[1]->reward->Show(boss.hardRewardType, boss.hardRewValue);
  panels[2]->reward->Show(boss.crazyRewardType, boss.crazyRewValue);

  // Everything is hidden first, so that only the selected boss's preview and icon end up visible.
  hideAllShipRenderPrefab();
  // CheckLists does not cover the previews, so the list may be shorter and the index is tested
  // here.
  if (selectedBoss < std::ssize(textureRenderBossPrefabs)) SetActive(textureRenderBossPrefabs[selectedBoss], true);
  shipIconContent[selectedBoss]->SetActive(true);
  for (int i = 0; i < std::ssize(lockedMarks); ++i) lockedMarks[i]->SetActive(!IsPlayable(i));

  const int level = normalBossWave[selectedBoss]->finishedLevel;
  unlockHint->text = fmt::format("Beat it in level {} to unlock", level);
  // Level 0 means that the wave names no level, and then neither branch runs. With level 12, 11
  // completed levels delete the activation entry and 12 lead to activatedShip().
  if (level != 0 && adventure::Completed() < level && AreLocksOn()) {
    EMBER_LOG_DEBUG("Check level complete");
    Prefs::DeleteKey(ActivationKey(selectedBoss));
    Prefs::Save();
  } else if (level != 0) {
    activatedShip();
  }
  // The lock, the hint and the difficulty panels are settled by this later check, not by the lines
  // above.
  CallLater("checkShipActivation", kCheckDelay);
}

void bossSelector::hideAllShipRenderPrefab() {
  for (const Ref<Object>& preview : textureRenderBossPrefabs) SetActive(preview, false);
  for (const Ref<Object>& icon : shipIconContent) icon->SetActive(false);
}

void bossSelector::ShowStars(int stars) {
  actualBossStars = stars;
  // Two stars light the images 0 and 1 and turn the others off.
  for (int i = 0; i < std::ssize(starsUI); ++i) starsUI[i]->SetActive(i < stars);
}

void bossSelector::checkShipActivation() {
  const auto word = [](bool truth) { return truth ? "True" : "False"; };
  EMBER_LOG_DEBUG("*** Check {} {}", word(Prefs::HasKey(ActivationKey(selectedBoss))), word(AreLocksOn()));
  const bool playable = IsPlayable(selectedBoss);
  lockedMarks[selectedBoss]->SetActive(!playable);
  // The hint's parent is switched, so that whatever surrounds the text goes with it.
  unlockHint->object().Parent()->SetActive(!playable);
  if (playable) {
    // The stars are read again here, since the preferences may have changed since the refresh.
    // ShowDifficulties then works from the same number.
    ShowStars(StoredStars());
    ShowDifficulties(actualBossStars);
    return EMBER_LOG_DEBUG("### Boss status: Active");
  }
  // For a locked boss the order matters: resetPanels shows the panels without touching the start
  // buttons, then MaskDifficulties covers every panel and removes those buttons.
  resetPanels();
  MaskDifficulties();
  ShowStars(0);
  EMBER_LOG_DEBUG("Actual Boss=0");
  EMBER_LOG_DEBUG("### Boss status: disable");
}

// Each star opens the next difficulty. With 1 star, rank 0 has both start and video, rank 1 has
// start only, and higher ranks stay masked.
void bossSelector::ShowDifficulties(int stars) {
  for (int rank = 0; rank < kDifficulties; ++rank) {
    const BossDifficultyPanel& panel = *panels[rank];
    panel.mask->SetActive(rank > stars);
    panel.startButton->SetActive(rank <= stars);
    panel.videoPanel->SetActive(rank < stars);
    // The debug button appears just on masked ranks, and only with cheats enabled.
    SetActive(panel.debugActivationButton, rank > stars && isEnabledBossDebug);
  }
  // Preselects the first difficulty not yet beaten. With all of them beaten there is none, so the
  // mode stays as it was instead of taking a value outside the enum.
  if (stars < kDifficulties) actualBossMode = static_cast<bossMode>(stars);
}

void bossSelector::resetPanels() {
  for (const Ref<BossDifficultyPanel>& panel : panels) {
    panel->object().SetActive(true);
    panel->videoPanel->SetActive(false);
    // The first panel's mask is left as it is, because the lowest difficulty needs no star.
    if (panel != panels.front()) panel->mask->SetActive(true);
  }
}

void bossSelector::MaskDifficulties() {
  for (const Ref<BossDifficultyPanel>& panel : panels) {
    panel->mask->SetActive(true);
    panel->startButton->SetActive(false);
    SetActive(panel->debugActivationButton, false);
  }
}

void bossSelector::StartBattle(bossMode mode) {
  // Both arrays are indexed by the mode's numeric value, so their order must follow bossMode. The
  // first holds pointers to members, which lets one function serve all three wave lists.
  constexpr std::array kWaves{&bossSelector::normalBossWave, &bossSelector::hardBossWave, &bossSelector::crazyBossWave};
  constexpr std::array kLogNames{"normal", "hard", "Crazy"};
  const int rank = static_cast<int>(mode);
  actualBossMode = mode;
  actualBossDificulty = rank;
  // Its own start would come too late: the object is off by then.
  bossDontdestroy->SetEnabled(true);
  bossDontdestroy->setDondtDestroy(object());
  // Boss and wave are fixed before the scene is loaded, so that they are in place when the battle
  // starts. at() throws if selectedBoss is out of range.
  actualBoss = bossPrefabs.at(selectedBoss);
  actualBossWave = (this->*kWaves[rank]).at(selectedBoss);

  // The loading screen goes up before the load is requested, so it covers the change of scene.
  setup::instance->showLoadingScreen();
  Scenes::Load(kBattleScene);
  SetActive(setup::instance->bossTextureRenders, false);
  Navigation::Set(GameState::BossGame, GameState::HomeScene);
  // setStartBoss reads this to scroll back to the same boss next time.
  Prefs::SetInt(kLastBossKey, selectedBoss);
  Prefs::Save();
  // Switched off last, after all the steps that use this object.
  object().SetActive(false);
  EMBER_LOG_DEBUG("### Load {} Boss Scene: ", kLogNames[rank]);
}

void bossSelector::StartAfterVideo(bossMode mode) {
  // The index is padded to two digits and counts from 0, so the fourth boss is logged as
  // boss_start_video_boss03.
  Analytics::Log(fmt::format("boss_start_video_boss{:02}", selectedBoss));
  StartBattle(mode);
}

void bossSelector::playADVideo() {
  EMBER_LOG_DEBUG("### play AD Video");
  setup::instance->showADVideo();
}

void bossSelector::disButtonClick() { FXSound::disButtonSoundClick(); }

void bossSelector::setBossMode(int value) {
  Prefs::SetInt(ActivationKey(selectedBoss), value);
  EMBER_LOG_DEBUG("### Activated Boss Mode: {}", value);
  Prefs::Save();
  // The delay lets the entry be saved before the panels are drawn from the preferences again.
  CallLater("checkShipActivation", 2 * kMoment);
}

void bossSelector::activatedShip() {
  EMBER_LOG_DEBUG("### Activated Boss Ship: {}", ActivationKey(selectedBoss));
  Prefs::Save();
  CallLater("checkShipActivation", kMoment);
}

void bossSelector::disableShip() {
  Prefs::DeleteKey(ActivationKey(selectedBoss));
  EMBER_LOG_DEBUG("### Disable Boss Ship: {}", ActivationKey(selectedBoss));
  Prefs::Save();
  // The panels are reset and masked at once. checkShipActivation runs 0.1 seconds later and
  // decides from IsPlayable what stays visible.
  resetPanels();
  CallLater("checkShipActivation", kMoment);
  MaskDifficulties();
}

void bossSelector::getActiveBoss() {
  for (int i = 0; i < std::ssize(shipIconContent); ++i) {
    // Any stored value counts, even 0, as only the key's presence is tested.
    if (!Prefs::HasKey(ActivationKey(i))) continue;
    show_ShipIconContent.push_back(shipIconContent[i]);
    // Icon and preview are added as a pair, so that one index finds the same boss in both lists.
    show_textureRenderBossPrefabs.push_back(textureRenderBossPrefabs.at(i));
  }
}

}  // namespace ember
