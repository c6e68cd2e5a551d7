#include "astronomy/local_day.h"

#include <cmath>

namespace astroclock {
// Three rounds settle an offset that changes near the moment; when the
// clock skips over `local_jd` the answer stays within the jump.
double UtOfLocal(double local_jd, const ZoneOffset& offset) {
  double ut = local_jd - offset(local_jd) / 24;
  for (int round = 0; round < 3; ++round) ut = local_jd - offset(ut) / 24;
  return ut;
}

ZoneOffset FixedOffset(double hours) {
  return [hours](double) { return hours; };
}

LocalDay LocalDayOf(const CalendarDate& date, const ZoneOffset& offset) {
  const double midnight = DateToJulianDay({std::floor(date.Day), date.Month, date.Year});
  return {UtOfLocal(midnight, offset), UtOfLocal(midnight + 1, offset)};
}

ZonedMoment ToLocal(double jd_ut, const ZoneOffset& offset) { return {jd_ut, jd_ut + offset(jd_ut) / 24}; }

}  // namespace astroclock
