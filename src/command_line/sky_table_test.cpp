#include "command_line/sky_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calendar_math/text_format.h"
#include "command_line/json_output.h"
#include "command_line/one_shot.h"
#include "cp866/cp866.h"
#include "fakes/temp_folder.h"
#include "shell/configuration.h"
#include "shell/sky_place.h"
#include "system_files/system_file_system.h"

namespace astroclock {
namespace {

using nlohmann::json;

SkyPlace PlaceOf(double latitude, double longitude, double zone, std::string_view town_utf8,
                 Ephemeris ephemeris = Ephemeris::Classic) {
  Configuration config;
  config.Latitude = latitude;
  config.Longitude = longitude;
  config.TimeZone = zone;
  config.TownName = Utf8ToCp866(town_utf8);
  config.Sky = ephemeris;
  return SkyPlaceOf(config);
}

// Moscow on the file's summer-time rule, whose clock jumps in March and
// October; Murmansk, beyond the polar circle, in its polar night and day.
const SkyPlace kMoscow = PlaceOf(55.75, 37.62, 3, "Москва");
const SkyPlace kMurmansk = PlaceOf(68.97, 33.08, 3, "Мурманск");
const SkyPlace kPreciseMoscow = PlaceOf(55.75, 37.62, 3, "Москва", Ephemeris::Precise);
const SkyPlace kPreciseMurmansk = PlaceOf(68.97, 33.08, 3, "Мурманск", Ephemeris::Precise);

// The table's lines, each in CP866, so that a byte is a column.
std::vector<std::string> TableLines(const CalendarDate& from, int days, const SkyPlace& place) {
  std::istringstream text(SkyTableText(from, days, place));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(Utf8ToCp866(line));
  return lines;
}

const std::string& RowValue(const std::vector<SkyRow>& rows, int row) {
  for (const SkyRow& r : rows)
    if (r.Row == row) return r.Value;
  static const std::string kNone = "(no row)";
  return kNone;
}

std::string_view RowLabel(const std::vector<SkyRow>& rows, int row) {
  for (const SkyRow& r : rows)
    if (r.Row == row) return r.Label;
  return "(no row)";
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The day's line as the sky screen of that date (--sky=DATE) tells it,
// row by row, and the single --sky --json of the date for why a twilight
// has neither end.
std::string LineFromTheScreen(const CalendarDate& day, const SkyPlace& place) {
  const std::vector<SkyRow> rows = SkyRowsOf(day, place);
  const json sun = json::parse(SkyJson(day, place, nullptr))["sky"]["sun"];
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d", static_cast<int>(day.Day), static_cast<int>(day.Month));
  std::string line = text;

  // Восход, Заход, Долгота дня: " 12 ч 13 мин" is "12:13".
  const std::string& length = RowValue(rows, 7);
  if (length == Text("полярный день"_cp866) || length == Text("полярная ночь"_cp866)) {
    line += "   ";
    line += length;
    line += "  ";
  } else if (Contains(length, " ч "_cp866)) {
    const int hours = std::stoi(length);
    const int minutes = std::stoi(length.substr(length.find(" ч "_cp866) + 3));
    std::snprintf(text, sizeof text, " %2d:%02d", hours, minutes);
    line += RowValue(rows, 4);
    line += RowValue(rows, 5);
    line += text;
  } else {
    line += RowValue(rows, 4);  // none of the three
    line += RowValue(rows, 5);
    line += length;
  }

  // The twilights' "  5:53 - 19:21" is "5:53-19:21".
  const char* twilights[] = {"civil_twilight", "nautical_twilight", "astronomical_twilight"};
  for (int i = 0; i < 3; ++i) {
    const std::string& pair = RowValue(rows, 8 + i);
    line += ' ';
    if (pair == Text("   нет -   нет"_cp866)) {
      const std::string why = sun[twilights[i]]["begin_missing"].get<std::string>();
      EXPECT_EQ(why, sun[twilights[i]]["end_missing"].get<std::string>());
      line += Text(why == "sun_stays_above" ? " не темнеет"_cp866 : "не светлеет"_cp866);
    } else {
      line += pair.substr(1, 5);
      line += '-';
      line += pair.substr(9, 5);
    }
  }

  const std::string& moonrise = RowValue(rows, 12);
  if (Contains(moonrise, "над горизонтом"_cp866)) {
    line += Text("  не заходит"_cp866);
  } else if (Contains(moonrise, "под горизонтом"_cp866)) {
    line += Text(" не восходит"_cp866);
  } else {
    line += ' ';
    line += moonrise.substr(1, 5);
    line += ' ';
    line += RowValue(rows, 13).substr(1, 5);
  }

  // " 42 %  ( 8 й день)"
  std::snprintf(text, sizeof text, " %3d ", std::stoi(RowValue(rows, 14)));
  line += text;

  // The first of the coming phases, and the seasons, when the screen dates them this day.
  std::string_view phase_mark = "  ", season_mark = " ";
  std::string today = FormatDate(day.Day, day.Month, day.Year);
  today += ' ';
  if (RowValue(rows, 16).starts_with(today)) {
    const std::string_view phase = RowLabel(rows, 16);
    phase_mark = phase == "Новолуние:"_cp866        ? "НЛ"_cp866
                 : phase == "Перв. четверть:"_cp866 ? "1Ч"_cp866
                 : phase == "Полнолуние:"_cp866     ? "ПЛ"_cp866
                                                    : "3Ч"_cp866;
  }
  for (int row = 21; row <= 24; ++row) {
    if (!RowValue(rows, row).starts_with(today)) continue;
    season_mark = Contains(std::string(RowLabel(rows, row)), "равноденствие"_cp866) ? "Р"_cp866 : "С"_cp866;
  }
  line += phase_mark;
  line += ' ';
  line += season_mark;
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// The table of a year against the sky screen of each of its days, and the
// seasons and phases marked on the days the screens date them: the leap
// year 2024 in Moscow, across both jumps of its clock; Murmansk's year of
// polar night and polar day, of a Moon that stays up or down all day, of
// sunsets after midnight (the main screen's "25:13"); a leap year before
// AD 1; the days of the calendar's reform; and the years of both places by
// the precise computation, whose day length is the Sun's time above the
// horizon.
TEST(SkyTable, EachLineIsTheSkyScreenOfItsDay) {
  struct Case {
    const char* Name;
    CalendarDate From;
    int Days;
    SkyPlace Place;
  };
  const Case cases[] = {
      {"Moscow, 2024", {1, 1, 2024}, 366, kMoscow},
      {"Murmansk, 2026", {1, 1, 2026}, 365, kMurmansk},
      {"Moscow, 501 BC", {1, 1, -500}, 366, kMoscow},
      {"the reform", {1, 10, 1582}, 20, kMoscow},
      // The precise setting's sunrise, sunset and day length.
      {"Moscow, 2024, precise", {1, 1, 2024}, 366, kPreciseMoscow},
      {"Murmansk, 2026, precise", {1, 1, 2026}, 365, kPreciseMurmansk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<std::string> lines = TableLines(c.From, c.Days, c.Place);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kSkyTableHeaderLines + c.Days));
    int polar_days = 0, polar_nights = 0, marks = 0;
    for (int i = 0; i < c.Days; ++i) {
      const CalendarDate day = DateAfter(c.From, i);
      const std::string& line = lines[kSkyTableHeaderLines + i];
      EXPECT_EQ(Cp866ToUtf8(line), Cp866ToUtf8(LineFromTheScreen(day, c.Place)))
          << day.Day << "." << day.Month << "." << day.Year;
      EXPECT_LE(line.size(), 80u);
      polar_days += Contains(line, "полярный день"_cp866);
      polar_nights += Contains(line, "полярная ночь"_cp866);
      marks += line.size() > 76;
    }
    if (c.Place.Place.Latitude > 66.6) {
      EXPECT_GT(polar_days, 30);
      EXPECT_GT(polar_nights, 20);
    }
    // About 49 principal phases and 4 seasons in a year.
    if (c.Days > 300) {
      EXPECT_GE(marks, 52);
    }
  }
}

TEST(SkyTable, TheHeader) {
  const std::vector<std::string> lines = TableLines({1, 1, 2024}, 366, kMoscow);
  // clang-format off
  const std::vector<std::string> header = {
      "  Солнце и Луна:  1 янв 2024 - 31 дек 2024, Москва",
      "  широта + 55°45', долгота + 37°37'; время местное",
      "  НЛ - новолуние, 1Ч - первая четверть, ПЛ - полнолуние, 3Ч - последняя",
      "  четверть; Р - равноденствие, С - солнцестояние (в этот день по местным часам)",
      "           Солнце              сумерки: начало-конец             Луна",
      "Дата  восх. заход  день   гражд.      навиг.      астрон.   восх. заход   %",
  };
  // clang-format on
  ASSERT_EQ(header.size(), static_cast<std::size_t>(kSkyTableHeaderLines));
  for (std::size_t i = 0; i < header.size(); ++i) EXPECT_EQ(Cp866ToUtf8(lines[i]), header[i]);
  // The March equinox at 3:06 UT on the 20th, the full moon at 7:00 UT on the 25th.
  EXPECT_EQ(Cp866ToUtf8(lines[kSkyTableHeaderLines + 79]),
            "20.03  6:32 18:43 12:11  5:54-19:20  5:10-20:05  4:23-20:51 12:44  5:50  80    Р");
  EXPECT_EQ(Cp866ToUtf8(lines[kSkyTableHeaderLines + 84]),
            "25.03  6:19 18:53 12:34  5:40-19:31  4:56-20:16  4:08-21:04 19:11  6:28 100 ПЛ");
}

// The first fenced block after the heading `heading`, each line ended by "\n".
std::string ReadmeBlockAfter(const std::string& heading) {
  std::ifstream file(std::string(ASTROCLOCK_SOURCE_DIR) + "/README.md");
  std::string line, block;
  bool after_heading = false, inside = false;
  while (std::getline(file, line)) {
    if (line == heading) {
      after_heading = true;
    } else if (after_heading && line.starts_with("```")) {
      if (inside) return block;
      inside = true;
    } else if (inside) {
      block += line + "\n";
    }
  }
  return {};
}

TEST(SkyTable, TheReadmesWeekOfMarch2002) {
  const std::string table = ReadmeBlockAfter("### The table of days");
  ASSERT_FALSE(table.empty());
  TempFolder folder;
  SystemFileSystem disk;
  NoZoneDatabase no_zones;
  const ReadOnlyConfiguration configuration =
      ReadConfigurationReadOnly(disk, folder / "astroclock.ini", folder / "astroclock");
  EXPECT_EQ(SkyTableTextOf(configuration, {18, 3, 2002}, 8, no_zones), table);
}

TEST(SkyTable, OneDayAndALongTownInTheTitle) {
  EXPECT_EQ(Cp866ToUtf8(TableLines({21, 3, 2002}, 1, kMoscow)[0]), "  Солнце и Луна: 21 мар 2002, Москва");
  EXPECT_EQ(TableLines({21, 3, 2002}, 1, kMoscow).size(), static_cast<std::size_t>(kSkyTableHeaderLines + 1));
  const std::string title = TableLines({1, 1, -4712}, 2, PlaceOf(0, 0, 0, std::string(90, 'x')))[0];
  EXPECT_EQ(Cp866ToUtf8(title.substr(0, 61)),
            "  Солнце и Луна:  1 янв 4713 до н.э. -  2 янв 4713 до н.э., x");
  EXPECT_EQ(title.size(), 80u);
}

TEST(SkyTable, DaysFollowTheCivilCalendar) {
  struct Case {
    CalendarDate From;
    int Days;
    CalendarDate Date;
  } const cases[] = {
      {{4, 10, 1582}, 1, {15, 10, 1582}},                                     // the reform's ten days skipped
      {{28, 2, 1500}, 1, {29, 2, 1500}},                                      // a Julian leap day
      {{28, 2, 1900}, 1, {1, 3, 1900}},        {{31, 12, -1}, 1, {1, 1, 0}},  // 2 BC to 1 BC
      {{1, 1, 2024}, 365, {31, 12, 2024}},     {{1, 1, -4712}, 0, {1, 1, -4712}},
      {{21, 3.0, 2002}, 36524, {21, 3, 2102}},
  };
  for (const Case& c : cases) {
    const CalendarDate date = DateAfter(c.From, c.Days);
    EXPECT_EQ(date.Day, c.Date.Day) << c.From.Year << " + " << c.Days;
    EXPECT_EQ(date.Month, c.Date.Month) << c.From.Year << " + " << c.Days;
    EXPECT_EQ(date.Year, c.Date.Year) << c.From.Year << " + " << c.Days;
  }
}

}  // namespace
}  // namespace astroclock
