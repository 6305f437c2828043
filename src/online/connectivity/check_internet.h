#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Asks the address of the `probe` setting once, and shows an error if it does not answer. No address counts as
/// connected.
class checkInternet : public Component {
 public:
  static void Describe(Schema<checkInternet>& schema);
  void OnStart() override;

 private:
  void Report(bool connected);

  Ref<Object> netError;
};

}  // namespace ember
