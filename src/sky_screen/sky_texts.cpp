#include "sky_screen/sky_texts.h"

#include <algorithm>
#include <cmath>

#include "calendar_math/julian_day.h"
#include "calendar_math/numeric.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"

namespace astroclock {
namespace {

constexpr std::size_t kClockWidth = 6;  // sign, two hours, colon, two minutes
constexpr std::size_t kLineColumns = 80;

std::string NoTime() { return std::string(kClockWidth - 3, ' ') + Text("нет"_cp866); }

// " 12 ч 13 мин" of a whole number of minutes.
std::string HoursAndMinutesText(double minutes) {
  const double hours = std::floor(minutes / 60);
  std::string text = PadBlanks(hours, 2);
  text.insert(text.begin(), ' ');
  text += " ч "_cp866;
  text += PadZeros(minutes - 60 * hours, 2);
  text += " мин"_cp866;
  return text;
}

}  // namespace

std::string SkyTitleText(const std::string& dates, const std::string& town) {
  std::string title = Text("  Солнце и Луна: "_cp866) + dates;
  if (town.empty()) return title;
  title += ", ";
  // A long name gives way before the date does.
  const std::size_t room = kLineColumns - std::min(title.size(), kLineColumns);
  return title + town.substr(0, room);
}

std::string SkyPlaceText(const GeographicPlace& place) {
  return Text("  широта "_cp866) + FormatAngle(place.Latitude) + Text(", долгота "_cp866) +
         FormatAngle(place.Longitude) + Text("; время местное"_cp866);
}

std::string MomentClockText(const ZonedMoment& moment) {
  const CalendarDate local = JulianDayToDate(moment.LocalJd);
  return FormatClock(24 * (local.Day - std::floor(local.Day))).substr(0, kClockWidth);
}

std::string MomentDateText(const ZonedMoment& moment) {
  const CalendarDate local = JulianDayToDate(moment.LocalJd);
  return FormatDate(std::floor(local.Day), local.Month, local.Year);
}

std::string ClockOrNone(const std::optional<ZonedMoment>& moment) {
  return moment ? MomentClockText(*moment) : NoTime();
}

std::string TwilightText(const Twilight& twilight) {
  // The end's sign position stands for the blank after the dash.
  return ClockOrNone(twilight.MorningBegin) + " -" + ClockOrNone(twilight.EveningEnd);
}

std::string SunEventText(double hours, PolarState polar) {
  if (polar != PolarState::None) return NoTime();
  return FormatClock(hours).substr(0, kClockWidth);
}

// Read back from the clock text itself, so that the minutes are exactly the
// ones shown, the clock's tolerance and carries included.
double ShownMinutes(double hours) {
  if (!std::isfinite(hours)) return hours;
  const std::string text = FormatClock(hours);
  const std::size_t colon = text.find(':');
  const double whole_hours = std::stod(text.substr(1, colon - 1));
  const double minutes = std::stod(text.substr(colon + 1, 2));
  return (text[0] == '-' ? -1 : 1) * (60 * whole_hours + minutes);
}

std::optional<double> DayLengthMinutes(const SunriseResult& sun, double daylight_hours) {
  const bool rises = sun.SunrisePolar == PolarState::None;
  const bool sets = sun.SunsetPolar == PolarState::None;
  if (!rises && !sets) return std::nullopt;
  double minutes = RoundHalfEven(60 * daylight_hours);
  if (rises && sets) {
    minutes = ShownMinutes(sun.SunsetHours) - ShownMinutes(sun.SunriseHours);
    // A clock far from its place's mean time has its date's sunset before
    // its sunrise: the daylight runs from the sunrise to the next sunset.
    if (minutes < 0) minutes += 24 * 60;
  }
  return minutes;
}

std::string DayLengthText(const SunriseResult& sun, double daylight_hours) {
  const std::optional<double> minutes = DayLengthMinutes(sun, daylight_hours);
  if (!minutes) {
    return Text(PolarStateOfDay(sun) == PolarState::PolarDay ? "полярный день"_cp866 : "полярная ночь"_cp866);
  }
  return HoursAndMinutesText(*minutes);
}

std::optional<double> DaylightMinutes(const SolarDay& day) {
  if (day.Kind == Daylight::PolarDay || day.Kind == Daylight::PolarNight) return std::nullopt;
  return RoundHalfEven(60 * day.DaylightHours);
}

std::string DaylightText(const SolarDay& day) {
  if (day.Kind == Daylight::PolarDay) return Text("полярный день"_cp866);
  if (day.Kind == Daylight::PolarNight) return Text("полярная ночь"_cp866);
  return HoursAndMinutesText(*DaylightMinutes(day));
}

}  // namespace astroclock
