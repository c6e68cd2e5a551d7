// Today's sunrise and sunset, or polar day or polar night.
//
// A short solar theory iterated four times per event, with the Sun's centre
// at -(35' of refraction + 16' of semi-diameter) at rising and setting.
// The inverse sine and cosine are decimal searches on the sine and cosine;
// an argument outside -1..1 is a stop that the program ends with, handed
// back as a result, never an exit from here.
#pragma once

#include <optional>
#include <string>

namespace astroclock {

// An inverse search asked for a value outside -1..1 (or not a number).
enum class InverseSearch { Sine, Cosine };
struct IllegalArgument {
  double Value = 0;  // the argument
  InverseSearch Search = InverseSearch::Sine;
};

struct AngleSearchResult {
  double Radians = 0;
  std::optional<IllegalArgument> Stop;  // set when the argument was illegal
};

// arcsin v in -kPi/2..kPi/2, from just below (within kPi * 1e-10).
// ArcSinSearch(0.5).Radians ~ 0.52359877539, ArcSinSearch(-1).Radians == -kPi / 2
AngleSearchResult ArcSinSearch(double v);

// arccos v in 0..kPi, from just below (within kPi * 1e-10).
// ArcCosSearch(1).Radians == 0, ArcCosSearch(-1).Radians ~ kPi
AngleSearchResult ArcCosSearch(double v);

struct SunriseInputs {
  double JdLocalMidnight = 0;  // UT Julian Day of the local midnight that began today
  double DstOffset = 0;        // hours of summer time in force, 0 or 1
  double Latitude = 0;         // degrees, north positive
  double Longitude = 0;        // degrees, east positive
  double TimeZone = 0;         // hours east of UT
  // The times of the previous run: a polar case keeps them (0 before any run).
  double PreviousSunriseHours = 0;
  double PreviousSunsetHours = 0;
};

// Whether the Sun crosses the horizon at all: at polar day it stays above,
// at polar night below.
//
// OtherDay is the precise setting's (sunrise_of_solar_day.h): the event
// falls on the day before or after although the Sun crosses the horizon
// within the date the other way, so the day is neither.
enum class PolarState { None, PolarDay, PolarNight, OtherDay };

struct SunriseResult {
  // Local clock times, not reduced (below 0 or from 24 up means the day
  // before or after: white nights' sunset at 24:19), except that a clock
  // more than 3 hours from its place's mean time (the zone's standard time
  // against the longitude) gets the times of its own date: Kiritimati's
  // UT+14 sees its sunrise at 6:24, not 30:24, and the default town on UT+0
  // at 19:35, not - 4:24, so that the sunset may come first.  A polar case
  // leaves the last value stored.
  double SunriseHours = 0;
  double SunsetHours = 0;
  // What ended each event's iteration: None when the event happens.
  PolarState SunrisePolar = PolarState::None;
  PolarState SunsetPolar = PolarState::None;
  std::optional<IllegalArgument> Stop;  // an inverse search's stop; the program ends
};

// Moscow (55.75, 37.62, zone 3), 21 March 2002: times ~ 6.5332 and 18.7393
// (6:31:59 and 18:44:21), no polar state.
SunriseResult SunRiseSet(const SunriseInputs& inputs);

// The polar state of the day: the sunset's when it has one, else the
// sunrise's (near the polar circle one event can end polar, the other not).
PolarState PolarStateOfDay(const SunriseResult& sun);

}  // namespace astroclock
