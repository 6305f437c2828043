#pragma once

#include "engine/scene/component.h"

namespace ember {

/// A ship's look, and the weapons mounted on it.
class Skin : public Component {
 public:
  void RemoveWeapons() {}
  static inline Ref<Skin> ActiveSkin;
};

}  // namespace ember
