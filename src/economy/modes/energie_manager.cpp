/*
 * Keeps an energy counter in the preferences and adds a point for every ten minutes of game time
 * since a stored date, up to `maxEnergie`. Start-up retries until the clock is known, loads the
 * date and the counter, and then claims `Instance`. Frame updates launch a short check that turns
 * the elapsed minutes into points. Spending, refilling and regeneration all go through `Store`,
 * which saves the counter and redraws it.
 */
#include "economy/modes/energie_manager.h"

#include <algorithm>

#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "menu/setup.h"
#include "menu/split_date.h"

namespace ember {
namespace {

constexpr const char* kEnergyKey = "actualEnergie";
constexpr SplitDate kRegenerationStart{"startEnergieDate"};
constexpr int kMinutesForAPoint = 10;
constexpr int kFirstRealYear = 2000;
constexpr float kClockRetrySeconds = 0.2F;
constexpr float kCheckSeconds = 0.1F;

// Both times must lie in 2000 or later, since a time that was never set would make the elapsed
// minutes meaningless.
bool IsClockKnown() {
  const Ref<setup> menu = setup::instance;
  return menu && menu->startServerTime.Year() >= kFirstRealYear && menu->gameTime.Year() >= kFirstRealYear;
}

}  // namespace

REGISTER_COMPONENT(energieManager);

void energieManager::Describe(Schema<energieManager>& schema) {
  using Self = energieManager;
  schema.Field("maxEnergie", &Self::maxEnergie, Positive)
      .Required("refillScreen", &Self::refillScreen)
      .Field("maxLevelButton", &Self::maxLevelButton)
      .Field("energieTimerUI", &Self::energieTimerUI)
      .Field("energie_Print", &Self::energie_Print)
      .Field("energieTimer_Print", &Self::energieTimer_Print)
      .Action("decEnergie", &Self::decEnergie)
      .Action("IncEnergie", &Self::IncEnergie)
      .Action("addActualEnergie", &Self::addActualEnergie)
      .Action("refreshEnergieUI", &Self::refreshEnergieUI);
}

void energieManager::OnStart() {
  if (!IsClockKnown()) return CallLater("Start", kClockRetrySeconds, [this] { OnStart(); });
  energieInitialize();
  // Comes last, so that whoever finds the instance also finds the loaded counter.
  Instance.Claim(*this);
}

void energieManager::OnFrame() {
  if (isFinish && IsClockKnown()) Run(checkEnergie());
}

void energieManager::energieInitialize() {
  // With no date stored yet, the counter starts full.
  if (!kRegenerationStart.Exists()) Prefs::SetInt(kEnergyKey, maxEnergie);
  // A damaged date would stop the regeneration for good.
  if (!kRegenerationStart.Read()) saveEnergieActualTime();
  lastSavedEnergieDate = getEnergieActualTime();
  actualEnergie = std::max(Prefs::GetInt(kEnergyKey), 0);
  refreshEnergieUI();
}

void energieManager::saveEnergieActualTime() {
  lastSavedEnergieDate = setup::instance->gameTime;
  kRegenerationStart.Write(lastSavedEnergieDate);
  EMBER_LOG_DEBUG("<color=green>saved EnergieActual Date: </color>{}", lastSavedEnergieDate.ToIso());
}

DateTime energieManager::getEnergieActualTime() const {
  const DateTime date = kRegenerationStart.Read().value_or(DateTime{});
  EMBER_LOG_DEBUG("<color=green>Energie Actual Date: </color>{}", date.ToIso());
  return date;
}

double energieManager::ellapsedEnergieTime(DateTime lastDate) {
  const TimeSpan span = setup::instance->gameTime - lastDate;
  // Adding the ten again keeps the remainder within 0 to 9 for a negative span. After 23 minutes
  // 15 seconds it is 3, and `partTime` becomes 7 minutes less 15 seconds, shown as 06:45.
  const int intoPoint = (span.Minutes() % kMinutesForAPoint + kMinutesForAPoint) % kMinutesForAPoint;
  partTime = TimeSpan(0, kMinutesForAPoint - intoPoint, -span.Seconds());
  return span.TotalMinutes();
}

Routine energieManager::checkEnergie() {
  isFinish = false;
  co_await Seconds(kCheckSeconds);
  // Raised before the early exits below, because a lowered flag keeps `OnFrame` from launching the
  // next check.
  isFinish = true;
  if (!IsClockKnown() || lastSavedEnergieDate.Year() <= kFirstRealYear) co_return;

  for (const Ref<Text>& timer : energieTimer_Print) {
    timer->text = fmt::format("{:02}:{:02}", partTime.Minutes(), partTime.Seconds());
  }
  const auto minutes = static_cast<int64_t>(ellapsedEnergieTime(lastSavedEnergieDate));
  const int64_t points = minutes / kMinutesForAPoint;
  if (points <= 0) co_return;
  // Clamped in 64 bits before the cast, so a long absence can't overflow: 15 points and 100 hours,
  // worth 600 more, give 20 at the default maximum.
  Store(static_cast<int>(std::clamp<int64_t>(actualEnergie + points, 0, maxEnergie)));
  EMBER_LOG_DEBUG("<color=red>actualEnergie: </color>{} {} Sum: {}", actualEnergie, points, minutes);
  saveEnergieActualTime();
}

void energieManager::Store(int energy) {
  actualEnergie = energy;
  Prefs::SetInt(kEnergyKey, energy);
  Prefs::Save();
  refreshEnergieUI();
}

void energieManager::refreshEnergieUI() {
  for (const Ref<Object>& sign : maxLevelButton) SetActive(sign, IsFull());
  for (const Ref<Object>& timer : energieTimerUI) SetActive(timer, !IsFull());
  for (const Ref<Text>& counter : energie_Print) counter->text = std::to_string(actualEnergie);
}

void energieManager::decEnergie(int val) {
  // A full counter isn't waiting for a point, so the wait starts now. With a date 9 minutes old,
  // the point spent would be back after 1 minute. Below full, the running wait is kept.
  if (IsFull()) saveEnergieActualTime();
  Store(std::max(actualEnergie - val, 0));
  EMBER_LOG_DEBUG("<color=red> Actual energie (dec): </color>{} -{}", actualEnergie, val);
}

void energieManager::IncEnergie(int val) {
  if (!IsFull()) Store(actualEnergie + val);
}

void energieManager::addActualEnergie() {
  FXSound::buttonClick01();
  refillScreen->SetActive(true);
}

}  // namespace ember
