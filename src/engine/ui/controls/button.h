/*
 * Turns each Click, whether from a finished press or called directly, into an announcement of
 * onClick.
 */
#pragma once

#include "engine/ui/controls/pressable.h"

namespace ember {

class Button : public Pressable {
 public:
  static void Describe(Schema<Button>& schema);
  void Click() override { onClick.Announce(*this); }
  std::vector<std::string> CallNames() const override { return onClick.Names(); }

  ControlEvent<> onClick;
};

}  // namespace ember
