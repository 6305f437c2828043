#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Text;

/// The panel of the continue offer. It counts down in real time, because play stands still behind it.
class saveLife : public Component {
 public:
  static void Describe(Schema<saveLife>& schema);
  static bool IsOpen() { return open && open->IsLive(); }

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  /// Declines.
  void close();
  void setHidedObjects(bool value);
  void decCounter();

 private:
  void End();

  static inline Ref<saveLife> open;

  int Timer = 7;
  Ref<Text> counterPrint;
  std::vector<Ref<Object>> hideObjects;
  Ref<Object> loseScreen;
  double startTime = 0;
  int actualTime = 0;
};

}  // namespace ember
