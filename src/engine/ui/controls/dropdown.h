#pragma once

#include "engine/ui/controls/pressable.h"

namespace ember {

class Button;
class Rect;
class Text;

/// Shows one of several options, and all of them in a list when tapped.
class Dropdown : public Pressable {
 public:
  static void Describe(Schema<Dropdown>& schema);
  void OnEnable() override { Close(); }
  void OnLateFrame() override { ShowChoice(); }
  /// Opens the list.
  void Click() override;
  std::vector<std::string> CallNames() const override { return onChange.Names(); }

  int Value() const { return value_; }
  /// Keeps the index within the options, and notifies only on a change.
  void SetValue(int index);
  void Close();

  std::vector<std::string> options;
  ControlEvent<int> onChange;

 private:
  void ShowChoice();
  void AddRow(int index);
  void PlaceList();

  int value_ = 0;
  Ref<Text> label_;
  Ref<Rect> list_;
  /// Switched off inside the list, and copied for each option. Its child "mark" shows on the chosen one.
  Ref<Button> item_;
  float maxHeight_ = 720;
  std::vector<Ref<Object>> rows_;
};

}  // namespace ember
