// The Moon's phase: elongation, illuminated fraction, the four phase classes,
// the searches for the last new moon and the nearest quarter event, and the
// texts the screens show for them.
//
// All derived from the ecliptic longitudes of the Sun (sun.h) and the Moon
// (moon.h) at one moment.  Moments are Julian Days on the UT scale.  Texts
// are CP866.
#pragma once

#include <string>

namespace astroclock {

struct MoonPhase {
  double Elongation = 0;           // Moon's longitude minus the Sun's, degrees, 0 up to 360
  double IlluminatedFraction = 0;  // 0 at new moon, 1 at full moon
};

// The phase that two ecliptic longitudes (degrees) of one moment give: the
// elongation brought into 0..360, and the fraction cos² of half the phase
// angle, the elongation folded into 0..180 first.
MoonPhase PhaseFromLongitudes(double moon_longitude, double sun_longitude);

// The phase at the moment jd.
// MoonPhaseAt(2452354.875) ~ {81.25, 0.424}
MoonPhase MoonPhaseAt(double jd);

// Ephemeris time minus Universal Time, in days.
// DeltaT(2415020) == 0.41 / 1440, DeltaT(2452361.5) ~ 2.164 / 1440
double DeltaT(double jd);

// The phase shown for a calendar date: at 12:00 UT of the day whose 0 h is
// jd0, on the ephemeris scale (moment jd0 + 0.5 + DeltaT(jd0)).
// PhaseOfCalendarDate(2452361.5) ~ {176.2, 0.999}  (28 March 2002)
MoonPhase PhaseOfCalendarDate(double jd0);

// The calendar panel's name of the phase class of an elongation, with the
// arrow (code 27) after the name while a full or new moon is ahead and before
// it once passed, and trailing blanks to wipe a longer label.
// CalendarPhaseLabel(176.2) == "(Полнолуние\x1b)    ",
// CalendarPhaseLabel(90) == "(Перв. четверть) "
std::string CalendarPhaseLabel(double elongation);

// The quarter event that a moment's elongation class looks for.
// Classes: first quarter 45 <= E < 135, full moon 135 <= E < 225,
// last quarter 225 <= E < 315, new moon otherwise.
struct PhaseClass {
  double Target = 0;  // the event's elongation: 0, 90, 180 or 270 degrees
  std::string Label;  // the main screen's 16-character name, e.g. "Перв. четверть: "
};
PhaseClass PhaseClassOf(double elongation);

// The most recent new moon before t0, by a backward decimal search down to
// steps of 0.000001 day.  The result lies after the new moon of the theory,
// by at most 0.000001 day.  LastNewMoonSearch(2452354.875) ~ 2452347.5872
double LastNewMoonSearch(double t0);

// Moon's age in whole days, counted from 1 on the day of the new moon.
// MoonAge(2452354.875, 2452347.5872) == 8
double MoonAge(double jd_ut, double last_new_moon_jd);

struct NearestPhase {
  double Target = 0;  // as PhaseClass
  std::string Label;  // as PhaseClass
  double Jd = 0;      // the event's moment, at most 0.000001 day early
};

// The quarter event of t0's class, found by a forward decimal search that
// starts 8 days before t0; it lies within about 4.5 days of t0.
// NearestPhaseSearch(2452354.875) ~ {90, "Перв. четверть: ", 2452355.6047}
NearestPhase NearestPhaseSearch(double t0);

// The main screen's quarter line: the label, the event's local date, one
// blank, its local hours and minutes, four blanks.  The local time is the
// legal one in force at the event: summer time when both the event's standard
// date and its summer-time date are summer-time dates (unless disabled).
// QuarterLineText(2452355.6047, "Перв. четверть: ", 3, true)
//   == "Перв. четверть: 22 мар 2002   5:30    "
std::string QuarterLineText(double nearest_phase_jd, const std::string& label, double time_zone,
                            bool dst_disabled);

}  // namespace astroclock
