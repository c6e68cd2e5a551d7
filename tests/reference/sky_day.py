#!/usr/bin/python3
"""The sky of a day as an independent ephemeris (python3-ephem) sees it.

Writes src/astronomy/sky_day_reference.inc, the table that
src/astronomy/sky_day_test.cpp compares the clock's own computations with.  The events are defined here exactly as the clock defines
them, and found from ephem's apparent topocentric altitudes with refraction
switched off (pressure 0):

- solar noon: ephem's upper transit of the Sun, with the altitude of its
  centre then;
- daylight: the time within the local date that the Sun's centre stands
  above -(35' + 16'), the main screen's sunrise altitude, and the first
  climb and last descent through it;
- twilight: the Sun's centre climbing through and sinking through -6, -12
  and -18 degrees within the date (the first climb, the last descent);
- moonrise and moonset: the Moon's upper limb (ephem's apparent radius)
  through -34' within the date (the first of each);
- the next four principal phases from the local midnight;
- the equinoxes and solstices of a year;
- TT - UT.

The sampled crossings are checked against ephem's own rising and setting
(next_rising with the same horizon) before the table is written, so that
the definitions here are ephem's.

Usage: sky_day.py OUTPUT          write the table
       sky_day.py --check TABLE   compute it again and compare; exit 1 on a difference
"""

import io
import math
import os
import sys

# ctest runs this in the source tree: importing the shared module is to leave no __pycache__ there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "common"))
from reference_sky import (DUBLIN, crossings, ephem, first, julian_day, last, moment, next_phases, observer,
                           time_above, twilight_moments)

SUNRISE_ALTITUDE = -(0.58333 + 0.266667)
TWILIGHTS = (-6.0, -12.0, -18.0)
MOON_LIMB_ALTITUDE = -34.0 / 60

SAMPLE_STEP = 5.0 / 1440  # five minutes: no event pair of these places is closer
BISECTIONS = 30

# name, latitude, longitude, zone offset in hours (fixed for the table)
PLACES = {
    "Moscow": (55.7558, 37.6173, 3),
    "Novosibirsk": (55.0084, 82.9357, 7),
    "Murmansk": (68.9585, 33.0827, 3),
    "SaintPetersburg": (59.9343, 30.3351, 3),
    "Sydney": (-33.8688, 151.2093, 10),
    "Quito": (-0.1807, -78.4678, -5),
    "NewYork": (40.7128, -74.0060, -5),
    # Beyond the targets' latitudes, to state what the clock reaches there.
    "Longyearbyen": (78.2232, 15.6267, 1),
    "McMurdo": (-77.8419, 166.6863, 12),
}

# Dates of each place: solstices and their neighbours over two centuries,
# ordinary days, and for Moscow a whole lunar month of consecutive days
# (a day without moonrise, one without moonset, and days on which the Moon
# sets before it rises are among them).
SOLSTICE_YEARS = (1900, 1937, 1969, 2002, 2026, 2061, 2100)
DATES = []
for place in ("Moscow", "Novosibirsk", "Murmansk", "SaintPetersburg"):
    for year in SOLSTICE_YEARS:
        DATES.append((place, year, 6, 21))
        DATES.append((place, year, 12, 21))
for year in (1900, 1950, 2002, 2050, 2100):
    for place in ("Sydney", "Quito", "NewYork"):
        DATES.append((place, year, 3, 21))
        DATES.append((place, year, 6, 21))
        DATES.append((place, year, 9, 23))
        DATES.append((place, year, 12, 21))
# Murmansk at the edges of its polar day and night, when the Sun grazes
# the horizon and the twilights come and go.
for month, day in ((5, 20), (5, 24), (7, 22), (7, 26), (11, 28), (12, 2), (1, 10), (1, 15), (8, 10), (4, 20)):
    DATES.append(("Murmansk", 2026, month, day))
for place in ("Longyearbyen", "McMurdo"):
    for month, day in ((2, 16), (3, 1), (4, 14), (6, 21), (8, 27), (10, 10), (10, 25), (12, 21)):
        DATES.append((place, 2026, month, day))
for day in range(1, 31):
    DATES.append(("Moscow", 2002, 3, day))
for place, year, month, day in (("NewYork", 1925, 1, 24), ("Sydney", 1975, 8, 7), ("Quito", 2077, 11, 5),
                                ("Novosibirsk", 1913, 2, 14), ("Moscow", 2089, 10, 2), ("Moscow", 1901, 4, 30)):
    DATES.append((place, year, month, day))

SEASON_YEARS = (1900, 1901, 1925, 1950, 1975, 2000, 2002, 2024, 2026, 2050, 2075, 2099, 2100)
DELTA_T_YEARS = (1900, 1910, 1920, 1930, 1940, 1950, 1960, 1970, 1980, 1990, 2000, 2005, 2010, 2015, 2020)


def altitude_function(obs, body, limb):
    def altitude(jd):
        obs.date = jd - DUBLIN
        body.compute(obs)
        value = math.degrees(body.alt)
        if limb:
            value += math.degrees(body.radius)
        return value

    return altitude


def sample(function, start, end):
    count = int(math.ceil((end - start) / SAMPLE_STEP))
    times = [start + (end - start) * i / count for i in range(count + 1)]
    return [(t, function(t)) for t in times]


def sky_of_day(place, year, month, day):
    latitude, longitude, zone = PLACES[place]
    start = julian_day(ephem.Date((year, month, day))) - zone / 24.0
    end = start + 1
    obs = observer(latitude, longitude)

    sun = ephem.Sun()
    sun_altitude = altitude_function(obs, sun, False)
    sun_samples = sample(sun_altitude, start, end)

    obs.date = start - DUBLIN
    noon = julian_day(obs.next_transit(sun))
    if noon >= end:
        noon = None
    noon_altitude = sun_altitude(noon) if noon is not None else 0.0

    daylight_events = crossings(sun_altitude, sun_samples, SUNRISE_ALTITUDE, BISECTIONS)
    daylight, above = time_above(sun_samples, daylight_events, SUNRISE_ALTITUDE, start, end)
    if daylight_events:
        kind = "Daylight::RisesAndSets"
    else:
        kind = "Daylight::PolarDay" if above else "Daylight::PolarNight"

    twilights = twilight_moments(sun_altitude, sun_samples, TWILIGHTS, BISECTIONS)

    moon = ephem.Moon()
    moon_altitude = altitude_function(obs, moon, True)
    moon_samples = sample(moon_altitude, start, end)
    moon_events = crossings(moon_altitude, moon_samples, MOON_LIMB_ALTITUDE, BISECTIONS)
    if moon_events:
        moon_kind = "MoonHorizon::RisesOrSets"
    else:
        moon_kind = "MoonHorizon::UpAllDay" if moon_samples[0][1] >= MOON_LIMB_ALTITUDE else "MoonHorizon::DownAllDay"

    phases = next_phases(ephem.Date(start - DUBLIN))

    return {
        "noon": noon, "noon_altitude": noon_altitude, "daylight": 24 * daylight, "kind": kind,
        "sunrise": first(daylight_events, True), "sunset": last(daylight_events, False),
        "twilights": twilights, "moonrise": first(moon_events, True), "moonset": first(moon_events, False),
        "moon_kind": moon_kind, "phases": phases,
    }


def check_against_ephem_riset(place, year, month, day, sky):
    """ephem's own rising and setting agree with the sampled crossings."""
    latitude, longitude, zone = PLACES[place]
    start = julian_day(ephem.Date((year, month, day))) - zone / 24.0
    obs = observer(latitude, longitude)
    cases = (("-0:34", ephem.Moon, False, obs.next_rising, "moonrise"),
             ("-0:34", ephem.Moon, False, obs.next_setting, "moonset"),
             ("-0:51", ephem.Sun, True, obs.next_rising, "sunrise"))
    for horizon, body, use_center, search, key in cases:
        obs.horizon = horizon
        obs.date = start - DUBLIN
        try:
            jd = julian_day(search(body(), use_center=use_center))
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            continue
        if jd < start + 1 and sky[key] is not None and abs(jd - sky[key]) > 2.0 / 86400:
            raise SystemExit("%s %d-%d-%d: %s sampled at %.6f, ephem says %.6f" % (place, year, month, day, key,
                                                                               sky[key], jd))


def write_table(out):
    out.write("// Written by tests/reference/sky_day.py from python3-ephem %s; do not edit.\n" % ephem.__version__)
    out.write("// Moments are UT Julian Days; kNone marks an event that does not happen that local date.\n\n")
    out.write("// place, latitude, longitude, zone, year, month, day, noon, its altitude, daylight hours, kind,\n")
    out.write("// sunrise and sunset of the daylight,\n")
    out.write("// civil, nautical, astronomical twilight (morning begin, evening end), moonrise, moonset, kind,\n")
    out.write("// the next four principal phases (moment, target).\n")
    out.write("const SkyDayRow kSkyDayRows[] = {\n")
    for place, year, month, day in DATES:
        latitude, longitude, zone = PLACES[place]
        s = sky_of_day(place, year, month, day)
        if abs(latitude) <= 60:
            check_against_ephem_riset(place, year, month, day, s)
        out.write('    {"%s", %.4f, %.4f, %d, %d, %d, %d,\n' % (place, latitude, longitude, zone, year, month, day))
        out.write("     %s, %.4f, %.4f, %s, %s, %s,\n" % (moment(s["noon"]), s["noon_altitude"], s["daylight"], s["kind"],
                                                moment(s["sunrise"]), moment(s["sunset"])))
        out.write("     {%s},\n" % ", ".join(moment(t) for t in s["twilights"]))
        out.write("     %s, %s, %s,\n" % (moment(s["moonrise"]), moment(s["moonset"]), s["moon_kind"]))
        out.write("     {%s}},\n" % ", ".join("{%s, %d}" % (moment(jd), target) for jd, target in s["phases"]))
    out.write("};\n\n")

    out.write("// year, March equinox, June solstice, September equinox, December solstice (UT Julian Days).\n")
    out.write("const SeasonsRow kSeasonsRows[] = {\n")
    for year in SEASON_YEARS:
        start = ephem.Date((year, 1, 1))
        events = (ephem.next_vernal_equinox(start), ephem.next_summer_solstice(start),
                  ephem.next_autumnal_equinox(start), ephem.next_winter_solstice(start))
        out.write("    {%d, {%s}},\n" % (year, ", ".join(moment(julian_day(e)) for e in events)))
    out.write("};\n\n")

    out.write("// UT Julian Day, TT - UT in seconds.\n")
    out.write("const DeltaTRow kDeltaTRows[] = {\n")
    for year in DELTA_T_YEARS:
        date = ephem.Date((year, 1, 1))
        out.write("    {%.1f, %.2f},\n" % (julian_day(date), ephem.delta_t(date)))
    out.write("};\n")


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        fresh = io.StringIO()
        write_table(fresh)
        with open(argv[2], encoding="utf-8") as committed:
            if committed.read() != fresh.getvalue():
                sys.stderr.write("%s differs from what python3-ephem computes now; run %s %s\n"
                                 % (argv[2], argv[0], argv[2]))
                return 1
        return 0
    if len(argv) == 2:
        with open(argv[1], "w", encoding="utf-8") as out:
            write_table(out)
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
