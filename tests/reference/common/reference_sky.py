"""What the reference generators one folder up share: ephem itself, the
clock's Julian Days, an observer without refraction, the crossings of an
altitude line and what they make of a day.

It lives in a folder of its own because CMake makes every
tests/reference/*.py a ctest that writes a table, and this writes none.
"""

import sys

try:
    import ephem
except ImportError:
    sys.stderr.write("python3-ephem is missing (scripts/install-deps.sh installs it)\n")
    sys.exit(77)  # ctest counts it as skipped

# The clock counts Julian Days; ephem counts days from 1899 December 31 12h.
DUBLIN = 2415020.0

# The principal phases by the elongation each one is, and ephem's search for the next.
NEXT_PHASES = ((0, ephem.next_new_moon), (90, ephem.next_first_quarter_moon), (180, ephem.next_full_moon),
               (270, ephem.next_last_quarter_moon))


def julian_day(date):
    return float(date) + DUBLIN


def observer(latitude, longitude):
    obs = ephem.Observer()
    obs.lat = str(latitude)
    obs.lon = str(longitude)
    obs.elevation = 0
    obs.pressure = 0  # no refraction: the thresholds carry it
    obs.temp = 15  # ephem's standard air, should a caller let refraction in
    return obs


def crossings(function, samples, threshold, bisections):
    """(jd, rising) of every crossing after the first sample up to the last."""
    found = []
    for (a, fa), (b, fb) in zip(samples, samples[1:]):
        rising = fb >= threshold
        if (fa >= threshold) == rising:
            continue
        lo, hi = a, b
        for _ in range(bisections):
            mid = (lo + hi) / 2
            if (function(mid) >= threshold) == rising:
                hi = mid
            else:
                lo = mid
        found.append(((lo + hi) / 2, rising))
    return found


def first(events, rising):
    for jd, r in events:
        if r == rising:
            return jd
    return None


def last(events, rising):
    chosen = None
    for jd, r in events:
        if r == rising:
            chosen = jd
    return chosen


def time_above(samples, events, threshold, start, end):
    """The days from start to end spent above threshold, and whether above at the end.

    samples begin at start; events are their crossings of threshold."""
    above = samples[0][1] >= threshold
    since, total = start, 0.0
    for jd, rising in events:
        if above:
            total += jd - since
        since, above = jd, rising
    if above:
        total += end - since
    return total, above


def twilight_moments(function, samples, thresholds, bisections):
    """The first climb and the last descent through each threshold in turn (None when there is none)."""
    found = []
    for threshold in thresholds:
        events = crossings(function, samples, threshold, bisections)
        found += [first(events, True), last(events, False)]
    return found


def next_phases(date):
    """(UT Julian Day, target) of the next four principal phases from the ephem date, in time order."""
    return sorted((julian_day(search(date)), target) for target, search in NEXT_PHASES)


def moment(jd):
    return "kNone" if jd is None else "%.6f" % jd
