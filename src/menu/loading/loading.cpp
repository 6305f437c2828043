#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {

/// A loading scene: after a second it goes on to the scene whose number is in the preferences.
class Loading : public Component {
 public:
  static void Describe(Schema<Loading>& schema) { schema.Required("scenes", &Loading::scenes); }
  void OnStart() override { Run(LoadLater()); }

 private:
  Routine LoadLater() {
    co_await Seconds(1);
    const auto index = static_cast<size_t>(Prefs::GetInt("ScenesIDLoad"));
    Scenes::Load(scenes[index < scenes.size() ? index : 0]);
  }

  std::vector<std::string> scenes;
};

REGISTER_COMPONENT(Loading);

}  // namespace ember
