#include "battle/utilities.h"
#include "economy/calendar/daily_reward_manager.h"
#include "engine/core.h"
#include "engine/ui/text.h"

namespace ember {

/// Has its object's text count down to the next daily reward.
class DailyRewardTimeDisplay : public Component {
 public:
  void OnFrame() override {
    const bool known = DailyRewardManager::IsInitialized();
    Get<Text>().text = known ? Utilities::FormatTime(DailyRewardManager::NextCollectTimeLeft()) : "";
  }
};
REGISTER_COMPONENT(DailyRewardTimeDisplay);

}  // namespace ember
