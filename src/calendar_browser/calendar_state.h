// The perpetual calendar's selected date, kept for the whole run.
//
// The calendar keys, the holidays screen and the day jump all move it; the
// selection is today's date from the first daily recomputation on.
#pragma once

#include "calendar_math/julian_day.h"

namespace astroclock {

// The range of the selection, which the calendar keys, the holidays screen's
// page keys and the day jump all keep to, so that every date they reach is
// shown correctly: JDs of 00:00 of 1 January 4713 BC and 22 September 32768.
inline constexpr double kEarliestSelectableJd = -0.5;
inline constexpr double kLatestSelectableJd = 13689590.5;
inline constexpr double kEarliestSelectableYear = -4712;
inline constexpr double kLatestSelectableYear = 32768;

// What the calendar area holds: before October 1582 the Julian month alone,
// after it the civil and the Julian month side by side.
enum class CalendarLayout { JulianOnly, CivilAndJulian };

struct CalendarState {
  // The selected date in the civil calendar (astronomical years), always
  // normalised.  The day is whole, except after a day jump by a fractional
  // count: the fraction then stays through every key but Home.
  CalendarDate Selected;
  double SelectedJd = 0;  // of the selected date's 00:00 when the day is whole; never below -0.5
  // The same day in the Julian calendar (old style).
  CalendarDate OldStyle;
  // The layout on the screen.  Before anything is drawn the area is blank,
  // which a single grid needs no wiping of either.
  CalendarLayout Layout = CalendarLayout::JulianOnly;
  // False until the selection has been set to today for the first time.
  bool HasSelection = false;
};

}  // namespace astroclock
