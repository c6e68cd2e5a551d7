// The sky of one pass of the main loop: the sidereal time, the Sun and the
// Moon at the pass's moment, seen from the configured place.
//
// At 12:00 on 21 March 2002 in Moscow (55.75 N, 37.62 E, zone 3): sidereal
// time about 23.422 h, the Sun at longitude 0.585 and declination +0.23,
// 168.88 from the north and 34.004 high as the screen shows them.
#pragma once

#include <optional>

#include "astronomy/apparent_sun.h"
#include "astronomy/ephemeris.h"
#include "shell/configuration.h"
#include "shell/new_moon_reuse.h"
#include "shell/pass_times.h"

namespace astroclock {

struct SkyNow {
  double LocalSiderealTime = 0;    // hours, 0 up to 24
  double SunLongitude = 0;         // ecliptic, degrees, 0 up to 360
  double SunRightAscension = 0;    // hours, 0 up to 24
  double SunDeclination = 0;       // degrees
  double EquationOfTimeHours = 0;  // mean time minus apparent time
  double SolarTime = 0;            // sundial time, hours 0 up to 24
  // Where the Sun stands: the azimuth counted from the south through the
  // west, the altitude without refraction.  The screen shows them otherwise.
  double SunAzimuthFromSouth = 0;
  double SunTrueAltitude = 0;
  ApparentSun Apparent;  // the Sun the precise figures come from; precise only
  // What the figures came from, which also says how the altitude is shown.
  Ephemeris Sky = Ephemeris::Classic;
};

// The sidereal time and the Sun, the sidereal time reduced completely into
// 0..24 h (east of the zone's meridian, just before midnight, one turn of
// 24 h would leave «24:31:24»).  Classic: the short solar theory read at
// UT, the mean sidereal time.  Precise: the apparent Sun, the true equation
// of time, the local apparent sidereal time, the Sun's centre seen from the
// surface (apparent_sun.h).
SkyNow SkyAt(const PassTimes& times, const Configuration& config);

// The Sun's altitude as the screens show it: classic with the clock's own
// refraction (ShownAltitude), precise with the one that holds down to the
// horizon and none below (RefractedAltitude).
double ShownSunAltitude(const SkyNow& sky);

struct MoonNow {
  double Longitude = 0;            // degrees
  double IlluminatedFraction = 0;  // 0..1
  double LastNewMoonJd = 0;        // from the backward search, kept until it runs again
  // The last search, which a waning pass may keep (new_moon_reuse.h).
  std::optional<KeptNewMoon> LastSearch;
};

// The Moon at the pass's moment, after `previous`: its longitude and
// fraction, and the last new moon.  The backward search for it runs when
// asked (`search_pending`: after a restart and after each daily
// recomputation), when the kept one cannot be the last (30 days back or
// more, or ahead of the moment: the clock was set), and while the fraction
// falls (the waning half) unless the last search serves: it found the very
// new moon kept, and a new one could show no other age.  Otherwise the kept
// new moon stays.
//
// Precise (`sun_longitude` unused: the apparent Sun of the moment is
// computed here; the overload below takes the pass's): the apparent Moon's fraction
// at every pass, and the last new moon searched again only when asked, when
// the clock was set back past it, or when a new one may have come: from 25
// days after the kept one (a lunation lasts 29.2 days at least) once the
// elongation is below 180 degrees again, and always from 30 days on.
MoonNow MoonAt(const MoonNow& previous, double jd_ut, double sun_longitude, bool search_pending,
               Ephemeris ephemeris = Ephemeris::Classic);

// The same after SkyAt at the same moment, by the choice `sky` was computed
// with: the precise Moon counts from the pass's own apparent Sun instead of
// computing it again (the same figures to the last bit).
MoonNow MoonAt(const MoonNow& previous, double jd_ut, const SkyNow& sky, bool search_pending);

}  // namespace astroclock
