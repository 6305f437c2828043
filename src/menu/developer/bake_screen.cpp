/*
 * A developer's tool that turns a list of templates into PNG pictures, one for each press of S
 * while cheats are on. OnStart shows the first template; each press saves it, destroys the
 * instance and shows the next, until the list runs out and the key does nothing. TakePicture
 * borrows the camera on the same object and gives it back as it was.
 */
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "menu/developer/cheat_manager.h"
#include "platform/date_time.h"
#include "platform/graphics/bitmap.h"
#include "platform/paths.h"

namespace ember {

/// Photographs templates with the camera beside it: each press of S saves the one on show and shows the next.
class bakeScreen : public Component {
 public:
  static void Describe(Schema<bakeScreen>& schema) {
    schema.Field("UpScale", &bakeScreen::UpScale, Positive)
        .Field("AlphaBackground", &bakeScreen::AlphaBackground)
        .Field("folder", &bakeScreen::folder)
        .Required("templates", &bakeScreen::templates)
        .Action("SaveScreenshot", &bakeScreen::SaveScreenshot);
  }

  void OnStart() override { ShowTemplate(); }

  void OnFrame() override {
    if (!shown || !CheatManager::CheatsEnabled() || !Input::KeyPressed("s")) return;
    // Saving comes first, so if it throws, the same template stays on show and can be tried again.
    SaveScreenshot();
    ++index;
    // Emptied here because ShowTemplate assigns nothing past the end of the list, and OnFrame
    // stops on an empty reference.
    Destroy(std::exchange(shown, nullptr));
    ShowTemplate();
  }

  /// Throws when the folder is missing.
  void SaveScreenshot() {
    const DateTime now = DateTime::Now();
    // The time goes down to the second, so two pictures of one template within the same second get
    // the same file name.
    TakePicture().SavePng(fmt::format("{}/{}_{:04}.{:02}.{:02}.{:02}.{:02}.{:02}.png",
                                      folder.empty() ? DesktopFolder() + "/screenShot" : folder, name, now.Year(),
                                      now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()));
  }

 private:
  void ShowTemplate() {
    if (index >= templates.size()) return;
    shown = Instantiate(*templates[index]);
    name = shown->Name();
  }

  Bitmap TakePicture() {
    Camera& camera = Get<Camera>();
    const Color background = camera.background;
    // The size is read before the target is replaced. With UpScale at 4, a 1920 by 1080 view is
    // drawn at 7680 by 4320.
    camera.SetTarget(camera.PixelSize() * static_cast<float>(UpScale));
    if (AlphaBackground) camera.background = {0, 0, 0, 0};
    Bitmap picture = Capture(camera);
    camera.SetTarget({});
    camera.background = background;
    return picture;
  }

  int UpScale = 4;
  bool AlphaBackground = true;
  /// Empty: screenShot on the desktop.
  std::string folder;
  std::vector<Ref<Object>> templates;
  // Kept apart from the instance, so the SaveScreenshot action still has a name after the last
  // template is gone.
  std::string name;
  size_t index = 0;
  Ref<Object> shown;
};

REGISTER_COMPONENT(bakeScreen);

}  // namespace ember
