#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

// For parts of the screen that a garage tab may lack.

inline void Print(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

inline void Print(const Ref<Text>& label, int number) { Print(label, std::to_string(number)); }

/// A button that is off lies under a cover, which answers the tap instead.
inline void Offer(const Ref<Button>& button, const Ref<Object>& cover, bool offered) {
  if (button) button->interactable = offered;
  SetActive(cover, !offered);
}

inline void Paint(const Ref<Button>& button, const Picture& picture) {
  if (button && picture) button->Get<Image>().picture = picture;
}

}  // namespace ember
