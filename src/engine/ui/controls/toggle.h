#pragma once

#include "engine/ui/controls/pressable.h"

namespace ember {

/// Of the toggles that name it as their `group`, one at most is on.
class ToggleGroup : public Component {
 public:
  static void Describe(Schema<ToggleGroup>& schema);

  /// Whether a tap may switch off the one that is on.
  bool allowNone = false;
};

class Toggle : public Pressable {
 public:
  static void Describe(Schema<Toggle>& schema);
  void OnEnable() override { Show(); }
  void Click() override;
  std::vector<std::string> CallNames() const override { return onChange.Names(); }

  bool IsOn() const { return isOn_; }
  /// Notifies only on a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  Ref<ToggleGroup> group;
  ControlEvent<bool> onChange;

 private:
  void Show();

  bool isOn_ = false;
  std::vector<Ref<Object>> whenOn_;
  std::vector<Ref<Object>> whenOff_;
};

}  // namespace ember
