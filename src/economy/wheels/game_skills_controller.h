#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The skill wheel's screen.
class gameSkillsController : public Component {
 public:
  static inline Ref<gameSkillsController> instance;

  void showButton() {}
};

}  // namespace ember
