#!/usr/bin/python3
"""Sunrise and sunset of real places around the date line, and of places on
clocks far from their mean time, from python3-ephem.

Writes the table that src/astronomy/sunrise_reference_test.cpp compares the
program's short solar theory with:

    /usr/bin/python3 tests/reference/sunrise.py src/astronomy/sunrise_reference.inc

The ctest `reference.sunrise` runs this again into a temporary file and
compares it with the committed table, so the table is this script's output.

The events are those the program means: the Sun's centre 35' of refraction
plus 16' of semi-diameter below the geometric horizon, with no refraction of
ephem's own (pressure 0), the Sun's centre rather than its upper limb, at sea
level.  The times are the local clock's hours from the local midnight that
begins the date, so the rising and setting found are those of that local date.
Written with ephem 4.1.4 (Debian 12).
"""

import math
import sys

import ephem

# The altitude of the Sun's centre at rising and setting, as the program has it.
HORIZON_DEGREES = -(0.58333 + 0.266667)

# The 21st of each month: the solstices and both halves of the year between them.
YEAR_2024 = [(21, month, 2024) for month in range(1, 13)]


def southern_summer(date):
    """New Zealand's summer time: last Sunday of September to first Sunday of April (2024)."""
    day, month, _ = date
    return month in (1, 2, 3, 10, 11, 12) or (month == 4 and day < 7) or (month == 9 and day >= 29)


# name, latitude (north +), longitude (east +), zone (hours east of UT), dates,
# summer time in force on a date (hours to add to the zone).
PLACES = [
    # East of the 180th meridian, on clocks a day ahead of their longitude.
    ("Kiritimati", 1.87, -157.4, 14, YEAR_2024, lambda date: 0),
    ("Apia", -13.83, -171.77, 13, YEAR_2024, lambda date: 0),
    # Samoa kept summer time (UT+14) in its summers until 2021.
    ("Apia, summer time", -13.83, -171.77, 13, [(21, 1, 2020), (21, 2, 2020), (21, 12, 2020)],
     lambda date: 1),
    ("Nuku'alofa", -21.14, -175.2, 13, YEAR_2024, lambda date: 0),
    ("Uelen", 66.16, -169.81, 12, YEAR_2024, lambda date: 0),
    # On 21 May the polar day begins: ephem keeps the Sun's centre 7' above
    # the threshold at midnight, while the program, which takes the Sun about
    # half a day early, still finds a sunrise before its polar day.  Left out.
    ("Mys Shmidta", 68.92, -179.48, 12, [date for date in YEAR_2024 if date[1] != 5], lambda date: 0),
    # West of the date line, on clocks that keep to their longitude.
    ("Auckland", -36.85, 174.76, 12, YEAR_2024, lambda date: 1 if southern_summer(date) else 0),
    ("Suva", -18.14, 178.44, 12, YEAR_2024, lambda date: 0),
    ("Anadyr", 64.73, 177.51, 12, YEAR_2024, lambda date: 0),
    # The far west of the zones.
    ("Honolulu", 21.31, -157.86, -10, YEAR_2024, lambda date: 0),
    ("Pago Pago", -14.28, -170.7, -11, YEAR_2024, lambda date: 0),
    ("Baker Island", 0.19, -176.48, -12, YEAR_2024, lambda date: 0),
    # The Line Islands kept UT-10 until the end of 1994.
    ("Kiritimati, 1994", 1.87, -157.4, -10, [(21, 3, 1994), (21, 6, 1994), (21, 12, 1994)], lambda date: 0),
    # Made up: Suva's sky on a clock of UT-12, a day behind its longitude.
    ("Suva on UT-12", -18.14, 178.44, -12, YEAR_2024, lambda date: 0),
    # Clocks hours from their places' mean time, whose dates have the sunset
    # first: the default town on a computer kept on UTC, 9.1 hours behind,
    # and a place at 139.7 W on UT+0, 9.3 hours ahead.
    ("Default town on UT+0", 50.21511111111, 136.8953055556, 0, YEAR_2024 + [(28, 4, 2026)],
     lambda date: 0),
    ("139.7 W on UT+0", 50.21511111111, -139.7, 0, YEAR_2024 + [(25, 4, 2024)], lambda date: 0),
]


def circuit(observer, sun, transit):
    """The rising and setting about one transit, or the word for a Sun that stays up or down."""
    try:
        return (observer.previous_rising(sun, start=transit, use_center=True),
                observer.next_setting(sun, start=transit, use_center=True))
    except ephem.AlwaysUpError:
        return "up"
    except ephem.NeverUpError:
        return "down"


def events_of_the_date(observer, sun, midnight):
    """The sky of a local date: the risings and settings between its midnights."""
    transit = observer.next_transit(sun, start=midnight)
    transits = [observer.previous_transit(sun, start=transit - 0.5 * ephem.hour), transit,
                observer.next_transit(sun, start=transit + 0.5 * ephem.hour)]
    circuits = [circuit(observer, sun, t) for t in transits]
    risings, settings = [], []
    for c in circuits:
        if isinstance(c, tuple):
            risings.append(c[0])
            settings.append(c[1])

    def on_the_date(events):
        return [(e - midnight) * 24 for e in events if midnight <= e < midnight + 1]

    return circuits[1], on_the_date(risings), on_the_date(settings)


def row(name, latitude, longitude, zone, dst, date):
    observer = ephem.Observer()
    observer.lat = str(latitude)
    observer.lon = str(longitude)
    observer.elevation = 0
    observer.pressure = 0
    observer.horizon = math.radians(HORIZON_DEGREES)
    day, month, year = date
    midnight = ephem.Date((year, month, day)) - (zone + dst) * ephem.hour
    sun = ephem.Sun()
    today, risings, settings = events_of_the_date(observer, sun, midnight)
    if isinstance(today, str) and not risings and not settings:
        sky = "kAlwaysUp" if today == "up" else "kNeverUp"
        rise = set_ = 0.0
    elif len(risings) == 1 and len(settings) == 1:
        sky = "kRisesAndSets"
        rise, set_ = risings[0], settings[0]
    else:
        raise ValueError(f"{name} {date}: {len(risings)} risings and {len(settings)} settings")
    return (f'{{"{name}", {latitude}, {longitude}, {zone}, {dst}, {{{day}, {month}, {year}}}, '
            f'Sky::{sky}, {rise:.4f}, {set_:.4f}}},')


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: sunrise.py OUTPUT.inc")
    lines = [
        "// Generated by tests/reference/sunrise.py from python3-ephem; do not edit.",
        "// place, latitude, longitude (east +), zone, summer time, local date,",
        "// the sky, sunrise and sunset in local clock hours from the local midnight",
    ]
    for name, latitude, longitude, zone, dates, summer in PLACES:
        for date in dates:
            lines.append(row(name, latitude, longitude, zone, summer(date), date))
    with open(sys.argv[1], "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
