/*
 * Ties the dialog's two buttons to their handlers: one asks the engine to quit, the other swaps
 * the dialog for the menu.
 */
#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"

namespace ember {

/// The dialog that asks before quitting.
class Exit : public Component {
 public:
  static void Describe(Schema<Exit>& schema) {
    schema.Required("btn_Yes", &Exit::btn_Yes)
        .Required("btn_No", &Exit::btn_No)
        .Required("panel_Exit", &Exit::panel_Exit)
        .Field("menu", &Exit::menu)
        .Action("OnClick_Yes", &Exit::OnClick_Yes)
        .Action("OnClick_No", &Exit::OnClick_No);
  }

  void OnStart() override {
    // The handlers also stand as actions in `Describe` under these same names, so a click and an
    // action end in the same method.
    btn_Yes->onClick.Subscribe(
        *this, [this] { OnClick_Yes(); }, "OnClick_Yes");
    btn_No->onClick.Subscribe(
        *this, [this] { OnClick_No(); }, "OnClick_No");
  }

  void OnClick_Yes() { Engine::RequestQuit(); }

  void OnClick_No() {
    FXSound::buttonClick01();
    SetActive(panel_Exit, false);
    // `menu` is declared with `Field` and not `Required`, so unlike `panel_Exit` it may be left
    // unset.
    SetActive(menu, true);
  }

 private:
  Ref<Button> btn_Yes, btn_No;
  Ref<Object> panel_Exit, menu;
};

REGISTER_COMPONENT(Exit);

}  // namespace ember
