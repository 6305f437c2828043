#pragma once

#include "engine/ui/controls/control.h"

namespace ember {

/// Swallows taps, so that nothing behind a panel or a shade can be reached. It yields to a control on its own object.
class Cover : public Control {
 public:
  bool TakesTaps() const override;
  bool AnswersTaps() const override { return false; }
};

}  // namespace ember
