#include "shell/main_screen.h"

#include "astronomy/horizon.h"
#include "astronomy/moon_phase.h"
#include "calendar_browser/calendar_phase_label.h"
#include "calendar_math/numeric.h"
#include "calendar_math/text_format.h"
#include "cp866/cp866.h"
#include "data/big_digit_font.h"
#include "shell/quarter_line.h"

namespace astroclock {
namespace {

// "Фаза луны:     ", " 100 ", "%  (", " 30 " and "й день)  ".
constexpr std::size_t kMoonPhaseLineColumns = 37;

// The longest date of the calendar's years: "29 фев 4713 до н.э.".
constexpr std::size_t kLongestDate = 19;

// The lines are drawn on every pass: each is written piece by piece at the
// cursor, its label straight from the constant, rather than joined into one
// text first.

// An event's clock time as hours and minutes, with the seconds dropped.
void WriteEventTime(TextScreen& screen, double hours, PolarState polar) {
  if (polar != PolarState::None) {
    screen.Write("нет   "_cp866);
    return;
  }
  screen.Write(std::string_view(FormatClock(hours)).substr(0, 6));
}

// As long as the longest note, so that it wipes the one before.
std::string_view PolarNote(PolarState polar) {
  switch (polar) {
    case PolarState::PolarDay:
      return "(полярный день)"_cp866;
    case PolarState::PolarNight:
      return "(полярная ночь)"_cp866;
    case PolarState::None:
    case PolarState::OtherDay:  // a crossing the other way is today's: neither
      break;
  }
  return "                ";
}

// The quarter line from column 40 to the edge of the screen, which wipes
// whatever a line of another date's length left.  A date before 999 BC is
// one character too long even without the blanks at the end, and one of the
// blanks before the hours gives way, so that the minutes still show.
std::string FittedQuarterLine(std::string line) {
  constexpr std::size_t kRoom = TextScreen::kColumns - 40 + 1;
  while (line.size() > kRoom && line.back() == ' ') line.pop_back();
  if (line.size() > kRoom) {
    const std::size_t gap = line.rfind("  ");
    if (gap != std::string::npos) line.erase(gap, 1);
  }
  if (line.size() < kRoom) line.resize(kRoom, ' ');
  return line;
}

// The value a character of a clock text stands for in the big digits: a
// blank counts as 0, so the hours always show two digits.
int DigitValue(char character) { return character >= '0' && character <= '9' ? character - '0' : 0; }

}  // namespace

std::string_view KeyLineText() { return "<F1> - помощь, <P> - праздники, <Esc> - выход"_cp866; }

int StatusLineColumn(std::size_t length) {
  return static_cast<int>(RoundHalfEven(41 - static_cast<double>(length) / 2));
}

void DrawStatusAndKeyLines(TextScreen& screen, const std::string& status_line, const std::string& notice) {
  screen.SetForeground(kDarkGrey);
  screen.WriteAt(1, StatusLineColumn(status_line.size()), status_line);
  // A window of 24 rows does without the key line; a notice, there for a
  // few seconds, matters more than the JD line meanwhile.
  screen.SetSpareRow(notice.empty() ? 25 : 24);
  if (notice.empty()) {
    screen.WriteAt(25, 17, KeyLineText());
  } else {
    // Blanks behind a short notice hide the keys it stands for, and a
    // longer notice that stood before it: it fills the key line's columns.
    screen.SetForeground(kLightRed);
    screen.WriteAt(25, 17, notice);
    screen.PadTo(TextScreen::kColumns + 1);
    screen.SetForeground(kDarkGrey);
  }
}

void WipeKeyLineNotice(TextScreen& screen) {
  screen.MoveCursor(25, 17);
  screen.PadTo(TextScreen::kColumns + 1);
}

void DrawGlyph(TextScreen& screen, int top, int left, int glyph) {
  for (int r = 1; r <= 5; ++r) screen.WriteAt(top + r - 1, left, BigDigitRow(glyph, r));
}

void DrawBigClock(TextScreen& screen, const PassTimes& time) {
  // " hh:mm:ss": the sign position, hours, minutes and seconds.
  const std::string clock = FormatClock(time.LocalTimeOfDay);
  screen.SetForeground(kLightGreen);
  DrawGlyph(screen, 5, 5, DigitValue(clock[1]));
  DrawGlyph(screen, 5, 10, DigitValue(clock[2]));
  DrawGlyph(screen, 5, 20, DigitValue(clock[4]));
  DrawGlyph(screen, 5, 25, DigitValue(clock[5]));
  DrawGlyph(screen, 5, 15, DigitValue(clock[8]) % 2 == 0 ? kBigDigitColon : kBigDigitBlank);
  screen.WriteAt(9, 30, std::string_view(clock).substr(7, 2));
  const CalendarDate& today = time.LocalDate;
  screen.WriteAt(3, 13, FormatDate(today.Day, today.Month, today.Year));
  screen.PadTo(13 + static_cast<int>(kLongestDate));
}

void DrawTimeLines(TextScreen& screen, const PassTimes& time) {
  screen.SetForeground(kWhite);
  // Each date padded to the longest, so that a clock set to a year of
  // fewer digits leaves nothing of the longer line behind.
  const auto date_and_time = [&screen](const CalendarDate& date, double hours) {
    const int start = screen.CursorColumn();
    screen.Write(FormatDate(Int(date.Day), date.Month, date.Year));
    screen.Write(" ");
    screen.Write(FormatClock(hours));
    screen.PadTo(start + static_cast<int>(kLongestDate) + 10);
  };
  screen.WriteAt(12, 3, "Всемирное: "_cp866);
  date_and_time(time.UtDate, time.UtHours);
  screen.WriteAt(11, 2, "Московское: "_cp866);
  date_and_time(time.MoscowDate, time.MoscowHours);
  screen.MoveCursor(13, 3);
  screen.PadTo(3 + 32);
}

void DrawSiderealLine(TextScreen& screen, double local_sidereal_time) {
  screen.SetForeground(kCyan);
  screen.WriteAt(11, 40, "Местное звездное время:   "_cp866);
  screen.Write(FormatClock(local_sidereal_time));
}

void DrawMoonPhaseLine(TextScreen& screen, const MoonNow& moon, double jd_ut) {
  screen.SetForeground(kWhite);
  screen.WriteAt(7, 40, "Фаза луны:     "_cp866);
  screen.Write(MoonPhaseText(moon.IlluminatedFraction, MoonAge(jd_ut, moon.LastNewMoonJd)));
  screen.Write("  ");
  // The two blanks at the end wipe one digit less of the percentage or of
  // the age; a clock set from 100 % on day 15 to 0 % on day 1 shortens the
  // line by three, so it always takes the room of its longest form.
  screen.PadTo(40 + static_cast<int>(kMoonPhaseLineColumns));
}

bool SunCoordinatesShown(const SkyNow& sky) {
  const double declination = sky.SunDeclination;
  return (declination > -0.5 && declination < 0.5) || declination > 23.43 || declination < -23.43;
}

bool SundialTimeShown(const SkyNow& sky, double local_time_of_day, const SunriseResult& today) {
  if (SunCoordinatesShown(sky)) return false;
  const bool after_sunrise = today.SunriseHours < local_time_of_day;
  const bool before_sunset = local_time_of_day < today.SunsetHours;
  if (today.SunsetHours < today.SunriseHours) return after_sunrise || before_sunset;
  return after_sunrise && before_sunset;
}

void DrawSunLines(TextScreen& screen, const SkyNow& sky, bool sundial_shown) {
  if (SunCoordinatesShown(sky)) {
    screen.SetForeground(kLightBlue);
    screen.WriteAt(9, 40, "Долгота Солнца:           "_cp866);
    screen.Write(FormatAngleSeconds(sky.SunLongitude));
    screen.Write("   ");
    screen.WriteAt(10, 40, "Склонение Солнца:         "_cp866);
    screen.Write(FormatAngleSeconds(sky.SunDeclination));
    screen.Write("   ");
    return;
  }
  screen.SetForeground(kCyan);
  screen.MoveCursor(9, 40);
  screen.PadTo(40 + 39);
  if (sundial_shown) {
    screen.WriteAt(10, 40, "По солнечным часам:       "_cp866);
    screen.Write(FormatClock(sky.SolarTime));
  } else {
    screen.WriteAt(10, 40, "Уравнение времени:        "_cp866);
    screen.Write(FormatClock(sky.EquationOfTimeHours));
  }
  screen.Write("  ");
}

void DrawAltitudeAzimuth(TextScreen& screen, const SkyNow& sky) {
  screen.SetForeground(kLightGrey);
  screen.WriteAt(5, 40, "Высота:"_cp866);
  screen.Write(FormatAngle(ShownSunAltitude(sky)));
  screen.Write(" ");
  screen.PadTo(57);
  screen.WriteAt(5, 57, "Азимут:"_cp866);
  screen.Write(FormatAngle(ShownAzimuth(sky.SunAzimuthFromSouth)));
  screen.Write("   ");
}

void DrawSunriseSunset(TextScreen& screen, const SunriseResult& sun) {
  screen.SetForeground(kWhite);
  screen.WriteAt(3, 40, "Восход солнца: "_cp866);
  WriteEventTime(screen, sun.SunriseHours, sun.SunrisePolar);
  screen.WriteAt(4, 40, "Заход солнца:  "_cp866);
  WriteEventTime(screen, sun.SunsetHours, sun.SunsetPolar);
  screen.Write(" ");
  screen.Write(PolarNote(PolarStateOfDay(sun)));
}

void DrawQuarterLine(TextScreen& screen, const NearestPhase& quarter, double offset_hours) {
  screen.SetForeground(kWhite);
  screen.WriteAt(8, 40, FittedQuarterLine(QuarterLineText(quarter.Jd, quarter.Phase, offset_hours)));
}

}  // namespace astroclock
