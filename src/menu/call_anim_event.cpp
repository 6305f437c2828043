/*
 * Gives animation clips a set of named actions on the menu. Some switch an object that this
 * component refers to, others go through TellController to the one setup instance, and
 * wheelBackMenu is passed on to the victory screen. The component keeps no state of its own beyond
 * its references.
 */
#include "economy/results/victory.h"
#include "economy/wheels/game_skills_controller.h"
#include "engine/core.h"
#include "menu/setup.h"

namespace ember {

/// What the clips of the wheels and result screens call at set moments.
class callAnimEvent : public Component {
 public:
  static void Describe(Schema<callAnimEvent>& schema) {
    // None of the references is Required, because a screen may have use for just some of the
    // actions.
    schema.Field("bgObject", &callAnimEvent::bgObject)
        .Field("victory", &callAnimEvent::victory)
        .Field("button", &callAnimEvent::button)
        .Field("exitButton", &callAnimEvent::exitButton);
    // Clips find the methods by these strings, so a changed string has to be changed in the clips
    // too.
    schema.Action("startSpinnerTimer", &callAnimEvent::startSpinnerTimer)
        .Action("showBG", &callAnimEvent::showBG)
        .Action("hideBG", &callAnimEvent::hideBG)
        .Action("enableExitButton", &callAnimEvent::enableExitButton)
        .Action("disableExitButton", &callAnimEvent::disableExitButton)
        .Action("showSkillButton", &callAnimEvent::showSkillButton)
        .Action("wheelBackMenu", &callAnimEvent::wheelBackMenu)
        .Action("showHeader", &callAnimEvent::showHeader)
        .Action("clickSound", &callAnimEvent::clickSound)
        .Action("hideButton", &callAnimEvent::hideButton);
  }

  void showBG() { SetActive(bgObject, true); }
  void hideBG() { SetActive(bgObject, false); }
  void enableExitButton() { SetActive(exitButton, true); }
  void disableExitButton() { SetActive(exitButton, false); }
  void hideButton() { SetActive(button, false); }
  void showHeader() { TellController(&setup::showHeader); }
  void clickSound() { TellController(&setup::soundClick); }

  void startSpinnerTimer() {
    EMBER_LOG_DEBUG("Start Spinner Timer!");
    TellController(&setup::startSpinnerTimer);
  }

  void showSkillButton() {
    // The two controllers are tested separately: without the skills controller, setup still checks
    // the spin button.
    if (gameSkillsController::instance) gameSkillsController::instance->showButton();
    EMBER_LOG_DEBUG("*** Show Button: ");
    TellController(&setup::checkSpinButton);
  }

  void wheelBackMenu() {
    if (victory) victory->wheelBackMenu();
  }

 private:
  // Keeps the test for a missing setup in one place. It accepts member functions of setup that
  // take no arguments and return nothing.
  static void TellController(void (setup::*operation)()) {
    if (setup* menu = setup::instance.get()) (menu->*operation)();
  }

  Ref<Object> bgObject, button, exitButton;
  Ref<Victory> victory;
};

REGISTER_COMPONENT(callAnimEvent);

}  // namespace ember
