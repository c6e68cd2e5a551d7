#include "astronomy/local_day.h"

#include <algorithm>
#include <cmath>

namespace astroclock {
namespace {

// The moment the clock jumps over `local_jd`, between `before`, at which
// it shows an earlier time, and `after`, at which it shows a later one:
// the first moment that shows `local_jd` or later.
double JumpOver(double local_jd, double before, double after, const ZoneOffset& offset) {
  const auto shows_it = [&](double ut) { return ut + offset(ut) / 24 >= local_jd; };
  if (shows_it(before) || !shows_it(after)) return after;
  for (;;) {
    const double middle = before + (after - before) / 2;
    if (middle <= before || middle >= after) return after;
    (shows_it(middle) ? after : before) = middle;
  }
}

}  // namespace

// Three rounds settle an offset that changes near the moment.  When the
// clock skips over `local_jd` the rounds go back and forth between the two
// sides of the jump, a whole day apart where a clock skipped a date, and
// the answer is the jump itself.
double UtOfLocal(double local_jd, const ZoneOffset& offset) {
  double lead = offset(local_jd);
  double ut = local_jd - lead / 24;
  double last_ut = ut;
  double last_lead = lead;
  for (int round = 0; round < 3; ++round) {
    last_ut = ut;
    last_lead = lead;
    lead = offset(ut);
    ut = local_jd - lead / 24;
  }
  // The same lead twice running: the clock shows local_jd at ut.
  if (lead == last_lead || offset(ut) == lead) return ut;
  return JumpOver(local_jd, std::min(ut, last_ut), std::max(ut, last_ut), offset);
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
