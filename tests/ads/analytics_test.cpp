/*
 * Checks what Firebase and Flurry were sent by reading the device's analytics log. The tests call
 * the analytics directly or make components that do, then compare the records of one service in
 * order. The calendar test also moves the device's clock and reports the focus itself.
 */
#include "ads/analytics.h"

#include <sstream>

#include "ads/session_time_info.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AnalyticsTest : public EngineTest {
 protected:
  /// What the stand-in recorded after the service's name, line by line.
  std::vector<std::string> Received(const std::string& service) const {
    // Records begin after this mark and keep the line's closing brace, as the expected strings do.
    // A missing file gives no records.
    const std::string mark = "\"" + service + "\",";
    std::istringstream file(Files::Read(device.DataPath("analytics.log")).value_or(""));
    std::vector<std::string> records;
    for (std::string line; std::getline(file, line);) {
      if (const size_t at = line.find(mark); at != std::string::npos) records.push_back(line.substr(at + mark.size()));
    }
    return records;
  }

  Device& device = Device::Current();
};

TEST_F(AnalyticsTest, BothServicesGetEachEventWithItsParametersInOrder) {
  Analytics::Log("bought", {{"z", "1"}, {"a", ""}});
  Analytics::LogWithLastEvent("left");
  EXPECT_THAT(Received("firebase"), ElementsAre(R"("event":"bought","params":{"z":"1","a":""}})",
                                                R"("event":"left","params":{"last_event":"bought"}})"));
  EXPECT_EQ(Received("flurry"), Received("firebase"));
  // LogWithLastEvent sends the last name without becoming it.
  EXPECT_EQ(*Analytics::lastEventName, "bought");
}

TEST_F(AnalyticsTest, AnObjectReportsEachTimeItIsSwitchedOn) {
  // Has no log name and so leaves no record; the two expected come from the panel, when made and
  // when switched on again.
  Make("AnalyticsLogEnable: {}");
  Object& panel = Make("AnalyticsLogEnable: {log: shop}");
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_THAT(Received("firebase"), ElementsAre(R"("event":"shop"})", R"("event":"shop"})"));
}

TEST_F(AnalyticsTest, FlurryStartsOnceAndItsKeyIsNotWritten) {
  device.settings.flurryKey = "KEY123";
  Make("FlurryInit: {logLevel: ERROR}");
  Make("FlurryInit: {}");
  // Three records in all: the second FlurryInit adds none.
  EXPECT_THAT(Received("flurry"), ElementsAre(testing::AllOf(HasSubstr("start"), Not(HasSubstr("KEY123"))),
                                              HasSubstr(R"("level":"6")"), HasSubstr("Flurry.RegisteredUser")));
}

TEST_F(AnalyticsTest, EachLaterCalendarDayCountsOnce) {
  const auto setClock = [&](DateTime time) { device.AdvanceClock(time - DateTime::Now()); };
  const DateTime first(2025, 3, 3, 23, 58);
  setClock(first);
  auto& counter = Make("SessionTimeInfo: {}").Get<SessionTimeInfo>();
  // From 23:58, one minute stays on the first day, while three pass midnight and count as the
  // second. Four days on is only the third, since days without a visit do not count. Setting the
  // clock back, and then forward to a day already counted, adds nothing.
  const std::pair<DateTime, int> visits[] = {
      {first.AddMinutes(1), 1}, {first.AddMinutes(3), 2}, {first.AddDays(4), 3}, {first, 3}, {first.AddDays(4), 3}};
  for (const auto& [time, days] : visits) {
    setClock(time);
    counter.OnFocus(true);
    EXPECT_EQ(SessionTimeInfo::DaysPlayed(), days) << time.ToIso();
  }
  EXPECT_EQ(SessionTimeInfo::FirstLaunchDate(), first);
  EXPECT_THAT(Received("firebase"),
              ElementsAre(HasSubstr(R"("Day":"1")"), HasSubstr(R"("Day":"2")"), HasSubstr(R"("Day":"3")")));

  // A stored time that cannot be read gives way to the present one.
  Prefs::SetString("SessionLastLaunchTicks", "garbage");
  counter.OnFocus(true);
  EXPECT_EQ(SessionTimeInfo::LastLaunchDate(), DateTime::Now());
}

}  // namespace
}  // namespace ember
