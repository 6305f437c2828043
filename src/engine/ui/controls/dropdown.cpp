/*
 * A tap copies the item once for each option, shows the list and fits it to the canvas. Choosing a
 * row closes the list and goes through SetValue, the same path that content and code use, so
 * onChange is announced in one place.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/content/schema.h"
#include "engine/scene/spawn.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/text.h"

namespace ember {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Schema<Dropdown>& schema) {
  schema.Extends<Pressable>()
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value_, NonNegative)
      .Required("label", &Dropdown::label_)
      .Required("list", &Dropdown::list_)
      .Required("item", &Dropdown::item_)
      .Field("maxHeight", &Dropdown::maxHeight_, Positive)
      .Field("onChange", &Dropdown::onChange)
      .Action("SetValue", &Dropdown::SetValue)
      .Action("Close", &Dropdown::Close);
}

void Dropdown::Click() {
  // Clears the rows of an open list first, or a second tap would add every option again.
  Close();
  if (options.empty()) return;
  for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
  list_->object().SetActive(true);
  PlaceList();
}

void Dropdown::SetValue(int index) {
  // With three options, 7 becomes 2. With none, the upper limit is -1 and the outer max turns it
  // into 0.
  index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  const bool changed = std::exchange(value_, index) != index;
  ShowChoice();
  if (changed) onChange.Announce(*this, index);
}

void Dropdown::Close() {
  list_->object().SetActive(false);
  for (const Ref<Object>& row : std::exchange(rows_, {})) {
    SetActive(row, false);
    Destroy(row);
  }
}

// Runs every late frame, so a changed option text shows without a call. A value past the options,
// which content can give, leaves the label blank.
void Dropdown::ShowChoice() {
  if (value_ < std::ssize(options)) {
    label_->text = options[value_];
  } else {
    label_->text.clear();
  }
}

void Dropdown::AddRow(int index) {
  Object& row = Instantiate(item_->object(), *item_->object().Parent());
  row.SetName("option" + std::to_string(index));
  row.SetActive(true);
  if (Text* text = row.InChildren<Text>()) text->text = options[index];
  SetActive(row.FindChild("mark"), index == value_);
  const auto choose = [this, index] {
    Close();
    // The list is closed before the change is announced, so a listener may open it again.
    SetValue(index);
  };
  row.Get<Button>().onClick.Subscribe(*this, choose, "SetValue");
  rows_.emplace_back(row);
}

void Dropdown::PlaceList() {
  // The list is as tall as the parent of the rows, up to maxHeight_.
  list_->size.y = std::min(maxHeight_, UiFrame::Of(*item_->object().Parent()).box.Size().y);
  // The position is reset before measuring, or the shift from the last opening would count too. A
  // lowest bound of -30 then gives a shift of 30.
  list_->at.y = 0;
  list_->at.y = std::max(0.0F, -UiFrame::Of(list_->object()).Bounds().min.y);
  if (ScrollView* view = list_->object().InChildren<ScrollView>()) {
    // Scrolls to the chosen row, where 1 is the first: value 1 of five options gives 1 - 0.25 =
    // 0.75.
    view->SetNormalizedY(1 - InverseLerp(0, static_cast<float>(options.size() - 1), static_cast<float>(value_)));
  }
}

}  // namespace ember
