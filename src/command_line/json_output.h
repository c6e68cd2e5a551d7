// The one-shot outputs for scripts: JSON objects with English keys that
// stay, one per output, each with the program's version and the place and
// zone its figures are for (packaging/astroclock.schema.json describes them).
//
// Every figure comes from the computations the screens draw from, at the
// precision the program computes them: a local time is the moment the
// screen shows cut to the minute, here to the second ("2026-12-26T08:59:12+03:00"),
// with the same truncation, so that dropping the seconds gives the
// screen's text.  Dates are those of the clock's calendar (the Julian one
// up to 4 October 1582, as "calendar" says), years astronomical (0 is 1 BC)
// with a sign and at least four digits before 0 or beyond 9999.  An event
// that does not happen is null, and a key beside it says why.
#pragma once

#include <string>

#include "calendar_math/julian_day.h"
#include "services/time_zone.h"
#include "sky_screen/sky_screen.h"

namespace astroclock {

struct ReadOnlyConfiguration;
struct PrintedScreen;

// The local time of a Julian Day the local clock shows, at `offset_seconds`
// ahead of UT, to the whole second as the screens' clock texts cut it:
// LocalTimeText(2452355.0, 10800) == "2002-03-21T12:00:00+03:00".
std::string LocalTimeText(double local_jd, long long offset_seconds);

// The same moment in UT: UtTimeText(2452355.0, 10800) == "2002-03-21T09:00:00Z".
std::string UtTimeText(double local_jd, long long offset_seconds);

// The sky of the local date at the place, as the sky screen shows it:
// one JSON object, a line of its own.  `zone`: the database's zone the clock
// follows, or null (the file's timezone and dst).
std::string SkyJson(const CalendarDate& date, const SkyPlace& place, const TimeZone* zone);

// The same for the configured place (--sky --json).
std::string SkyJsonOf(const ReadOnlyConfiguration& configuration, const CalendarDate& date,
                      ZoneDatabase& zones);

// The table of `days` days from `from` (--sky=FROM --days=N --json): a JSON
// array of what SkyJson gives for each date, one date a line, so that the
// array's element i is the single --sky --json of the i-th day:
//   [{"program":...,"sky":{"date":"2024-01-01",...}},
//   {"program":...,"sky":{"date":"2024-01-02",...}}]
// REQUIRES: 1 <= days, and the last day within the calendar's range.
std::string SkyTableJson(const CalendarDate& from, int days, const SkyPlace& place, const TimeZone* zone);

std::string SkyTableJsonOf(const ReadOnlyConfiguration& configuration, const CalendarDate& from, int days,
                           ZoneDatabase& zones);

// A mistake of the command line (the Russian line's `problem`, UTF-8) for
// a script: {"program": ..., "version": ..., "error": problem, "exit_status": 2}.
std::string ErrorJson(const std::string& problem, int exit_status);

// Every figure of the main screen at the first pass after start, as
// --print draws it (`printed`), for the configured place.
std::string MainScreenJson(const ReadOnlyConfiguration& configuration, const PrintedScreen& printed,
                           ZoneDatabase& zones);

// The holidays of `year` as the holidays screen lists them: each feast's
// civil date and its date of the Julian calendar, and the Western Easter
// from 1583 on.  The feasts keep no place: the object names none.
// REQUIRES: HolidaysYearProblem(year) is empty.
std::string HolidaysJson(int year);

}  // namespace astroclock
