#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single.h"
#include "platform/date_time.h"

namespace ember {

class Text;

/// Keeps the energy that boss starts cost. It grows back by the server clock, also while the game is closed.
class energieManager : public Component {
 public:
  static constexpr int kFull = 20;

  /// None until the server clock is known.
  static inline Single<energieManager> Instance;

  static void Describe(Schema<energieManager>& schema);
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { isFinish = true; }

  void decEnergie(int val);
  /// Does nothing to a full counter, but may take another past `kFull`.
  void IncEnergie(int val);
  /// Opens the refill screen.
  void addActualEnergie();
  void refreshEnergieUI();
  bool IsFull() const { return actualEnergie >= kFull; }

  int maxEnergie = kFull;
  int actualEnergie = 0;

 private:
  void energieInitialize();
  void saveEnergieActualTime();
  DateTime getEnergieActualTime() const;
  /// In minutes. Also sets `partTime`.
  double ellapsedEnergieTime(DateTime lastDate);
  Routine checkEnergie();
  void Store(int energy);

  Ref<Object> refillScreen;
  /// One of each for every screen that shows the energy.
  std::vector<Ref<Object>> maxLevelButton, energieTimerUI;
  std::vector<Ref<Text>> energie_Print, energieTimer_Print;

  DateTime lastSavedEnergieDate;
  /// Until the next point.
  TimeSpan partTime;
  bool isFinish = true;
};

}  // namespace ember
