#pragma once

#include <string>

#include "engine/ui/controls/pressable.h"

namespace ember {

class Text;

/// One line of typed text. A tap begins the edit; Enter or a tap elsewhere ends it.
class TextField : public Pressable {
 public:
  static void Describe(Schema<TextField>& schema);
  static void EndEditUnless(const Control* pressed);

  void OnEnable() override { Show(); }
  void OnFrame() override;
  void OnDisable() override;
  void Click() override { Focus(); }
  std::vector<std::string> CallNames() const override;

  const std::string& Value() const { return text_; }
  /// Drops control characters and what passes the limit, and notifies only on a change.
  void SetValue(const std::string& text);
  void Focus();
  void EndEdit();
  bool HasFocus() const { return focused_ == this; }

  /// In characters; 0 for none.
  int limit = 0;
  ControlEvent<std::string> onChange;
  ControlEvent<std::string> onEndEdit;

 private:
  void Show();

  static inline Ref<TextField> focused_;
  std::string text_;
  Ref<Text> label_;
  Ref<Object> placeholder_;
  double touchedAt_ = 0;
};

}  // namespace ember
