/*
 * Leaves the current scene for the menu and clears away objects that would survive the change.
 * backNewMenu and backMainMenu put up a loading screen and go through LeaveLater to loadNewMenu,
 * which destroys leftovers and then starts the load. StartLoader passes the scene name through the
 * shared asyncSceneName, and loadAsync reports its progress to CircleSlider. The two returns to
 * the adventure work differently: each uses up a flag and reopens the adventure directly.
 */
#include "ads/ad_manager.h"
#include "battle/timer.h"
#include "economy/prebattle/before_play.h"
#include "economy/results/victory.h"
#include "engine/core.h"
#include "engine/ui/pointer.h"
#include "hangar/map/adventure_progress.h"
#include "menu/escape_event.h"
#include "menu/loading/circle_slider.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {

Routine setup::loadAsync() {
  if (asyncSceneName->empty()) co_return;
  const SceneLoad load = Scenes::LoadAsync(*asyncSceneName);
  while (!load.IsDone()) {
    CircleSlider::time = load.Progress();
    co_await NextFrame();
  }
}

void setup::StartLoader(Component& owner, std::string_view scene) {
  // Stored before the routine is made, because loadAsync takes no argument and reads the name from
  // this field. An empty name ends it without a load.
  asyncSceneName = std::string(scene);
  owner.Run(loadAsync());
}

Routine setup::destroyDontDestroyObjects() {
  EMBER_LOG_DEBUG("destroy 'dontDestroy' objects, gamestate: {}  {}", NameOf(Navigation::Current()),
                  NameOf(Navigation::Previous()));
  std::string report = "Destroyed objects:";
  std::vector<Ref<Object>> pending = SceneRoots();
  while (!pending.empty()) {
    Object& candidate = *pending.back();
    pending.pop_back();
    // Children are queued before their parent is judged, so a tagged object is found even below
    // one that is spared or has no tag.
    pending.insert(pending.end(), candidate.Children().begin(), candidate.Children().end());
    // These two stay even when tagged: anything with soundFxEditor in its name, and the object
    // that carries the ad manager.
    const bool spared = candidate.Name().find("soundFxEditor") != std::string::npos ||
                        (AdManager::Instance && &AdManager::Instance->object() == &candidate);
    if (spared || !candidate.HasTag("dontDestroy")) continue;
    report += "\n-" + candidate.Name();
    // Without a delay, which would not pass while a battle is paused.
    Destroy(candidate);
  }
  EMBER_LOG_DEBUG("{}", report);
  co_await NextFrame();
}

void setup::LeaveLater(float seconds, std::function<void()> leave) {
  // Controls stay suspended for as long as the departure is delayed.
  SuspendControls(seconds);
  // On real time, since a loading screen that waited for a battle's stopped clock would never go.
  Timer::Invoke(*this, std::move(leave), seconds, true);
}

void setup::backNewMenu() {
  hideHeader();
  showLoadingScreen();
  LeaveLater(0.05F, [this] { loadNewMenu(); });
}

void setup::loadNewMenu() {
  waitedDestroy();
  destroySetup();
  StartLoader(*this, kMainScene);
}

void setup::backMainMenu() {
  if (Victory::instance) SetActive(Victory::instance->loadingScreen, true);
  LeaveLater(1, [this] { loadNewMenu(); });
  SetActive(loadingScreen, true);
}

// Unlike loadNewMenu, this keeps the setup object and loads without feeding the progress circle.
void setup::loadOldMainMenu() {
  hideHeader();
  waitedDestroy();
  Scenes::Load(kMainScene);
}

void setup::GoBackHome() {
  // An existing EscapeEvent takes over the whole return, and no load is started here.
  if (EscapeEvent::instance) return EscapeEvent::instance->OnClickBackHome();
  StartLoader(*this, kMainScene);
}

void setup::changeDailyChalengeState() {
  MenuMessage::Write("StartQuickBattle");
  LeaveLater(0.2F, [this] {
    EMBER_LOG_DEBUG("### Back Daily Chalenge Menu");
    // Cancelled ahead of the teardown, since the panel is looked up by name and nothing is
    // cancelled once it is gone.
    CancelAllPurchases();
    showLoadingScreen();
    destroySetup();
    waitedDestroy();
    GoBackHome();
  });
}

void setup::CancelAllPurchases() {
  BeforePlay* panel = FindOn<BeforePlay>("MainBefore");
  if (!panel) return;
  EMBER_LOG_DEBUG("<color=white>MEGVAN</color>");
  panel->CancelAllPurchases();
}

void setup::setAdventureToGarage(bool on) {
  isAdventureToGarage = on;
  EMBER_LOG_DEBUG("*** setAdventureToGarage: {}", on ? "True" : "False");
}

void setup::backSpinToAdventure() {
  if (!isAdventureToSpin) return;
  EMBER_LOG_DEBUG("### Back Spin To adventure");
  // Cleared before the adventure opens, so a repeated call does nothing.
  isAdventureToSpin = false;
  OnClick_StartAdventure();
}

void setup::backGarageToAdventure() {
  if (!isAdventureToGarage) return;
  EMBER_LOG_DEBUG("### Back Garage To adventure");
  isAdventureToGarage = false;
  SetActive(garageRender, false);
  OnClick_StartAdventure();
}

void setup::StarNumberLoadBack() {
  adventure::RestoreStars();
  adventure::ForgetSavedStars();
}

}  // namespace ember
