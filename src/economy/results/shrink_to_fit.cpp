#include <algorithm>

#include "engine/core.h"
#include "engine/ui/layout/rect.h"

namespace ember {

/// Scales its object down when it grows taller than its parent has room for, as a long list of awards can.
class ShrinkToFit : public Component {
 public:
  static void Describe(Schema<ShrinkToFit>& schema) { schema.Field("reserved", &ShrinkToFit::reserved); }

  void OnLateFrame() override {
    const float room = object().Parent()->Get<Rect>().Size().y - reserved;
    object().SetLocalScale(room / std::max(room, Get<Rect>().Size().y));
  }

 private:
  /// The part of the parent's height that belongs to others.
  float reserved = 0;
};

REGISTER_COMPONENT(ShrinkToFit);

}  // namespace ember
