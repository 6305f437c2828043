#pragma once

#include "engine/scene/component.h"

namespace ember {

// Components that content may name, and that do nothing at run time.

class RandomItem : public Component {
 public:
  static void Describe(Schema<RandomItem>& schema);
  void Randomitem() {}
};

class UpdateHuntPlayer : public Component {};

class speedUpdate : public Component {};

}  // namespace ember
