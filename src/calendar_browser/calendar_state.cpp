#include "calendar_browser/calendar_state.h"

#include <algorithm>
#include <cmath>

#include "calendar_math/numeric.h"
#include "services/keyboard.h"

namespace astroclock {
namespace {

double DaysOfKey(const std::string& key) {
  if (key == keys::kUp) return -1;
  if (key == keys::kDown) return 1;
  if (key == keys::kLeft) return -7;
  if (key == keys::kRight) return 7;
  return 0;
}

double YearAfterPageKey(double year, const std::string& key) {
  if (key == keys::kPageDown) return year - 1;
  if (key == keys::kPageUp) return year + 1;
  if (key == keys::kCtrlPageDown) return year - 10;
  if (key == keys::kCtrlPageUp) return year + 10;
  return year;
}

}  // namespace

void CalendarState::SelectTodayOnce(const CalendarDate& today) {
  if (HasSelection) return;
  Selected = today;
  SelectedJd = DateToJulianDay(today);
  HasSelection = true;
}

void CalendarState::SelectJulianDay(double jd) {
  SelectedJd = std::clamp(jd, kEarliestSelectableJd, kLatestSelectableJd);
  Selected = JulianDayToDate(SelectedJd);
}

void CalendarState::MoveByDays(double days) { SelectJulianDay(DateToJulianDay(Selected) + days); }

void CalendarState::ApplyKey(const std::string& key, const CalendarDate& today) {
  // Every key runs the date through its Julian Day, so that a day the
  // holidays screen left in a year that lacks it becomes the day it stands
  // for before the year moves on.
  MoveByDays(DaysOfKey(key));
  // Day and month stay while the year moves: every day of 4713 BC is in
  // range, and past the latest date the selection stops on it.
  if (key == keys::kHome) Selected = today;
  Selected.Year = std::max(YearAfterPageKey(Selected.Year, key), kEarliestSelectableYear);
  SelectJulianDay(DateToJulianDay(Selected));
  OldStyle = JulianDayToJulianDate(SelectedJd);
}

void CalendarState::JumpByDays(double days) {
  const double jd = DateToJulianDay(Selected);
  double n = days;
  if (-n >= jd) n = -Int(jd + 1);
  // From a day that carries a fraction the step above can land before the
  // earliest date; the selection stops there.
  SelectJulianDay(jd + n);
}

void CalendarState::StepYear(const std::string& key, const CalendarDate& today, double earliest_year) {
  if (key == keys::kHome) Selected = today;
  Selected.Year = std::clamp(YearAfterPageKey(Selected.Year, key), earliest_year, kLatestSelectableYear);
}

CalendarDate CalendarState::DayOfSelectedMoment() const {
  const CalendarDate moment = JulianDayToDate(DateToJulianDay(Selected) + 0.5);
  return {std::floor(moment.Day), moment.Month, moment.Year};
}

}  // namespace astroclock
