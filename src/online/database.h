#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/single.h"

namespace ember {

/// The balance values that can be changed without an update. Each has a built-in default, which also serves when the
/// remote value is no integer. They are fetched on waking and whenever the game resumes.
class Database : public Component {
 public:
  void OnCreate() override;
  void OnFocus(bool focused) override;

  static std::string GetValue(std::string_view parameter);
  static int GetInt(std::string_view parameter);
  /// 150 gives 1.5.
  static float GetPercentage(std::string_view parameter);
  /// For a battle that starts without a holder.
  static void CreateInstance();

  static inline Single<Database> Instance;
  /// The defaults are in place; a fetch may still be under way.
  static inline PerRun<bool> Initialized{false};

 private:
  void Fetch();

  bool paused = false;
};

}  // namespace ember
