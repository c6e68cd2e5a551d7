#include "command_line/sky_table.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "astronomy/horizon.h"
#include "calendar_math/numeric.h"
#include "calendar_math/text_format.h"
#include "command_line/one_shot.h"
#include "cp866/cp866.h"
#include "shell/clock_zones.h"
#include "shell/sky_place.h"
#include "sky_screen/sky_texts.h"

namespace astroclock {
namespace {

// The columns, 1-based: the date, the Sun's three (each time with its sign
// position in the blank before it), the three twilights, the Moon's two, its
// phase, and the marks.
constexpr std::size_t kSunColumn = 7;
constexpr std::size_t kSunWidth = 17;  // sunrise, sunset, the day's length
constexpr std::size_t kTwilightColumn = 25;
constexpr std::size_t kTwilightWidth = 11;  // "hh:mm-hh:mm"
constexpr std::size_t kMoonColumn = 61;
constexpr std::size_t kMoonWidth = 11;
constexpr std::size_t kPhaseColumn = 73;

// A time of the day's clock without its sign position, which a moment of
// the local date never needs: "hh:mm", or "  нет".
std::string Clock(const std::optional<ZonedMoment>& moment) { return ClockOrNone(moment).substr(1); }

// `text` in a field of `width`, a blank first when there is room.
std::string Field(std::string_view text, std::size_t width) {
  std::string field(text.size() < width ? 1 : 0, ' ');
  field.append(text);
  field.resize(width, ' ');
  return field;
}

// The day's length as the sky screen gives it, in hours and minutes.
std::string LengthText(double minutes) {
  const double hours = std::floor(minutes / 60);
  return PadBlanks(hours, 2) + ":" + PadZeros(minutes - 60 * hours, 2);
}

// The length of the day as «Долгота дня» shows it: classic, the difference
// of the two times shown; precise, the Sun's time above the horizon.  None
// on a polar day or night.
std::optional<double> DayLength(const SkyFigures& figures) {
  if (figures.Computation == Ephemeris::Precise) return DaylightMinutes(figures.Sky.Sun);
  return DayLengthMinutes(figures.Sun, figures.Sky.Sun.DaylightHours);
}

std::string SunColumns(const SkyFigures& figures) {
  const SunriseResult& sun = figures.Sun;
  // A day whose sunrise the short rule cannot compute has none to show, as
  // on the sky screen (the precise crossings always have an answer).
  if (sun.Stop) return ClockOrNone({}) + ClockOrNone({}) + ClockOrNone({});
  const std::optional<double> minutes = DayLength(figures);
  if (!minutes) {
    const std::string_view polar =
        PolarStateOfDay(sun) == PolarState::PolarDay ? "полярный день"_cp866 : "полярная ночь"_cp866;
    // Across the three columns, in their middle.
    std::string field(1 + kSunWidth, ' ');
    field.replace(1 + (kSunWidth - polar.size()) / 2, polar.size(), polar);
    return field;
  }
  return SunEventText(sun.SunriseHours, sun.SunrisePolar) + SunEventText(sun.SunsetHours, sun.SunsetPolar) +
         " " + LengthText(*minutes);
}

// Neither end happens when the Sun stays on one side of the twilight's
// altitude all day, which its noon tells.
std::string TwilightColumn(const Twilight& twilight, double altitude, const SolarDay& day) {
  if (!twilight.MorningBegin && !twilight.EveningEnd)
    return Field(day.NoonAltitude > altitude ? "не темнеет"_cp866 : "не светлеет"_cp866, kTwilightWidth);
  return Clock(twilight.MorningBegin) + "-" + Clock(twilight.EveningEnd);
}

std::string MoonColumns(const MoonRiseSet& moon) {
  if (moon.Kind == MoonHorizon::UpAllDay) return Field("не заходит"_cp866, kMoonWidth);
  if (moon.Kind == MoonHorizon::DownAllDay) return Field("не восходит"_cp866, kMoonWidth);
  return Clock(moon.Rise) + " " + Clock(moon.Set);
}

bool OnDate(const ZonedMoment& moment, const CalendarDate& date) {
  const CalendarDate local = JulianDayToDate(moment.LocalJd);
  return std::floor(local.Day) == date.Day && local.Month == date.Month && local.Year == date.Year;
}

std::string_view PhaseMark(PrincipalPhase phase) {
  switch (phase) {
    case PrincipalPhase::FirstQuarter:
      return "1Ч"_cp866;
    case PrincipalPhase::FullMoon:
      return "ПЛ"_cp866;
    case PrincipalPhase::LastQuarter:
      return "3Ч"_cp866;
    case PrincipalPhase::NewMoon:
      break;
  }
  return "НЛ"_cp866;
}

// The equinoxes and the solstices, in the order of Season.
constexpr std::string_view kSeasonMarks[] = {"Р"_cp866, "С"_cp866, "Р"_cp866, "С"_cp866};

// The marks of the principal phase and the season whose moments the local
// clock shows on the date, each in a column of its own.
std::string Marks(const CalendarDate& date, const SkyOfDay& sky) {
  std::string marks = "    ";
  // The phases count from the day's start, the first one is the day's if any.
  if (OnDate(sky.NextPhaseMoments[0], date)) marks.replace(0, 2, PhaseMark(sky.NextPhases[0].Phase));
  for (int i = 0; i < 4; ++i) {
    if (OnDate(sky.Seasons[i], date)) marks.replace(3, 1, kSeasonMarks[i]);
  }
  return marks;
}

std::string DateColumn(const CalendarDate& date) {
  return PadZeros(date.Day, 2) + "." + PadZeros(date.Month, 2);
}

std::string TrimmedEnd(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// `text` written into `line` from `column` (1-based), the line widened as needed.
void PutAt(std::string& line, std::size_t column, std::string_view text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
}

// `text` in the middle of the columns from `column` for `width`.
void PutCentred(std::string& line, std::size_t column, std::size_t width, std::string_view text) {
  PutAt(line, column + (width - text.size()) / 2, text);
}

// The header's lines (CP866).
std::vector<std::string> Header(const CalendarDate& from, int days, const SkyPlace& place) {
  const CalendarDate last = DateAfter(from, days - 1);
  std::string dates = FormatDate(from.Day, from.Month, from.Year);
  if (days > 1) dates += " - " + FormatDate(last.Day, last.Month, last.Year);

  std::string groups;
  PutCentred(groups, kSunColumn, kSunWidth, "Солнце"_cp866);
  PutCentred(groups, kTwilightColumn, 3 * kTwilightWidth + 2, "сумерки: начало-конец"_cp866);
  PutCentred(groups, kMoonColumn, kPhaseColumn + 3 - kMoonColumn, "Луна"_cp866);
  std::string names = Text("Дата"_cp866);
  PutAt(names, kSunColumn, "восх. заход  день"_cp866);
  constexpr std::string_view kTwilights[] = {"гражд."_cp866, "навиг."_cp866, "астрон."_cp866};
  for (std::size_t i = 0; i < 3; ++i)
    PutCentred(names, kTwilightColumn + i * (kTwilightWidth + 1), kTwilightWidth, kTwilights[i]);
  PutAt(names, kMoonColumn, "восх. заход   %"_cp866);

  return {SkyTitleText(dates, place.Town),
          SkyPlaceText(place.Place),
          Text("  НЛ - новолуние, 1Ч - первая четверть, ПЛ - полнолуние, 3Ч - последняя"_cp866),
          Text("  четверть; Р - равноденствие, С - солнцестояние (в этот день по местным часам)"_cp866),
          groups,
          names};
}

// Each line as the terminal shows it, ended.
void AddLine(std::string& text, const std::string& cp866) {
  text += Cp866ToUtf8(cp866);
  text += '\n';
}

}  // namespace

CalendarDate DateAfter(const CalendarDate& from, int days) {
  const CalendarDate date =
      JulianDayToDate(DateToJulianDay({std::floor(from.Day), from.Month, from.Year}) + days);
  return {std::floor(date.Day), date.Month, date.Year};
}

std::string SkyTableLine(const CalendarDate& date, const SkyFigures& figures) {
  const SkyOfDay& sky = figures.Sky;
  // Every column after the date follows a blank; the Sun's times have
  // theirs as their sign position.
  const std::string columns[] = {
      SunColumns(figures),
      TwilightColumn(sky.Sun.Civil, kCivilTwilightAltitude, sky.Sun),
      TwilightColumn(sky.Sun.Nautical, kNauticalTwilightAltitude, sky.Sun),
      TwilightColumn(sky.Sun.Astronomical, kAstronomicalTwilightAltitude, sky.Sun),
      MoonColumns(sky.Moon),
      PadBlanks(RoundHalfEven(100 * sky.NoonPhase.IlluminatedFraction), 3),
      Marks(date, sky),
  };
  std::string line = DateColumn(date);
  for (const std::string& column : columns) {
    if (&column != &columns[0]) line += ' ';
    line += column;
  }
  return TrimmedEnd(std::move(line));
}

std::string SkyTableText(const CalendarDate& from, int days, const SkyPlace& place) {
  std::string text;
  for (const std::string& line : Header(from, days, place)) AddLine(text, line);
  for (int i = 0; i < days; ++i) {
    const CalendarDate date = DateAfter(from, i);
    AddLine(text, SkyTableLine(date, SkyFiguresOf(date, place)));
  }
  return text;
}

std::string SkyTableTextOf(const ReadOnlyConfiguration& configuration, const CalendarDate& from, int days,
                           ZoneDatabase& zones) {
  // Only the file's zone counts, as for --sky.
  const LoadedZones loaded = LoadClockZones(zones, configuration.Values, {}, std::nullopt);
  return SkyTableText(from, days, SkyPlaceOf(configuration.Values, LocalZone(loaded.Zones)));
}

}  // namespace astroclock
