#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {

/// Opens a wheel's screen at the start of the menu while that wheel owes a prize: one whose spin a crash cut short in
/// a scene that will not come back, such as the battle of the bonus spin. The wheel turns to the prize and pays it.
class OwedSpin : public Component {
 public:
  static void Describe(Schema<OwedSpin>& schema) {
    schema.Required("owedKey", &OwedSpin::owedKey).Required("screen", &OwedSpin::screen);
  }

  void OnStart() override {
    if (Prefs::HasKey(owedKey)) screen->SetActive(true);
  }

 private:
  std::string owedKey;
  Ref<Object> screen;
};
REGISTER_COMPONENT(OwedSpin);

}  // namespace ember
