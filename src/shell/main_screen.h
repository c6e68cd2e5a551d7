// The main screen: the clock face that every pass rewrites in place.
//
// The upper left holds the local time in big block digits with the local
// date above and the Moscow and Universal times below; the right half holds
// the sky panel (altitude and azimuth of the Sun, sunrise and sunset, the
// Moon's phase, the Sun's coordinates or the sundial time, sidereal time);
// row 1 is the place and row 25 the keys.  Each item is written with the
// blanks that wipe what the previous pass left, so the screen is never
// cleared between passes.  Each function is one drawing step of the pass and
// sets the colour it draws in.
#pragma once

#include <string>
#include <string_view>

#include "astronomy/phase_search.h"
#include "astronomy/sunrise.h"
#include "shell/pass_times.h"
#include "shell/sky_now.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// The keys of the main screen, on row 25 from column 17.
std::string_view KeyLineText();

// The column at which a status line of `length` characters is centred on
// row 1: 41 - length / 2, halves to the even column (80 gives 1, 79 gives 2).
int StatusLineColumn(std::size_t length);

// Row 1 (the place) and row 25 (the keys, or a notice in their place from
// column 17 to the end of the row), in dark grey; a notice in light red.
// A window of 24 rows leaves the keys out, and the JD line (row 24) while a
// notice stands: the spare row is 25, or 24 with a notice.
void DrawStatusAndKeyLines(TextScreen& screen, const std::string& status_line, const std::string& notice);

// Blanks what a notice left on row 25.
void WipeKeyLineNotice(TextScreen& screen);

// One glyph of the big-digit font (0..9 the digits, 10 blank, 11 the colon):
// five rows of four characters from (top, left), in the current colour.
void DrawGlyph(TextScreen& screen, int top, int left, int glyph);

// The big clock with its blinking colon (shown in even seconds), the two
// seconds digits beside it and the local date above it, in light green.
void DrawBigClock(TextScreen& screen, const PassTimes& time);

// The Moscow and Universal time lines and the blank row 13, in white.
void DrawTimeLines(TextScreen& screen, const PassTimes& time);

// The local sidereal time, in cyan.
void DrawSiderealLine(TextScreen& screen, double local_sidereal_time);

// The Moon's illuminated percentage and its age in days at `jd_ut`, in white.
void DrawMoonPhaseLine(TextScreen& screen, const MoonNow& moon, double jd_ut);

// Near the equinoxes and solstices the Sun's declination changes least and
// its coordinates are shown instead of the sundial time.
bool SunCoordinatesShown(const SkyNow& sky);
// The sundial time is shown by day (between today's sunrise and sunset),
// away from the equinoxes and solstices.  A clock far from its place's mean
// time may have the sunset before the sunrise: the day then runs from the
// sunrise over midnight to the sunset.
bool SundialTimeShown(const SkyNow& sky, double local_time_of_day, const SunriseResult& today);

// Rows 9 and 10: the Sun's longitude and declination, or the sundial time by
// day and the equation of time by night.
void DrawSunLines(TextScreen& screen, const SkyNow& sky, bool sundial_shown);

// Rows 3 and 4 from column 40, in white: today's sunrise and sunset in hours
// and minutes («нет» for one that does not happen), and the polar note.
void DrawSunriseSunset(TextScreen& screen, const SunriseResult& sun);

// Row 8 from column 40 to the edge, in white: the nearest principal phase of
// the Moon with its local date and time, the local clock `offset_hours`
// ahead of UT at the phase's moment (quarter_line.h).
void DrawQuarterLine(TextScreen& screen, const NearestPhase& quarter, double offset_hours);

// Row 5: the Sun's altitude corrected for refraction (ShownSunAltitude) and
// its azimuth counted from the north, in light grey.
void DrawAltitudeAzimuth(TextScreen& screen, const SkyNow& sky);

}  // namespace astroclock
