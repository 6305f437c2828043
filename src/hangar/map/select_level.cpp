/*
 * Runs the adventure map, from booking the last result to opening the pre-battle panel. OnEnable
 * raises the stored progress, opens the buttons up to lastIndex and recounts the stars; OnStart
 * paints the buttons and subscribes to them. A tap, a replay request and the developers' drop-down
 * all go through OnclickButtonLevel, which records the level and shows the panel. Results come in
 * through static fields of setup, and OnDisable leaves levelCompletted and lastIndex there.
 */
#include "hangar/map/select_level.h"

#include <algorithm>
#include <utility>

#include "battle/levels/level_manager.h"
#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "economy/prebattle/before_play.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/text.h"
#include "hangar/map/level_button.h"
#include "menu/setup.h"
#include "platform/prefs.h"

namespace ember {
namespace {

using adventure::kLevelCount;

constexpr const char* kDeveloperLevelKey = "debug_selectedLevel";

}  // namespace

REGISTER_COMPONENT(SelectLevel);

void SelectLevel::Describe(Schema<SelectLevel>& schema) {
  using Self = SelectLevel;
  schema.Required("menuAnimator", &Self::menuAnimator)
      .Required("btn_Level", &Self::btn_Level)
      .Required("ConnectLV", &Self::ConnectLV)
      .Required("panelStart", &Self::panelStart)
      .Field("EscapeGO", &Self::EscapeGO)
      .Required("loadingScreen", &Self::loadingScreen)
      .Required("SaveZone", &Self::SaveZone)
      .Required("levelType", &Self::levelType)
      .Required("levelSelector", &Self::levelSelector)
      .Required("starCounter", &Self::starCounter)
      .Field("redButtonsNumber", &Self::redButtonsNumber)
      .Field("Process", &Self::Process)
      .Required("BlueBG", &Self::BlueBG)
      .Required("BlueFG", &Self::BlueFG)
      .Required("RedBG", &Self::RedBG)
      .Required("RedFG", &Self::RedFG)
      .Check(&Self::CheckCounts)
      .Action("OnclickButtonLevel", &Self::OnclickButtonLevel)
      .Action("refreshLevelType", &Self::refreshLevelType)
      .Action("goSelectedLevel", &Self::goSelectedLevel)
      .Action("OnClickExit", &Self::OnClickExit)
      .Action("ShipSelectorwindowsShow", &Self::ShipSelectorwindowsShow)
      .Action("ShipSelectorwindowsHide", &Self::ShipSelectorwindowsHide);
}

// The loops index both lists up to kLevelCount - 1 without a test of their own, so the sizes are
// checked here.
std::string SelectLevel::CheckCounts() const {
  if (btn_Level.size() == kLevelCount && ConnectLV.size() == kLevelCount) return "";
  return fmt::format("the map needs {} buttons, and a connector to each", kLevelCount);
}

void SelectLevel::OnEnable() {
  // Taking the key also empties it in setup, so the next map does not take up the same win again.
  levelValue = std::exchange(*setup::adventure_levelValue, "");
  levelCompletted = setup::adventure_levelCompletted;
  EMBER_LOG_DEBUG("ENABLE save: {}   {}", *levelValue, *levelCompletted);
  // Must come before lastIndex is worked out, or the level that the last win opened would stay
  // shut.
  adventure::RaiseCompleted(levelCompletted);
  if (std::exchange(firstStart, false)) {
    if (adventure::Completed() == kLevelCount) EMBER_LOG_DEBUG("Level complet 104");
    // With 5 levels cleared the furthest open one is index 5, the button marked 6. With all 104
    // cleared there is no index 104, so it stays at 103. Later enables skip this and keep the
    // level last tapped.
    lastIndex = std::min(adventure::Completed(), kLevelCount - 1);
  }
  OpenReachedLevels();
  if (!levelValue->empty()) EMBER_LOG_DEBUG("LEVEL TYPE:{}", Prefs::GetInt(*levelValue));
  EMBER_LOG_DEBUG("{}", adventure::Stars(0));
  refreshLevelType();
  if (!setup::instance) return;
  setup::instance->showHeader();
  setup::instance->refreshCoin();
}

void SelectLevel::OpenReachedLevels() {
  // The bound is inclusive, as lastIndex is an open level itself. Buttons already open beyond it
  // stay open.
  for (int i = 0; i <= lastIndex; ++i) {
    btn_Level[i]->Open();
    ConnectLV[i]->SetActive(true);
  }
  SaveZone->MoveToScreen(btn_Level[lastIndex]->Get<Rect>().ScreenPosition());
}

void SelectLevel::OnStart() {
  if (std::exchange(Process, false)) CheckBossStage();
  instance.Claim(*this);
  dropLevelSelector();
  for (int i = 0; i < kLevelCount; ++i) {
    // Only a missing key is written, so stars already won are kept.
    if (!Prefs::HasKey(LevelManager::StarsKey(i))) adventure::SetStars(i, 0);
    LevelButton& button = *btn_Level[i];
    button.Get<Button>().onClick.Subscribe(
        *this, [this, i] { OnclickButtonLevel(i); }, "OnclickButtonLevel");
    button.number->text = std::to_string(i + 1);
    button.SetPulsing(i == lastIndex);
    button.SetTurning(i == lastIndex);
  }
  // The request is taken out of message as it is read, so it works once. It comes after the loop,
  // because OnclickButtonLevel moves the pulse to replayLevel and the loop would set it back to
  // lastIndex.
  if (std::exchange(*message, "") == kReopenPanel) OnclickButtonLevel(replayLevel);
}

void SelectLevel::AllButtonToBlue() {
  for (const Ref<LevelButton>& button : btn_Level) button->Paint(BlueBG, BlueFG, false);
}

void SelectLevel::CheckBossStage() {
  // Blue goes on all buttons first and red then covers the bosses; the other way round would wipe
  // them out. The numbers count from 1, so 10 paints index 9, and at() throws for a number outside
  // the map.
  AllButtonToBlue();
  for (const int number : redButtonsNumber) btn_Level.at(number - 1)->Paint(RedBG, RedFG, true);
}

void SelectLevel::OnFrame() {
  // Asks only once in kFramesPerSecond frames, so the track may start up to that many frames after
  // the music has stopped.
  if (Time::frame % Time::kFramesPerSecond == 0 && !Music::IsPlaying()) Music::PlayTrack(Music::kMapTrack);
}

void SelectLevel::OnDisable() {
  setup::adventure_levelCompletted = levelCompletted;
  // lockedItem::chkEvent reads this as the index of the level won, so it has to be the level that
  // was tapped.
  setup::adventure_lastIndex = lastIndex;
}

void SelectLevel::OnclickButtonLevel(int index) {
  if (index < 0 || index >= kLevelCount) return;
  EMBER_LOG_DEBUG("<color=#6CA1FF>KEZDŐ CSILLAG ADAT KIMENTÉSE</color>{}", adventure::Stars(adventure::Selected()));
  EMBER_LOG_DEBUG("<color=green>SCRIPT: OnclickButtonLevel</color>{}", index);
  // Notes the stars as they stand before the battle, so it has to run before a win can change
  // them.
  adventure::Select(index);
  lastIndex = index;
  EMBER_LOG_DEBUG("openBoosterWin START:  Last: {}  index:{}", lastIndex, index);
  replayLevel = index;
  // Only the pulse moves to the tapped level; the turning marker stays where OnStart put it.
  for (int i = 0; i < kLevelCount; ++i) btn_Level[i]->SetPulsing(i == index);
  FXSound::buttonClick01();

  panelStart->SetActive(true);
  if (BeforePlay::intance) {
    BeforePlay::intance->openBoosterWin();
    BeforePlay::intance->AwardCalculator();
  }
  EMBER_LOG_DEBUG("openBoosterWin  Last: {}  index:{}", lastIndex, index);
  SetActive(EscapeGO, false);
  menuAnimator->SetTrigger("slideLeft");
  playMainMenuAnimations();
}

void SelectLevel::refreshLevelType() {
  int total = 0;
  for (int i = 0; i < kLevelCount; ++i) {
    const int stars = adventure::Stars(i);
    // Stars is clamped to 0 to 3, which matches the four entries of levelType, so the index needs
    // no test. The total can reach 104 times 3, which is 312.
    btn_Level[i]->ShowStars(levelType[stars], stars);
    total += stars;
  }
  starCounter->text = std::to_string(total);
  adventure::SetTotalStars(total);
  EMBER_LOG_DEBUG("### Player Stars: {}", total);
}

void SelectLevel::dropLevelSelector() {
  levelSelector->onChange.Subscribe(
      *this, [this](int value) { DropdownValueChanged(value); }, "DropdownValueChanged");
  // The entries written here replace those already in the list. The selected value counts from 0,
  // so 9 stands for LEVEL 10.
  levelSelector->options.clear();
  for (int number = 1; number <= kLevelCount; ++number) {
    levelSelector->options.push_back(fmt::format("LEVEL {}", number));
  }
  if (Prefs::HasKey(kDeveloperLevelKey)) EMBER_LOG_DEBUG("Levele selector: {}", Prefs::GetInt(kDeveloperLevelKey));
  levelSelector->SetValue(Prefs::GetInt(kDeveloperLevelKey));
}

void SelectLevel::DropdownValueChanged(int change) {
  EMBER_LOG_DEBUG("Level Value : {}", change);
  Prefs::SetInt(kDeveloperLevelKey, change);
  Prefs::Save();
}

void SelectLevel::goSelectedLevel() {
  // SetCompleted, unlike RaiseCompleted, can also lower the progress. Choosing LEVEL 10 gives the
  // value 9: nine levels count as cleared, and the panel opens for index 9.
  adventure::SetCompleted(levelSelector->Value());
  OnclickButtonLevel(levelSelector->Value());
}

Routine SelectLevel::OnClickExit() {
  FXSound::buttonClick01();
  loadingScreen->SetActive(true);
  if (setup::instance) setup::instance->destroySetup();
  // The main scene is loaded only after this wait, so the persistent objects are dealt with first.
  co_await setup::destroyDontDestroyObjects();
  Scenes::Load(setup::kMainScene);
}

void SelectLevel::ShipSelectorwindowsShow() {
  menuAnimator->SetTrigger("shipSelectorShow");
  EMBER_LOG_DEBUG("shipSelectorShow");
}

void SelectLevel::ShipSelectorwindowsHide() { menuAnimator->SetTrigger("shipSelectorHide"); }

void SelectLevel::playMainMenuAnimations() {
  if (!setup::instance) return;
  for (const Ref<Animator>& animator : setup::instance->menuAnimators) {
    // Empty entries in the list are skipped, so one missing animator does not stop the rest.
    if (animator) animator->SetTrigger("out");
  }
}

}  // namespace ember
