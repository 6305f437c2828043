/*
 * Spreads a date over six integer preferences and puts it together again, with `Key` giving both
 * directions the same names. Seconds are the finest part kept, and no time zone is stored.
 */
#include "menu/split_date.h"

#include "platform/prefs.h"

namespace ember {

std::string SplitDate::Key(std::string_view field) const { return std::string(prefix).append(field).append(suffix); }

// The year stands for the whole group, so the other five keys are not tested.
bool SplitDate::Exists() const { return Prefs::HasKey(Key("_year")); }

std::optional<DateTime> SplitDate::Read() const {
  const auto read = [this](std::string_view field) { return Prefs::GetInt(Key(field)); };
  // `TryMake` gets the numbers as stored, and its empty result is passed on for numbers that form
  // no date.
  return DateTime::TryMake(read("_year"), read("_month"), read("_day"), read("_hour"), read("_min"), read("_sec"));
}

void SplitDate::Write(DateTime date) const {
  Prefs::SetInt(Key("_year"), date.Year());
  Prefs::SetInt(Key("_month"), date.Month());
  Prefs::SetInt(Key("_day"), date.Day());
  Prefs::SetInt(Key("_hour"), date.Hour());
  Prefs::SetInt(Key("_min"), date.Minute());
  Prefs::SetInt(Key("_sec"), date.Second());
  // One save after all six fields.
  Prefs::Save();
}

}  // namespace ember
