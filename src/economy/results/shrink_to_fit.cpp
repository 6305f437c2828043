#include <algorithm>

#include "engine/core.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect.h"

namespace ember {

/// Scales its object down when its content grows taller than its parent has room for, as a long list of awards can.
class ShrinkToFit : public Component {
 public:
  static void Describe(Schema<ShrinkToFit>& schema) { schema.Field("reserved", &ShrinkToFit::reserved); }

  void OnLateFrame() override {
    const float room = object().Parent()->Get<Rect>().Size().y - reserved;
    object().SetLocalScale(room / std::max(room, ContentHeight()));
  }

 private:
  /// A stretched rectangle is as tall as its room whatever it holds; what counts then is what its layout lines up.
  float ContentHeight() const {
    const Rect& rect = Get<Rect>();
    const Layout* layout = TryGet<Layout>();
    return layout ? layout->ContentSize(rect.Size()).y : rect.Size().y;
  }

  /// The part of the parent's height that belongs to others.
  float reserved = 0;
};

REGISTER_COMPONENT(ShrinkToFit);

}  // namespace ember
