// The clock values of one pass of the main loop.
//
// Every pass reads the computer's clock once and derives from it Universal
// Time, the Julian Day of the moment, Moscow time, the Sun and the Moon; the
// main screen shows these values.  Only LastNewMoonJd and the sunrise and
// sunset times are kept from one pass to the next; everything else is
// recomputed.  All values are doubles; the whole ones hold whole numbers.
#pragma once

namespace astroclock {

struct ClockState {
  // The local date and time of day as the computer's clock gives them.
  double LocalYear = 0;
  double LocalMonth = 0;    // 1..12
  double LocalDay = 0;      // 1..31
  double Weekday = 0;       // 0 = Sunday .. 6 = Saturday
  double LocalHour = 0;     // 0..23
  double LocalMinute = 0;   // 0..59
  double LocalSeconds = 0;  // second + hundredths / 100, 0 up to 59.99

  double DstOffset = 0;        // hours: 1 in summer time, else 0
  double LocalHours = 0;       // the local time of day in hours
  double JdLocalDate = 0;      // JD of 0 h UT of the local date: the mean local time counts from it
  double JdLocalMidnight = 0;  // JD (UT scale) of the local midnight that began today
  double JdUt = 0;             // JD of this moment on the UT scale

  double UtDay = 0;  // keeps the fraction of the day
  double UtMonth = 0;
  double UtYear = 0;
  double UtHours = 0;

  double MoscowDay = 0;  // keeps the fraction of the day
  double MoscowMonth = 0;
  double MoscowYear = 0;
  double MoscowHours = 0;  // 0 up to 24

  double SunLongitude = 0;         // degrees, 0 up to 360
  double SunRightAscension = 0;    // hours, 0 up to 24
  double SunDeclination = 0;       // degrees
  double EquationOfTimeHours = 0;  // mean time minus apparent time
  double MeanLocalTime = 0;        // hours, not reduced
  double SolarTime = 0;            // sundial time, hours 0 up to 24
  double LocalSiderealTime = 0;    // hours, 0 up to 24
  // From the horizon computation: the azimuth counted from the south and the
  // altitude without refraction; once drawn, the shown values (azimuth from
  // the north, altitude corrected for refraction).
  double Altitude = 0;
  double Azimuth = 0;

  double MoonLongitude = 0;        // degrees
  double IlluminatedFraction = 0;  // 0..1
  double LastNewMoonJd = 0;        // kept between passes

  // Local clock times of today's sunrise and sunset, kept between passes
  // (not reduced: below 0 or from 24 up stands for the day before or after).
  double SunriseHours = 0;
  double SunsetHours = 0;
};

}  // namespace astroclock
