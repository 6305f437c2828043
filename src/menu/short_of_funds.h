#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/widget.h"

namespace ember {

class Text;

/// Answers a tap on a purchase, upgrade or spin that the player cannot afford: what it lies on shakes and turns red for
/// a moment, and a short line says what is missing. On a button it answers the button's refused taps by itself, from
/// the price that `price` shows in `counter`; code that knows a price of several counters calls `Refuse` instead.
class ShortOfFunds : public Widget {
 public:
  static void Describe(Schema<ShortOfFunds>& schema);
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;
  void Influence(WidgetState& state) override;

  /// What more of which counter a price needs.
  using Missing = std::vector<std::pair<std::string, int>>;

  /// Says that `missing` more of the counter are needed. Nothing happens unless some are missing.
  void Refuse(std::string_view counter, int missing);
  /// Says all that a price of several counters lacks, in one line. Nothing happens unless something is missing.
  void Refuse(const Missing& missing);
  /// Compares the price shown with the balance of `counter`.
  void RefuseShownPrice();

  /// How the line names what is missing, such as "Need 250 more coins".
  static std::string Line(std::string_view counter, int missing);
  /// Names each shortfall in turn, such as "Need 25 more diamonds and 3 more gems".
  static std::string Line(const Missing& missing);
  /// Whether the refusal shows now.
  bool IsRefusing() const;
  /// The line, while it shows.
  const Object* ShownNote() const { return IsRefusing() ? shown_.get() : nullptr; }

  /// The preference that pays the price; none for a price that code gives.
  std::string counter;
  Ref<Text> price;
  /// The template of the line, which is shown for a moment on this object's canvas. Its own or its first child's text
  /// takes the words.
  Ref<Object> note;
  /// What the line hangs under, centred on the price: the card that holds the price, which keeps a band free below
  /// it; by default the price's own control. So the line lies in the same place beside its price on every shape of
  /// screen, and covers nothing.
  Ref<Object> under;

 private:
  void ShowNote(const std::string& words);
  void HideNote();

  double refusedAt_ = -1;
  Ref<Object> shown_;
};

}  // namespace ember
