#!/usr/bin/python3
"""The apparent Sun and its day as an independent ephemeris (python3-ephem)
sees them.

Writes src/astronomy/apparent_sun_reference.inc, the table that
apparent_sun_test.cpp, refraction_test.cpp and precise_solar_day_test.cpp
compare the precise setting's computations with:

    /usr/bin/python3 tests/reference/apparent_sun.py src/astronomy/apparent_sun_reference.inc

The ctest `reference.apparent_sun` runs this again into a temporary file and
compares it with the committed table, so the table is this script's output.

Of a moment: the Sun's apparent geocentric place on the true equator and
equinox of the date (ephem's g_ra and g_dec, the longitude on the ecliptic
of the date), its distance, the Greenwich apparent sidereal time (ephem's
sidereal time at longitude 0), the equation of time as the clock means it
(the Universal Time less the Greenwich sundial's time, the Sun's hour angle
from noon), and at a place the azimuth (from the north through the east)
and the altitude of the Sun's centre seen from the surface, geometric
(pressure 0) and refracted in ephem's standard air (1010 hPa, 15 degrees C).

Of a local date at a place: sunrise and sunset as the upper limb (ephem's
radius) crossing -34' with no refraction of ephem's own (pressure 0), the
first climb and the last descent within the date, the time the upper limb
spends above that line, whether the date is one of polar day or night (no
crossing at all), solar noon with the centre's altitude, and the three
twilights (the centre through -6, -12 and -18 degrees, first climb and last
descent).  The crossings are found on a grid of five minutes with the
transits added, narrowed by bisection, and checked against ephem's own
next_rising and next_setting (horizon -0:34, the upper limb) where those
fall within the date.

Usage: apparent_sun.py OUTPUT
"""

import math
import os
import sys

# ctest runs this in the source tree: importing the shared module is to leave no __pycache__ there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "common"))
from reference_sky import (DUBLIN, crossings, ephem, first, julian_day, last, moment, observer, time_above,
                           twilight_moments)

LIMB_ALTITUDE = -34.0 / 60
TWILIGHTS = (-6.0, -12.0, -18.0)
SAMPLE_STEP = 5.0 / 1440
BISECTIONS = 32
# A polar day or night, and a day that only just rises or sets, is kept in
# the table only when the Sun's extreme altitude clears the line by this
# (degrees): the two ephemerides' few arcseconds then cannot decide it.
KIND_MARGIN = 0.5 / 60

# name: latitude, longitude, zone offset in hours (fixed for the table)
PLACES = {
    "Equator": (0.0, 0.0, 0),
    "Quito": (-0.1807, -78.4678, -5),
    "Moscow": (55.7558, 37.6173, 3),
    "Sydney": (-33.8688, 151.2093, 10),
    "NewYork": (40.7128, -74.0060, -5),
    "Murmansk": (68.9585, 33.0827, 3),
    "ArcticCircle": (66.5622, 25.7482, 2),
    "AntarcticCircle": (-66.5622, 140.0, 10),
    "Longyearbyen": (78.2232, 15.6267, 1),
    "McMurdo": (-77.8419, 166.6863, 12),
}

YEARS = (1700, 2024, 2400)
SEASON_DAYS = ((3, 20), (6, 21), (9, 22), (12, 21))

# The moments: every three hours of UT through some days, and the moments
# the Sun's centre passes a few altitudes about the horizon there.
MOMENT_DAYS = []
for year in YEARS:
    for place in ("Equator", "Moscow", "Sydney", "ArcticCircle", "AntarcticCircle"):
        for month, day in ((6, 21), (12, 21)):
            MOMENT_DAYS.append((place, year, month, day))
for place, year, month, day in (("Quito", 2024, 3, 20), ("NewYork", 2024, 9, 22), ("Longyearbyen", 2024, 4, 2),
                                ("McMurdo", 2024, 10, 1), ("Murmansk", 1700, 1, 10), ("Moscow", 2400, 3, 20)):
    MOMENT_DAYS.append((place, year, month, day))
HORIZON_ALTITUDES = (10.0, 2.0, 0.3, -0.5, -0.9, -2.0, -5.0)
# Refraction stops below -1 degree: a moment so near that line is left out.
REFRACTION_CUT = -1.0

# The days: the seasons at every place in every year, the days about the
# start and end of the polar day and night found below, and some others.
PLACE_DAYS = []
for year in YEARS:
    for place in PLACES:
        for month, day in SEASON_DAYS:
            PLACE_DAYS.append((place, year, month, day))
for place, year, month, day in (("Moscow", 2024, 1, 15), ("Sydney", 2024, 5, 5), ("NewYork", 2024, 11, 3),
                                ("Quito", 1700, 8, 1), ("Murmansk", 2024, 2, 1), ("Murmansk", 2400, 8, 15)):
    PLACE_DAYS.append((place, year, month, day))
# Places and the years whose every edge of polar day or night the table holds, a day on each side.
POLAR_EDGES = (("Murmansk", 2024), ("Longyearbyen", 1700), ("McMurdo", 2024), ("ArcticCircle", 2400),
               ("AntarcticCircle", 2024))


def local_midnight(place, year, month, day):
    zone = PLACES[place][2]
    return julian_day(ephem.Date((year, month, day))) - zone / 24.0


def wrap(degrees, half_turn=180.0):
    return (degrees + half_turn) % (2 * half_turn) - half_turn


def moment_row(place, jd):
    latitude, longitude, _ = PLACES[place]
    sun = ephem.Sun()
    greenwich = observer(0, 0)
    greenwich.date = jd - DUBLIN
    sun.compute(greenwich)
    ecliptic = ephem.Ecliptic(ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=greenwich.date), epoch=greenwich.date)
    longitude_of_sun = math.degrees(ecliptic.lon) % 360
    ra_hours = math.degrees(sun.g_ra) / 15
    declination = math.degrees(sun.g_dec)
    distance = sun.earth_distance
    sidereal = math.degrees(greenwich.sidereal_time())
    ut_hours = ((jd - 0.5) % 1) * 24
    sundial_hours = sidereal / 15 - ra_hours + 12
    equation_of_time = wrap(ut_hours - sundial_hours, 12)

    obs = observer(latitude, longitude)
    obs.date = jd - DUBLIN
    sun.compute(obs)
    geometric, azimuth = math.degrees(sun.alt), math.degrees(sun.az)
    obs.pressure = 1010
    sun.compute(obs)
    refracted = math.degrees(sun.alt)
    return (longitude_of_sun, ra_hours, declination, distance, equation_of_time, sidereal, azimuth, geometric,
            refracted)


def geometric_altitude(obs, sun, jd, limb):
    obs.date = jd - DUBLIN
    sun.compute(obs)
    return math.degrees(sun.alt) + (math.degrees(sun.radius) if limb else 0)


def moments_of_day(place, year, month, day):
    """Every three hours of UT, and the passes of the horizon altitudes in the morning and evening."""
    latitude, longitude, _ = PLACES[place]
    start = julian_day(ephem.Date((year, month, day)))
    moments = [start + hour / 24.0 for hour in range(0, 24, 3)]
    obs = observer(latitude, longitude)
    sun = ephem.Sun()
    centre = lambda t: geometric_altitude(obs, sun, t, False)
    samples = [(start + i / 96.0, centre(start + i / 96.0)) for i in range(97)]
    for threshold in HORIZON_ALTITUDES:
        moments += [jd for jd, _ in crossings(centre, samples, threshold, BISECTIONS)]
    moments.sort()
    return [m for m in moments if abs(centre(m) - REFRACTION_CUT) > 0.05]


def day_of(place, year, month, day):
    latitude, longitude, _ = PLACES[place]
    start = local_midnight(place, year, month, day)
    end = start + 1
    obs = observer(latitude, longitude)
    sun = ephem.Sun()
    limb = lambda t: geometric_altitude(obs, sun, t, True)
    centre = lambda t: geometric_altitude(obs, sun, t, False)

    count = int(math.ceil(1 / SAMPLE_STEP))
    times = [start + i / count for i in range(count + 1)]

    def passes(search):
        found = []
        t = julian_day(search(sun, start=start - DUBLIN))
        while t < end:
            found.append(t)
            t = julian_day(search(sun, start=t - DUBLIN + 0.5))
        return found

    noons = passes(obs.next_transit)
    times = sorted(times + noons + passes(obs.next_antitransit))
    noon = noons[0] if noons else None

    limb_samples = [(t, limb(t)) for t in times]
    events = crossings(limb, limb_samples, LIMB_ALTITUDE, BISECTIONS)
    daylight, above = time_above(limb_samples, events, LIMB_ALTITUDE, start, end)
    highest = max(a for _, a in limb_samples) - LIMB_ALTITUDE
    lowest = LIMB_ALTITUDE - min(a for _, a in limb_samples)
    if events:
        kind, margin = "Daylight::RisesAndSets", min(highest, lowest)
    elif above:
        kind, margin = "Daylight::PolarDay", -lowest
    else:
        kind, margin = "Daylight::PolarNight", -highest

    centre_samples = [(t, centre(t)) for t in times]
    twilights = twilight_moments(centre, centre_samples, TWILIGHTS, BISECTIONS)

    sunrise, sunset = first(events, True), last(events, False)
    check_against_ephem(place, year, month, day, start, events)
    return {"kind": kind, "margin": margin, "sunrise": sunrise, "sunset": sunset, "daylight": 24 * daylight,
            "noon": noon, "noon_altitude": centre(noon) if noon is not None else 0.0, "twilights": twilights}


def check_against_ephem(place, year, month, day, start, events):
    """ephem's own rising and setting of the upper limb at -0:34 agree with the sampled crossings."""
    latitude, longitude, _ = PLACES[place]
    obs = observer(latitude, longitude)
    obs.horizon = "-0:34"
    for rising, search in ((True, obs.next_rising), (False, obs.next_setting)):
        try:
            jd = julian_day(search(ephem.Sun(), start=start - DUBLIN))
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            continue
        if jd >= start + 1:
            continue
        ours = [t for t, r in events if r == rising]
        if not ours or min(abs(t - jd) for t in ours) > 1.0 / 86400:
            raise SystemExit("%s %d-%d-%d: ephem's %s at %.6f is not among the sampled crossings %s" %
                             (place, year, month, day, "rising" if rising else "setting", jd, events))


def polar_edges(place, year):
    """The days on each side of each change between rising and polar day or night in the year."""
    found = []
    previous = None
    date = ephem.Date((year, 1, 1))
    end = ephem.Date((year + 1, 1, 1))
    while date < end:
        y, m, d = date.triple()
        d = int(d)
        kind = quick_kind(place, y, m, d)
        if previous is not None and kind != previous[1]:
            found += [previous[0], (y, m, d)]
        previous = ((y, m, d), kind)
        date = ephem.Date(date + 1)
    return found


def quick_kind(place, year, month, day):
    """Whether the upper limb crosses -34' within the date, from ephem's transits alone."""
    latitude, longitude, _ = PLACES[place]
    start = local_midnight(place, year, month, day)
    obs = observer(latitude, longitude)
    sun = ephem.Sun()
    points = [start, start + 0.5, start + 1]
    for search in (obs.next_transit, obs.next_antitransit):
        t = julian_day(search(sun, start=start - DUBLIN))
        if t < start + 1:
            points.append(t)
    altitudes = [geometric_altitude(obs, sun, t, True) for t in points]
    if min(altitudes) >= LIMB_ALTITUDE:
        return "day"
    if max(altitudes) < LIMB_ALTITUDE:
        return "night"
    return "rises"


def write_table(out):
    out.write("// Written by tests/reference/apparent_sun.py from python3-ephem %s; do not edit.\n" % ephem.__version__)
    out.write("// Moments are UT Julian Days; kNone marks an event that does not happen that local date.\n\n")
    out.write("// place, latitude, longitude, UT moment; the apparent longitude (degrees), right ascension\n")
    out.write("// (hours), declination (degrees), distance (AU), equation of time (hours), Greenwich apparent\n")
    out.write("// sidereal time (degrees); at the place the azimuth from the north through the east and\n")
    out.write("// the altitude of the centre without and with refraction (degrees).\n")
    out.write("const SunMomentRow kSunMomentRows[] = {\n")
    for place, year, month, day in MOMENT_DAYS:
        latitude, longitude, _ = PLACES[place]
        for jd in moments_of_day(place, year, month, day):
            row = moment_row(place, jd)
            out.write('    {"%s", %.4f, %.4f, %.6f, %.6f, %.7f, %.6f, %.7f, %.7f, %.6f, %.5f, %.5f, %.5f},\n' %
                      ((place, latitude, longitude, jd) + row))
    out.write("};\n\n")

    out.write("// place, latitude, longitude, zone, year, month, day, kind, how far the Sun's extreme altitude\n")
    out.write("// clears -34' (degrees), sunrise, sunset, daylight hours, noon, its altitude, civil, nautical,\n")
    out.write("// astronomical twilight (morning begin, evening end).\n")
    out.write("const SunDayRow kSunDayRows[] = {\n")
    days = list(PLACE_DAYS)
    for place, year in POLAR_EDGES:
        days += [(place, y, m, d) for y, m, d in polar_edges(place, year)]
    for place, year, month, day in days:
        latitude, longitude, zone = PLACES[place]
        s = day_of(place, year, month, day)
        if abs(s["margin"]) < KIND_MARGIN:
            sys.stderr.write("left out, the Sun within %.2f' of the line: %s %d-%d-%d\n" %
                             (s["margin"] * 60, place, year, month, day))
            continue
        out.write('    {"%s", %.4f, %.4f, %d, %d, %d, %d, %s, %.4f,\n' %
                  (place, latitude, longitude, zone, year, month, day, s["kind"], s["margin"]))
        out.write("     %s, %s, %.5f, %s, %.4f,\n" % (moment(s["sunrise"]), moment(s["sunset"]), s["daylight"],
                                                    moment(s["noon"]), s["noon_altitude"]))
        out.write("     {%s}},\n" % ", ".join(moment(t) for t in s["twilights"]))
    out.write("};\n")


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], "w", encoding="ascii") as out:
        write_table(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
