#include "shell/new_moon_reuse.h"

#include <cmath>

namespace astroclock {
namespace {

// Within an hour the elongation moves about half a degree; a fraction of
// 0.01 is an elongation of more than 11 degrees from the new moon.
constexpr double kLongestKeptDays = 1.0 / 24;
constexpr double kSmallestFraction = 0.01;
// Ten times the search's last step: two searches for one new moon land
// within one step of it.
constexpr double kAgeTurnMarginDays = 0.00001;

}  // namespace

bool KeptNewMoonServes(const std::optional<KeptNewMoon>& kept, double jd_ut, double fraction) {
  if (!kept.has_value()) return false;
  const double since_search = jd_ut - kept->SearchedFromJd;
  if (!(since_search >= 0 && since_search <= kLongestKeptDays)) return false;
  if (!(fraction >= kSmallestFraction)) return false;
  const double age = jd_ut - kept->NewMoonJd;
  const double into_day = age - std::floor(age);
  return into_day > kAgeTurnMarginDays && into_day < 1 - kAgeTurnMarginDays;
}

}  // namespace astroclock
