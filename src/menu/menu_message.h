#pragma once

#include <string_view>

#include "platform/prefs.h"

namespace ember {

/// The command, such as "StartGarage", that tells the next menu controller which screen to open.
struct MenuMessage {
  static constexpr const char* kKey = "MenuMessage";

  static void Write(std::string_view command) {
    Prefs::SetString(kKey, command);
    Prefs::Save();
  }
  static void Clear() { Write("null"); }
};

}  // namespace ember
