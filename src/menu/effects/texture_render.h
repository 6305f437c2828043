#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

class Camera;
class Image;
class Renderer;

/// Shows what an off-screen camera sees, such as a craft in the garage, on images of a menu.
class textureRender : public Component {
 public:
  static inline Single<textureRender> instance;

  static void Describe(Schema<textureRender>& schema);
  /// May be called again, to begin with a new picture.
  void OnCreate() override;
  void enableImg() { SwitchImages(true); }
  void disableImg() { SwitchImages(false); }

  Ref<Camera> renderCamera;
  std::vector<Ref<Image>> useRenderTextures;
  /// Something in the world that shows the picture too. May be empty.
  Ref<Renderer> myMaterial;
  int textSize = 1024;

 private:
  void SwitchImages(bool on);
};

/// Fits the view of its object's camera to the width of the screen.
class textRenderSetupCamera : public Component {
 public:
  void OnStart() override;
};

}  // namespace ember
