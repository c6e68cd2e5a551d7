#include "astronomy/sunrise.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/sun.h"

namespace astroclock {
namespace {

bool IsLegal(double v) { return v >= -1 && v <= 1; }  // false for NaN too

// One event: the four-step iteration, the hour angle negative for the
// sunrise and positive for the sunset.
struct EventResult {
  double Hours = 0;
  PolarState Polar = PolarState::None;
  std::optional<IllegalArgument> Stop;
};

// A clock far from its place's mean solar time finds one of the day's events
// on another date: the default town, 136.9 E, on a clock of UT+0 finds the
// sunrise that ends its night at -4:24, the evening before; a place at
// 139.7 W on UT+0 its sunset at 28:29; Kiritimati (157.4 W) on UT+14, across
// the date line, both events a day ahead.  The lead measured is that of the
// zone's standard time over the longitude's mean time, TimeZone -
// Longitude / 15, summer time left out, and a clock is far when it leads or
// lags by more than 3 hours.  The principal town of every zone of the
// database keeps within that, and its times stay as computed (Murmansk's
// sunset at 24:19 on 20 May): the farthest, Nome, runs 2.0 hours ahead in
// standard time but 3.03 in summer, which is why summer time does not count.
// Exactly 3 hours (75 E on UT+8) is near.
enum class ClockLead { kNear, kFarAhead, kFarBehind };

constexpr double kFarLeadHours = 3;

ClockLead ClockLeadOf(const SunriseInputs& in) {
  const double lead_hours = in.TimeZone - in.Longitude / 15;
  if (lead_hours > kFarLeadHours) return ClockLead::kFarAhead;
  if (lead_hours < -kFarLeadHours) return ClockLead::kFarBehind;
  return ClockLead::kNear;
}

// The clock time finds the event about the solar noon that comes 12 hours
// plus the clock's lead after the local midnight: a clock far ahead of its
// longitude finds it late in its date or on the next (a sunset at 28:29 for
// 4:29, a sunrise at 30:24 for 6:24), one far behind early or on the date
// before.  The same event of the clock's own date is whole days away.  A
// time within the date, and every time of a clock near its longitude, stays
// as computed.
double OnTheClocksDate(double hours, ClockLead lead) {
  if (!std::isfinite(hours)) return hours;  // no day to move it by
  if (lead == ClockLead::kFarAhead) {
    while (hours >= 24) hours -= 24;
  }
  if (lead == ClockLead::kFarBehind) {
    while (hours < 0) hours += 24;
  }
  return hours;
}

EventResult RiseOrSet(const SunriseInputs& in, double hour_angle_sign, double previous_hours) {
  const double sin_lat = std::sin(in.Latitude * kDegree);
  // A latitude's cosine is never negative; at the poles the short pi makes it
  // a hair below zero, which would swap polar day and polar night.
  const double cos_lat = std::fabs(std::cos(in.Latitude * kDegree));
  // The Sun's centre 35' of refraction and 16' of semi-diameter below the horizon.
  const double sin_h0 = std::cos((90 + 0.58333 + 0.266667) * kDegree);
  const ClockLead lead = ClockLeadOf(in);

  EventResult event;
  event.Hours = previous_hours;
  double off = 0;
  for (int step = 0; step < 4; ++step) {
    const double n = in.JdLocalMidnight - 2451545 + off;  // days from 2000 January 1.5
    const double mean_longitude = 280.472 + 0.9856474 * n;
    const double g = 357.528 + 0.9856003 * n;
    const double longitude =
        mean_longitude + 1.915 * std::sin(g * kDegree) + 0.02 * std::sin(2 * g * kDegree);
    const double obliquity = 23.439 - 4e-07 * n;
    const AngleSearchResult declination =
        ArcSinSearch(std::sin(longitude * kDegree) * std::sin(obliquity * kDegree));
    if (declination.Stop) {
      event.Stop = declination.Stop;
      return event;
    }
    const double sin_dec = std::sin(declination.Radians);
    const double cos_dec = std::cos(declination.Radians);
    const double q = (sin_h0 - sin_dec * sin_lat) / (cos_dec * cos_lat);
    if (q < -1) {
      event.Polar = PolarState::PolarDay;
      return event;
    }
    if (q > 1) {
      event.Polar = PolarState::PolarNight;
      return event;
    }
    const AngleSearchResult hour_angle = ArcCosSearch(q);
    if (hour_angle.Stop) {
      event.Stop = hour_angle.Stop;
      return event;
    }
    const double hour_angle_hours = (180 * (hour_angle_sign * hour_angle.Radians) / kPi) / 15;
    event.Hours = OnTheClocksDate(hour_angle_hours + 12 - in.Longitude / 15 + in.TimeZone +
                                      EquationOfTime(mean_longitude) + in.DstOffset,
                                  lead);
    off = hour_angle_hours / 24;  // from midnight, not from noon
  }
  return event;
}

}  // namespace

AngleSearchResult ArcSinSearch(double v) {
  if (!IsLegal(v)) return {0, IllegalArgument{v, InverseSearch::Sine}};
  if (v == -1) return {-kPi / 2, std::nullopt};
  double x = -kPi / 2;
  double step = kPi / 10;
  for (int stage = 0; stage < 10; ++stage) {
    while (std::sin(x) < v) x += step;
    x -= step;
    step /= 10;
  }
  return {x, std::nullopt};
}

AngleSearchResult ArcCosSearch(double v) {
  if (!IsLegal(v)) return {0, IllegalArgument{v, InverseSearch::Cosine}};
  if (v == 1) return {0, std::nullopt};
  double x = 0;
  double step = kPi / 10;
  for (int stage = 0; stage < 10; ++stage) {
    while (std::cos(x) > v) x += step;
    x -= step;
    step /= 10;
  }
  return {x, std::nullopt};
}

SunriseResult SunRiseSet(const SunriseInputs& inputs) {
  SunriseResult result;
  result.SunriseHours = inputs.PreviousSunriseHours;
  result.SunsetHours = inputs.PreviousSunsetHours;

  EventResult sunrise = RiseOrSet(inputs, -1, inputs.PreviousSunriseHours);
  result.SunriseHours = sunrise.Hours;
  result.SunrisePolar = sunrise.Polar;
  if (sunrise.Stop) {
    result.Stop = std::move(sunrise.Stop);
    return result;
  }

  // Computed even after a polar sunrise.
  EventResult sunset = RiseOrSet(inputs, +1, inputs.PreviousSunsetHours);
  result.SunsetHours = sunset.Hours;
  result.SunsetPolar = sunset.Polar;
  if (sunset.Stop) result.Stop = std::move(sunset.Stop);
  return result;
}

PolarState PolarStateOfDay(const SunriseResult& sun) {
  return sun.SunsetPolar != PolarState::None ? sun.SunsetPolar : sun.SunrisePolar;
}

}  // namespace astroclock
