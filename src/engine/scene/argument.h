#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace ember {

/// The one value that a binding or a message hands to an action. The action takes the member that fits its parameter.
struct Argument {
  Argument() = default;
  Argument(bool value) : Argument(value ? 1 : 0) {}
  Argument(int value) : integer(value), number(static_cast<float>(value)) {}
  Argument(float value) : integer(static_cast<int>(value)), number(value) {}
  Argument(const char* value) : text(value) {}
  Argument(std::string value) : text(std::move(value)) {}
  Argument(Entity& value) : entity(value) {}

  int integer = 0;
  float number = 0;
  std::string text;
  Ref<Entity> entity;
};

}  // namespace ember
