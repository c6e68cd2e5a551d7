/*
 * Turns a date's figures into labelled text rows, draws them, and runs the screen's key loop.
 * SkyRowsOf does all the choosing and formatting without touching a screen; DrawSky only places
 * its rows, and ShowSky draws again after each move of the calendar's selection. The selection
 * lives in the caller's CalendarState, so a move made here outlasts the screen. Texts are CP866,
 * one byte a character, which lets string sizes serve as column widths.
 */
#include "sky_screen/sky_screen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astronomy/sky_day.h"
#include "calendar_browser/calendar_phase_label.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"
#include "services/keyboard.h"
#include "sky_screen/sky_figures.h"
#include "sky_screen/sky_texts.h"

namespace astroclock {
namespace {

constexpr int kLabelForeground = kCyan;

// In the order of sky.Seasons, with which they are paired by index.
constexpr std::array<std::string_view, 4> kSeasonLabels = {
    "Весеннее равноденствие:"_cp866,
    "Летнее солнцестояние:"_cp866,
    "Осеннее равноденствие:"_cp866,
    "Зимнее солнцестояние:"_cp866,
};

std::string MoonEventText(const std::optional<ZonedMoment>& event, MoonHorizon kind) {
  std::string text = ClockOrNone(event);
  if (kind == MoonHorizon::UpAllDay) text += Text("   весь день над горизонтом"_cp866);
  if (kind == MoonHorizon::DownAllDay) text += Text("   весь день под горизонтом"_cp866);
  return text;
}

// A text already as wide or wider is returned whole, never cut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

SunriseInputs SunriseInputsFor(const CalendarDate& date, const SkyPlace& place) {
  const double midnight = DateToJulianDay({std::floor(date.Day), date.Month, date.Year});
  // Noon stands for the whole date: a clock change in the small hours is over by then and counts
  // for that day.
  const double noon = UtOfLocal(midnight + 0.5, place.Clock);
  const double lead = place.Clock(noon);
  const double standard = place.StandardHours ? place.StandardHours(noon) : place.TimeZone;
  SunriseInputs inputs;
  // A lead of 4.7 and a standard of 3.7 differ by not quite 1 in floating point; rounding to whole
  // seconds gives exactly 1.
  inputs.DstOffset = std::round((lead - standard) * 3600) / 3600;
  // For 21 March 2002 at UT+3 the date's midnight 2452354.5 becomes 2452354.375; with an hour of
  // summer time 4/24 would be taken off instead.
  inputs.JdLocalMidnight = midnight - (inputs.DstOffset + standard) / 24;
  inputs.Latitude = place.Place.Latitude;
  inputs.Longitude = place.Place.Longitude;
  inputs.TimeZone = standard;
  return inputs;
}

std::vector<SkyRow> SkyRowsOf(const CalendarDate& date, const SkyPlace& place) {
  const CalendarDate day{std::floor(date.Day), date.Month, date.Year};
  const SkyFigures figures = SkyFiguresOf(day, place);
  const SkyOfDay& sky = figures.Sky;
  const SunriseResult& sun = figures.Sun;
  // The main screen would stop on an argument its searches cannot take; here
  // the day simply has no sunrise or sunset to show.
  const bool sun_times = !sun.Stop;

  std::vector<SkyRow> rows;
  rows.reserve(TextScreen::kRows);  // a row of the screen each at most
  // The label is kept as a view, so its text must outlive the rows; the value is moved in and
  // owned by its row.
  const auto add = [&rows](int row, std::string_view label, std::string value) {
    rows.push_back({row, label, std::move(value), kWhite});
  };
  rows.push_back({1, "", SkyTitleText(FormatDate(day.Day, day.Month, day.Year), place.Town), kWhite});
  rows.push_back({2, "", SkyPlaceText(place.Place), kDarkGrey});

  add(4, "Восход:"_cp866, sun_times ? SunEventText(sun.SunriseHours, sun.SunrisePolar) : ClockOrNone({}));
  add(5, "Заход:"_cp866, sun_times ? SunEventText(sun.SunsetHours, sun.SunsetPolar) : ClockOrNone({}));
  std::string noon = ClockOrNone(sky.Sun.Noon);
  // The altitude has a meaning only when the day has a noon; without one the row shows just the
  // "none" text.
  if (sky.Sun.Noon) noon += Text("   высота "_cp866) + FormatAngle(sky.Sun.NoonAltitude);
  add(6, "Полдень:"_cp866, noon);
  // Precise: the real daylight, which two crossings of one date need not
  // bound (a sunset just after midnight and a sunrise just before the next).
  std::string day_length = ClockOrNone({});
  if (place.Sky == Ephemeris::Precise) {
    day_length = DaylightText(sky.Sun);
  } else if (sun_times) {
    // Takes the accurate daylight as well as the rule's result, since the rule may find only one
    // event: 27 July 2024 at 70° N has no sunrise, yet shows 23 h 15 min. With the searches
    // stopped, the "none" text stays.
    day_length = DayLengthText(sun, sky.Sun.DaylightHours);
  }
  add(7, "Долгота дня:"_cp866, day_length);
  add(8, "Гражданские сумерки:"_cp866, TwilightText(sky.Sun.Civil));
  add(9, "Навигационные сумерки:"_cp866, TwilightText(sky.Sun.Nautical));
  add(10, "Астрономические сумерки:"_cp866, TwilightText(sky.Sun.Astronomical));

  add(12, "Восход луны:"_cp866, MoonEventText(sky.Moon.Rise, sky.Moon.Kind));
  add(13, "Заход луны:"_cp866, ClockOrNone(sky.Moon.Set));
  add(14, "Фаза луны в полдень:"_cp866, MoonPhaseText(sky.NoonPhase.IlluminatedFraction, sky.NoonMoonAge));

  // The dates of the phases and the seasons in one column, the times beside
  // them in the next, however long the years' texts are.
  std::array<std::string, 8> dates;
  for (int i = 0; i < 4; ++i) {
    dates[i] = MomentDateText(sky.NextPhaseMoments[i]);
    dates[4 + i] = MomentDateText(sky.Seasons[i]);
  }
  std::size_t width = 0;
  for (const std::string& text : dates) width = std::max(width, text.size());
  for (int i = 0; i < 4; ++i) {
    // Phases fill rows 16 to 19 and seasons 21 to 24, which leaves row 20 blank and row 25 for the
    // keys.
    add(16 + i, PrincipalPhaseLabel(sky.NextPhases[i].Phase),
        Padded(dates[i], width) + " " + MomentClockText(sky.NextPhaseMoments[i]));
    add(21 + i, kSeasonLabels[i], Padded(dates[4 + i], width) + " " + MomentClockText(sky.Seasons[i]));
  }
  rows.push_back({kSkyKeyRow, "", Text("  <↑> - день назад, <↓> - день вперед, <F2>, <Esc> - возврат"_cp866),
                  kDarkGrey});
  return rows;
}

void DrawSky(TextScreen& screen, const CalendarDate& date, const SkyPlace& place) {
  // Clearing first matters because rows are written only as far as their text goes: a shorter
  // value would leave the end of the previous day's behind.
  screen.Clear();
  screen.SetBackground(kBlack);
  // The keys are the row a window of 24 rows does without, as on the main screen.
  screen.SetSpareRow(kSkyKeyRow);
  for (const SkyRow& row : SkyRowsOf(date, place)) {
    if (row.Label.empty()) {
      screen.SetForeground(row.Foreground);
      screen.WriteAt(row.Row, 1, row.Value);
      continue;
    }
    screen.SetForeground(kLabelForeground);
    screen.WriteAt(row.Row, kSkyLabelColumn, row.Label);
    screen.SetForeground(row.Foreground);
    screen.WriteAt(row.Row, kSkyValueColumn, row.Value);
  }
  // Leaves white as the current colour, whatever the last row used.
  screen.SetForeground(kWhite);
}

ModalEnd ShowSky(const Console& console, CalendarState& calendar, const SkyPlace& place) {
  for (;;) {
    // The day drawn may differ from the selected date: 26.75 December shows the 27th, as the
    // moment told lies half a day later. Moves keep the fraction, so Down then selects 27.75 and
    // shows the 28th.
    DrawSky(console.Screen, calendar.DayOfSelectedMoment(), place);
    console.Output.Present(console.Screen);
    std::string key;
    // Keys without a meaning here are swallowed inside this loop, so they cause no new drawing.
    for (;;) {
      key = WaitForKey(console.Keys);
      if (key == keys::kQuit) return ModalEnd::Quit;
      if (key == keys::kEsc || key == keys::kF2) return ModalEnd::Leave;
      if (key == keys::kUp || key == keys::kDown) break;
    }
    // At the end of the calendar's range the selection stays put, and the same day is drawn and
    // presented once more.
    calendar.MoveByDays(key == keys::kUp ? -1 : 1);
  }
}

}  // namespace astroclock
