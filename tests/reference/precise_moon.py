#!/usr/bin/python3
"""The Moon's phases as an independent ephemeris (python3-ephem) sees them.

Writes src/astronomy/precise_moon_reference.inc, the table that
src/astronomy/precise_moon_phase_test.cpp and apparent_moon_test.cpp
compare the precise setting's Moon with:

- moments: ephem's TT - UT, the apparent geocentric ecliptic longitude and
  latitude of the Moon (ephem's apparent right ascension and declination
  taken to the ecliptic of the date, as ephem's own phase searches do) and
  its distance, the elongation from the Sun taken so too, ephem's illuminated
  fraction (moon_phase), and the fraction of the true phase angle from
  ephem's positions (ephem's moon_phase comes from an approximate phase
  angle, some 0.3 points off at times);
- principal phases: from a spread of moments over 1900..2100 (more in
  2024, and a few in the 1700s and 2400s) the previous new moon and the
  next four phases (ephem.previous_new_moon, next_new_moon,
  next_first_quarter_moon, next_full_moon, next_last_quarter_moon);
- nearest phases: moments between two phases that are nearer in time to
  the one the elongation has not yet reached (or has already left): there
  the phase named by the elongation's quarter is not the nearest in time;
- calendar dates: the elongation and the fractions at 12:00 UT.

Usage: precise_moon.py OUTPUT
"""

import math
import os
import random
import sys

# ctest runs this in the source tree: importing the shared module is to leave no __pycache__ there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "common"))
from reference_sky import DUBLIN, ephem, julian_day, next_phases

KM_PER_AU = 149597870.7


def year_start(year):
    return julian_day(ephem.Date((year, 1, 1)))


def ecliptic_longitude(date, body):
    return math.degrees(ephem._libastro.eq_ecl(date, body.g_ra, body.g_dec)[0])


def sky(jd):
    """The Sun and the Moon at the UT moment jd."""
    date = jd - DUBLIN
    moon, sun = ephem.Moon(), ephem.Sun()
    moon.compute(date)
    sun.compute(date)
    moon_longitude, moon_latitude = ephem._libastro.eq_ecl(date, moon.g_ra, moon.g_dec)
    sun_longitude = ecliptic_longitude(date, sun)
    # The true phase angle: the Sun - Earth - Moon angle in space, then the
    # triangle of the three distances.
    cos_psi = math.cos(moon_latitude) * math.cos(moon_longitude - math.radians(sun_longitude))
    psi = math.acos(max(-1.0, min(1.0, cos_psi)))
    r, d = sun.earth_distance, moon.earth_distance
    phase_angle = math.atan2(r * math.sin(psi), d - r * math.cos(psi))
    return {
        "delta_t": ephem.delta_t(date),
        "moon_longitude": math.degrees(moon_longitude) % 360,
        "moon_latitude": math.degrees(moon_latitude),
        "moon_distance": d * KM_PER_AU,
        "elongation": (math.degrees(moon_longitude) - sun_longitude) % 360,
        "fraction": moon.moon_phase,
        "geometric_fraction": (1 + math.cos(phase_angle)) / 2,
    }


def elongation(jd):
    return sky(jd)["elongation"]


def moment_of_elongation(target, start, end):
    """The moment between start and end at which the elongation passes target."""
    def past(jd):
        return (elongation(jd) - target + 180) % 360 - 180
    lo, hi = start, end
    for _ in range(60):
        mid = (lo + hi) / 2
        if past(mid) < 0:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def moments(rng):
    chosen = []
    for first, last, count in ((1900, 2100, 120), (2024, 2024, 6), (1700, 1800, 12), (2400, 2500, 12)):
        for _ in range(count):
            chosen.append(rng.uniform(year_start(first), year_start(last + 1)))
    return chosen


def phase_starts(rng):
    starts = []
    for first, last, count in ((1900, 2100, 160), (2024, 2024, 6), (1700, 1800, 8), (2400, 2500, 8)):
        span = (year_start(last + 1) - year_start(first)) / count
        for k in range(count):
            starts.append(year_start(first) + span * (k + rng.random()))
    return starts


def nearest_cases(rng):
    """Moments whose nearest phase in time is not the one of their quarter."""
    cases = []
    for first, last, count in ((1900, 2100, 24), (1700, 1800, 3), (2400, 2500, 3)):
        found = 0
        while found < count:
            start = rng.uniform(year_start(first), year_start(last + 1))
            events = next_phases(start - DUBLIN)
            (t1, a), (t2, b) = events[0], events[1]
            halfway_in_time = (t1 + t2) / 2
            halfway_in_angle = moment_of_elongation(a + 45, t1, t2)
            # Between the two halfways the quarter names one phase and
            # time the other; take cases with an hour to spare either side.
            if abs(halfway_in_time - halfway_in_angle) < 2.0 / 24:
                continue
            jd = (halfway_in_time + halfway_in_angle) / 2
            nearest = (t1, a) if jd - t1 < t2 - jd else (t2, b)
            cases.append((jd, elongation(jd), nearest[1], nearest[0]))
            found += 1
    return cases


def calendar_dates(rng):
    dates = []
    for first, last, count in ((1900, 2100, 60), (1700, 1800, 4), (2024, 2024, 4), (2400, 2500, 4)):
        for _ in range(count):
            dates.append(math.floor(rng.uniform(year_start(first), year_start(last + 1)) - 0.5) + 0.5)
    return dates


def write_table(out):
    rng = random.Random(23)
    out.write("// Written by tests/reference/precise_moon.py from python3-ephem %s; do not edit.\n" % ephem.__version__)
    out.write("// Moments are UT Julian Days, angles degrees.\n\n")

    out.write("// moment, ephem's TT - UT (s); the Moon's apparent longitude, latitude, distance (km); the\n")
    out.write("// elongation; ephem's illuminated fraction, the fraction of the true phase angle.\n")
    out.write("const MomentRow kMomentRows[] = {\n")
    for jd in moments(rng):
        s = sky(jd)
        out.write("    {%.6f, %.3f, %.7f, %.7f, %.3f, %.7f, %.6f, %.6f},\n" % (
            jd, s["delta_t"], s["moon_longitude"], s["moon_latitude"], s["moon_distance"], s["elongation"],
            s["fraction"], s["geometric_fraction"]))
    out.write("};\n\n")

    out.write("// moment, the previous new moon, the next four principal phases (moment, target).\n")
    out.write("const PrincipalPhasesRow kPrincipalPhasesRows[] = {\n")
    for jd in phase_starts(rng):
        date = jd - DUBLIN
        last_new_moon = julian_day(ephem.previous_new_moon(date))
        events = next_phases(date)
        out.write("    {%.6f, %.7f, {%s}},\n" % (jd, last_new_moon,
                                                ", ".join("{%.7f, %d}" % event for event in events)))
    out.write("};\n\n")

    out.write("// moment, its elongation, the phase nearest in time (target, moment).\n")
    out.write("const NearestPhaseRow kNearestPhaseRows[] = {\n")
    for jd, e, target, moment in nearest_cases(rng):
        out.write("    {%.6f, %.4f, %d, %.7f},\n" % (jd, e, target, moment))
    out.write("};\n\n")

    out.write("// 0 h UT of the date; at 12:00 UT the elongation, ephem's fraction, the true phase angle's fraction.\n")
    out.write("const CalendarDateRow kCalendarDateRows[] = {\n")
    for jd0 in calendar_dates(rng):
        s = sky(jd0 + 0.5)
        out.write("    {%.1f, %.7f, %.6f, %.6f},\n" % (jd0, s["elongation"], s["fraction"], s["geometric_fraction"]))
    out.write("};\n")


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    with open(sys.argv[1], "w") as out:
        write_table(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
