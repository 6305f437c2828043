#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {

/// Starts and stops the "Running" animation of an animator, by default that of its own object.
class BeforePlayAnimation1 : public Component {
 public:
  static void Describe(Schema<BeforePlayAnimation1>& schema) {
    schema.Field("BeforeStartAnimator", &BeforePlayAnimation1::BeforeStartAnimator)
        .Action("Show", &BeforePlayAnimation1::Show)
        .Action("Hide", &BeforePlayAnimation1::Hide);
  }

  void OnStart() override {
    if (!BeforeStartAnimator) BeforeStartAnimator = TryGet<Animator>();
  }

 private:
  void Show() {
    if (BeforeStartAnimator) BeforeStartAnimator->SetTrigger("Running");
  }

  void Hide() {
    if (BeforeStartAnimator) BeforeStartAnimator->SetFlag("Running", false);
  }

  Ref<Animator> BeforeStartAnimator;
};
REGISTER_COMPONENT(BeforePlayAnimation1);

}  // namespace ember
