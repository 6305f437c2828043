#include "ads/analytics.h"
#include "engine/core.h"

namespace ember {

/// Reports a fixed event each time its object is switched on.
class AnalyticsLogEnable : public Component {
 public:
  static void Describe(Schema<AnalyticsLogEnable>& schema) { schema.Field("log", &AnalyticsLogEnable::log); }

  void OnEnable() override {
    if (!log.empty()) Analytics::Log(log);
  }

 private:
  std::string log;
};

REGISTER_COMPONENT(AnalyticsLogEnable);

}  // namespace ember
