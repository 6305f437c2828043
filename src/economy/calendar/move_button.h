#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Image;
class MenuPanelAnimation;
class Text;

/// Shows the daily reward that has just been paid; its button leads back to the home screen.
class moveButton : public Component {
 public:
  static inline Ref<moveButton> instance;

  static void Describe(Schema<moveButton>& schema);
  void OnEnable() override { instance = this; }

  void Show(const std::string& day, const Picture& picture, const std::string& amount);
  void OnClick();

  Ref<MenuPanelAnimation> animator;
  Ref<Text> buttonDay, buttonValue;
  Ref<Image> buttonIcon;
};

}  // namespace ember
