/*
 * Carries out the scene changes that the result screens choose. The routes end in LoadScene,
 * except that a match with a menu controller returns through that controller. LoadMap and LoadMain
 * write the new state after the loader has been started, and menu messages are written before
 * either is called.
 */
#include "economy/results/result_screen.h"
#include "enemies/bosses/emitter/bullet_pool.h"
#include "engine/core.h"
#include "menu/setup.h"

namespace ember {
namespace {

const char* GarageCommand(GameState flight) {
  if (flight == GameState::tryDrone) return "StartDroneGarage";
  return flight == GameState::tryShield ? "StartShieldGarage" : "StartGarage";
}

}  // namespace

void ResultScreen::ClearShots() { VolxBulletPool::ReleaseAll(); }

void ResultScreen::LoadScene(const std::string& name) {
  loadingScreen->SetActive(true);
  setup::StartLoader(*this, name);
}

// Leaves the state as it is, so the scene starts again in the same mode.
void ResultScreen::loadActualScene() {
  EMBER_LOG_DEBUG("adventure: load actual scene...");
  LoadScene(Scenes::Name());
}

void ResultScreen::LoadMap(GameState state) {
  EMBER_LOG_DEBUG("Load Map level");
  LoadScene(setup::kMapScene);
  SetState(state);
}

void ResultScreen::LoadMain() {
  if (setup::instance) setup::instance->destroySetup();
  Run(setup::destroyDontDestroyObjects());
  LoadScene(setup::kMainScene);
  SetState(GameState::HomeScene);
}

void ResultScreen::LeaveMatch() {
  EMBER_LOG_DEBUG("### Back menu");
  // A battle started without the menus has no controller to go back through, so the main scene is
  // loaded afresh.
  if (!setup::instance) return LoadMain();
  setup::instance->backNewMenu();
  SetState(GameState::HomeScene);
}

void ResultScreen::LeaveTestFlight() {
  if (TrackingSceneController::Previous() == GameState::AdventureScene) {
    EMBER_LOG_DEBUG("back adventure garage");
    MenuMessage::Write("Advanture_StartGarage");
    LoadMap(GameState::AdventureScene);
  } else {
    // `backGarage` can be set without a test flight; the fallback then opens the ship garage.
    MenuMessage::Write(GarageCommand(TrackingSceneController::TestFlight().value_or(GameState::tryShip)));
    EMBER_LOG_DEBUG("back menu garage");
    LoadMain();
  }
}

}  // namespace ember
