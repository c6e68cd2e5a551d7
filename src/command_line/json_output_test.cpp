#include "command_line/json_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calendar_browser/calendar_phase_label.h"
#include "calendar_math/text_format.h"
#include "command_line/one_shot.h"
#include "command_line/sky_table.h"
#include "cp866/cp866.h"
#include "data/version.h"
#include "fakes/temp_folder.h"
#include "shell/configuration.h"
#include "shell/configuration_text.h"
#include "shell/sky_place.h"
#include "system_files/system_file_system.h"
#include "system_zones/system_zone_database.h"

namespace astroclock {
namespace {

using nlohmann::json;

TEST(LocalTimeText, TheClockOfTheMomentToTheSecond) {
  struct Case {
    double LocalJd;
    long long Offset;
    const char* Local;
    const char* Ut;
  };
  const Case cases[] = {
      {2452355.0, 10800, "2002-03-21T12:00:00+03:00", "2002-03-21T09:00:00Z"},
      // UT on the day before, and an offset west of Greenwich.
      {2452354.5 + 1.0 / 24, -18000, "2002-03-21T01:00:00-05:00", "2002-03-21T06:00:00Z"},
      {2452354.5 + 1.0 / 24, 10800, "2002-03-21T01:00:00+03:00", "2002-03-20T22:00:00Z"},
      // The seconds cut as the screens cut their minutes: a hair short of
      // 12:00 is 11:59:59, a hair within the clock's tolerance is 12:00:00.
      {2452355.0 - 0.01 / 86400, 0, "2002-03-21T11:59:59+00:00", "2002-03-21T11:59:59Z"},
      {2452355.0 - 0.0001 / 86400, 0, "2002-03-21T12:00:00+00:00", "2002-03-21T12:00:00Z"},
      // Never 24:00:00 on the day before.
      {2452355.5 - 0.0001 / 86400, 0, "2002-03-21T23:59:59+00:00", "2002-03-21T23:59:59Z"},
      // The local mean time of a zone's first years, seconds and all.
      {2452355.0, 9017, "2002-03-21T12:00:00+02:30:17", "2002-03-21T09:29:43Z"},
      // Julian dates before the reform; astronomical years, signed outside 0..9999.
      {DateToJulianDay({31, 12, 0}), 0, "0000-12-31T00:00:00+00:00", "0000-12-31T00:00:00Z"},
      {DateToJulianDay({31, 12, 0}), 3600, "0000-12-31T00:00:00+01:00", "0000-12-30T23:00:00Z"},
      {DateToJulianDay({21, 3, -500}), 0, "-0500-03-21T00:00:00+00:00", "-0500-03-21T00:00:00Z"},
      {DateToJulianDay({1, 1, 10000}), 0, "+10000-01-01T00:00:00+00:00", "+10000-01-01T00:00:00Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalTimeText(c.LocalJd, c.Offset), c.Local) << c.LocalJd;
    EXPECT_EQ(UtTimeText(c.LocalJd, c.Offset), c.Ut) << c.LocalJd;
  }
}

// The clock text the sky screen shows for a JSON time: "  6:56", or "   нет".
std::string ShownClock(const json& time) {
  if (time.is_null()) return "   нет";
  const std::string text = time.get<std::string>();
  const std::size_t t = text.find('T');
  const int hours = std::stoi(text.substr(t + 1, 2));
  std::string shown = hours < 10 ? "  " : " ";
  return shown + std::to_string(hours) + ":" + text.substr(t + 4, 2);
}

// The value column of a row of the sky screen, in UTF-8.
std::string RowValue(const std::vector<SkyRow>& rows, int row) {
  for (const SkyRow& r : rows)
    if (r.Row == row) return Cp866ToUtf8(r.Value);
  return "(no row)";
}

SkyPlace MoscowPlace() {
  Configuration moscow;
  moscow.Latitude = 55.75;
  moscow.Longitude = 37.62;
  moscow.TimeZone = 3;
  moscow.TownName = Text("Москва"_cp866);
  return SkyPlaceOf(moscow);
}

// Every figure of the JSON against the text the sky screen shows for it.
TEST(SkyJson, EveryFigureIsTheScreens) {
  SkyPlace murmansk = MoscowPlace();
  murmansk.Place = {68.97, 33.08};
  SkyPlace south = MoscowPlace();
  south.Place = {-77.85, 166.67};
  SkyPlace north = MoscowPlace();
  north.Place = {70, 0};
  north.TimeZone = 0;
  north.Clock = FixedOffset(0);
  struct Case {
    const char* Name;
    CalendarDate Date;
    SkyPlace Place;
  };
  const Case cases[] = {
      {"the README's day at the default place", {21, 3, 2002}, SkyPlaceOf(Configuration())},
      {"Moscow at the equinox", {21, 3, 2002}, MoscowPlace()},
      {"Moscow on summer time, white nights", {21, 6, 2002}, MoscowPlace()},
      {"Moscow in winter", {26, 12, 2026}, MoscowPlace()},
      {"a day without moonrise", {2, 11, 2026}, MoscowPlace()},
      {"a polar day", {21, 6, 2026}, murmansk},
      {"a polar night", {21, 6, 2026}, south},
      {"501 BC", {21, 3, -500}, MoscowPlace()},
      // The precise Sun's days of one crossing.
      {"70 N, a sunset only", {26, 7, 2024}, north},
      {"70 N, a sunrise only", {15, 5, 2024}, north},
  };
  for (const Ephemeris ephemeris : {Ephemeris::Classic, Ephemeris::Precise})
    for (Case c : cases) {
      SCOPED_TRACE(c.Name + std::string(ephemeris == Ephemeris::Precise ? " (precise)" : " (classic)"));
      c.Place.Sky = ephemeris;
      const std::vector<SkyRow> rows = SkyRowsOf(c.Date, c.Place);
      const json output = json::parse(SkyJson(c.Date, c.Place, nullptr));
      EXPECT_EQ(output["ephemeris"], ephemeris == Ephemeris::Precise ? "precise" : "classic");
      const json& sky = output["sky"];
      const json& sun = sky["sun"];
      const json& moon = sky["moon"];
      EXPECT_EQ(RowValue(rows, 4), ShownClock(sun["sunrise"]));
      EXPECT_EQ(RowValue(rows, 5), ShownClock(sun["sunset"]));
      EXPECT_EQ(RowValue(rows, 6).substr(0, 6), ShownClock(sun["noon"]));
      const char* twilights[] = {"civil_twilight", "nautical_twilight", "astronomical_twilight"};
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(RowValue(rows, 8 + i),
                  ShownClock(sun[twilights[i]]["begin"]) + " -" + ShownClock(sun[twilights[i]]["end"]))
            << twilights[i];
      }
      // The moonrise's row may go on with "весь день над горизонтом".
      const std::string moonrise = ShownClock(moon["rise"]);
      EXPECT_EQ(RowValue(rows, 12).substr(0, moonrise.size()), moonrise);
      EXPECT_EQ(RowValue(rows, 13), ShownClock(moon["set"]));
      EXPECT_EQ(RowValue(rows, 14),
                Cp866ToUtf8(MoonPhaseText(moon["illuminated_percent_at_noon"].get<double>() / 100,
                                          moon["age_days_at_noon"].get<double>())));
      for (int i = 0; i < 4; ++i) {
        const std::string phase = RowValue(rows, 16 + i);
        EXPECT_EQ(phase.substr(phase.size() - 6), ShownClock(sky["next_phases"][i]["time"])) << i;
        const std::string season = RowValue(rows, 21 + i);
        EXPECT_EQ(season.substr(season.size() - 6), ShownClock(sky["seasons"][i]["time"])) << i;
      }
      EXPECT_EQ(output["program"], "astroclock");
      EXPECT_EQ(output["version"], std::string(kVersionNumber));
      EXPECT_EQ(output["place"]["latitude"], c.Place.Place.Latitude);
    }
}

TEST(SkyJson, WhyAnEventIsMissing) {
  SkyPlace murmansk = MoscowPlace();
  murmansk.Place = {68.97, 33.08};
  const json polar = json::parse(SkyJson({21, 6, 2026}, murmansk, nullptr))["sky"]["sun"];
  EXPECT_EQ(polar["polar"], "day");
  EXPECT_EQ(polar["sunrise_missing"], "polar_day");
  EXPECT_EQ(polar["civil_twilight"]["end_missing"], "sun_stays_above");
  const json white_night = json::parse(SkyJson({21, 6, 2002}, MoscowPlace(), nullptr))["sky"]["sun"];
  EXPECT_TRUE(white_night["polar"].is_null());
  EXPECT_FALSE(white_night.contains("sunrise_missing"));
  EXPECT_EQ(white_night["nautical_twilight"]["begin_missing"], "sun_stays_above");
  const json no_rise = json::parse(SkyJson({2, 11, 2026}, MoscowPlace(), nullptr))["sky"]["moon"];
  EXPECT_TRUE(no_rise["rise"].is_null());
  EXPECT_EQ(no_rise["rise_missing"], "not_this_day");
  EXPECT_FALSE(no_rise.contains("set_missing"));
}

// The precise setting's one-crossing day: the other event is another
// day's, and the day is no polar one.
TEST(SkyJson, APreciseDayOfOneCrossing) {
  SkyPlace north = MoscowPlace();
  north.Place = {70, 0};
  north.TimeZone = 0;
  north.Clock = FixedOffset(0);
  north.Sky = Ephemeris::Precise;
  const json sunset_only = json::parse(SkyJson({26, 7, 2024}, north, nullptr))["sky"]["sun"];
  EXPECT_EQ(sunset_only["sunrise"], nullptr);
  EXPECT_EQ(sunset_only["sunrise_missing"], "not_this_day");
  EXPECT_TRUE(sunset_only["sunset"].is_string());
  EXPECT_EQ(sunset_only["polar"], nullptr);
  const json polar = json::parse(SkyJson({24, 7, 2024}, north, nullptr))["sky"]["sun"];
  EXPECT_EQ(polar["sunrise_missing"], "polar_day");
  EXPECT_EQ(polar["polar"], "day");
}

TEST(SkyJson, ThePlaceAndTheCalendar) {
  const json output = json::parse(SkyJson({21, 6, 2002}, MoscowPlace(), nullptr));
  EXPECT_EQ(output["place"]["town"], "Москва");
  EXPECT_TRUE(output["place"]["zone"].is_null());
  EXPECT_EQ(output["place"]["standard_offset_hours"], 3);
  EXPECT_EQ(output["sky"]["date"], "2002-06-21");
  EXPECT_EQ(output["sky"]["calendar"], "gregorian");
  // Summer time: the clock four hours ahead in June, three at the winter solstice.
  EXPECT_TRUE(output["sky"]["sun"]["noon"].get<std::string>().ends_with("+04:00"));
  EXPECT_TRUE(output["sky"]["seasons"][3]["time"].get<std::string>().ends_with("+03:00"));
  const json old = json::parse(SkyJson({4, 10, 1582}, MoscowPlace(), nullptr))["sky"];
  EXPECT_EQ(old["date"], "1582-10-04");
  EXPECT_EQ(old["calendar"], "julian");
  EXPECT_EQ(json::parse(SkyJson({15, 10, 1582}, MoscowPlace(), nullptr))["sky"]["calendar"], "gregorian");
}

// The table's array holds, day by day, exactly what --sky --json gives for
// that day, one day a line: over a leap year with both jumps of the clock,
// on the zone database's clock too (Moscow's standard hours changed in
// March 2011); through a polar year; across the calendar's reform and into
// 1 BC.  The years are asked a month at a time: a table's text of more than
// 128 KB would move the C library's threshold for taking memory from the
// system, which the long run's count of the heap in use would see.
TEST(SkyTableJson, EachElementIsTheSingleSkyJsonOfItsDay) {
  SystemZoneDatabase database;
  const std::unique_ptr<TimeZone> moscow_zone = database.Load("Europe/Moscow");
  Configuration moscow;
  moscow.Latitude = 55.75;
  moscow.Longitude = 37.62;
  moscow.TimeZone = 3;
  moscow.TownName = Text("Москва"_cp866);
  SkyPlace murmansk = MoscowPlace();
  murmansk.Place = {68.97, 33.08};
  struct Case {
    const char* Name;
    CalendarDate From;
    int Days;
    SkyPlace Place;
    const TimeZone* Zone;
  };
  std::vector<Case> cases = {
      {"Moscow, 2024", {1, 1, 2024}, 366, MoscowPlace(), nullptr},
      {"Murmansk, 2026", {1, 1, 2026}, 365, murmansk, nullptr},
      {"the reform", {25, 9, 1582}, 30, MoscowPlace(), nullptr},
      {"into 1 BC", {20, 12, -1}, 20, MoscowPlace(), nullptr},
      {"Murmansk, 2026, precise", {1, 1, 2026}, 365, murmansk, nullptr},
  };
  cases.back().Place.Sky = Ephemeris::Precise;
  if (moscow_zone) {
    cases.push_back({"Europe/Moscow, 2010-2011",
                     {1, 10, 2010},
                     200,
                     SkyPlaceOf(moscow, moscow_zone.get()),
                     moscow_zone.get()});
  }
  constexpr int kMonth = 31;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (int start = 0; start < c.Days; start += kMonth) {
      const int days = std::min(kMonth, c.Days - start);
      const std::string text = SkyTableJson(DateAfter(c.From, start), days, c.Place, c.Zone);
      const json table = json::parse(text);
      ASSERT_TRUE(table.is_array());
      ASSERT_EQ(table.size(), static_cast<std::size_t>(days));
      std::istringstream lines(text);
      std::string line;
      for (int i = 0; i < days; ++i) {
        const CalendarDate day = DateAfter(c.From, start + i);
        std::getline(lines, line);
        // The line is the day's element, with the array's bracket or comma.
        std::string single = SkyJson(day, c.Place, c.Zone);
        single.pop_back();
        EXPECT_EQ(line, (i == 0 ? "[" : "") + single + (i + 1 == days ? "]" : ","))
            << day.Day << "." << day.Month << "." << day.Year;
      }
      EXPECT_FALSE(std::getline(lines, line)) << "one line a day";
    }
  }
}

TEST(ErrorJson, TheMistakeForAScript) {
  const json error = json::parse(ErrorJson("неизвестный параметр «--nope»", 2));
  EXPECT_EQ(error["program"], "astroclock");
  EXPECT_EQ(error["version"], std::string(kVersionNumber));
  EXPECT_EQ(error["error"], "неизвестный параметр «--nope»");
  EXPECT_EQ(error["exit_status"], 2);
  // Bytes from the command line that are not UTF-8 still give a document.
  EXPECT_EQ(json::parse(ErrorJson("файл «\xff»", 2))["error"], "файл «\xef\xbf\xbd»");
  EXPECT_TRUE(ErrorJson("x", 2).ends_with("}\n"));
}

// The screen's date of an ISO date: "2002-01-07" is " 7 янв 2002".
std::string ShownDate(const json& date) {
  const std::string text = date.get<std::string>();
  const std::size_t month = text.find('-', 1);
  return Cp866ToUtf8(FormatDate(std::stod(text.substr(month + 4, 2)), std::stod(text.substr(month + 1, 2)),
                                std::stod(text.substr(0, month))));
}

// The date of an ISO time.
json DateOf(const json& time) {
  const std::string text = time.get<std::string>();
  return text.substr(0, text.find('T'));
}

// The clock text with seconds of an ISO time, as the time lines write it: "  2:00:00".
std::string ShownSeconds(const json& time) {
  const std::string text = time.get<std::string>();
  const std::size_t t = text.find('T');
  const double hours = std::stod(text.substr(t + 1, 2)) + std::stod(text.substr(t + 4, 2)) / 60 +
                       std::stod(text.substr(t + 7, 2)) / 3600;
  return Cp866ToUtf8(FormatClock(hours));
}

// Every figure of --print --json against the main screen the same pass drew.
TEST(MainScreenJson, EveryFigureIsTheScreens) {
  SystemFileSystem disk;
  NoZoneDatabase no_zones;
  TempFolder folder;
  const ReadOnlyConfiguration classic =
      ReadConfigurationReadOnly(disk, folder / "astroclock.ini", folder / "astroclock");
  struct Case {
    const char* Name;
    LocalDateTime Moment;
  };
  const Case cases[] = {
      {"the README's pass", {2002, 3, 21, 4, 21, 30, 17, 0}},
      {"a summer night", {2026, 6, 21, 0, 2, 5, 9, 0}},
      {"501 BC", {-500, 3, 21, 0, 12, 0, 0, 0}},
  };
  folder.Write("precise.ini", DefaultConfigurationText("x") + "ephemeris=precise\r\n");
  const ReadOnlyConfiguration precise = ReadConfigurationReadOnly(disk, folder / "precise.ini", "x");
  ASSERT_EQ(precise.Values.Sky, Ephemeris::Precise);
  for (const ReadOnlyConfiguration* read : {&classic, &precise})
    for (const Case& c : cases) {
      const ReadOnlyConfiguration& configuration = *read;
      SCOPED_TRACE(c.Name + std::string(read == &precise ? " (precise)" : " (classic)"));
      const PrintedScreen printed =
          PrintMainScreen(configuration, c.Moment, std::nullopt, no_zones, TextColours::None);
      ASSERT_EQ(printed.Result.ExitStatus, 0);
      const std::string& screen = printed.Text;
      const json output = json::parse(MainScreenJson(configuration, printed, no_zones));
      EXPECT_EQ(output["ephemeris"], read == &precise ? "precise" : "classic");
      const auto shows = [&screen](const std::string& text) {
        EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;
      };
      shows("Восход солнца: " + ShownClock(output["sun"]["sunrise"]));
      shows("Заход солнца:  " + ShownClock(output["sun"]["sunset"]));
      shows("Всемирное: " + ShownDate(DateOf(output["clock"]["ut"])) + " " +
            ShownSeconds(output["clock"]["ut"]));
      // In years BC the sidereal time's label covers the Moscow line's seconds.
      shows("Московское: " + ShownDate(DateOf(output["clock"]["moscow"])) + " " +
            ShownSeconds(output["clock"]["moscow"]).substr(0, 6));
      shows("Местное звездное время:   " +
            Cp866ToUtf8(FormatClock(output["clock"]["local_sidereal_time_hours"].get<double>())));
      shows("Высота:" + Cp866ToUtf8(FormatAngle(output["sun"]["altitude"].get<double>())));
      shows("Азимут:" + Cp866ToUtf8(FormatAngle(output["sun"]["azimuth"].get<double>())));
      shows("Фаза луны:     " +
            Cp866ToUtf8(MoonPhaseText(output["moon"]["illuminated_percent"].get<double>() / 100,
                                      output["moon"]["age_days"].get<double>())));
      const json& quarter = output["moon"]["nearest_phase"];
      shows(ShownDate(json(
                quarter["time"].get<std::string>().substr(0, quarter["time"].get<std::string>().find('T')))) +
            " " + ShownClock(quarter["time"]));
      shows("Фаза луны: " +
            Cp866ToUtf8(MoonPercentText(output["calendar"]["moon_illuminated_percent"].get<double>() / 100)));
    }
}

// Each feast's date against the line the holidays screen gives it, and the
// Western Easter against the text beside the list.
TEST(HolidaysJson, EveryDateIsTheScreens) {
  for (const int year : {2002, 2024, 1582, 1583, 33, 0, 10000, 32768}) {
    SCOPED_TRACE(year);
    const json output = json::parse(HolidaysJson(year));
    EXPECT_EQ(output["year"], year);
    const std::string screen = HolidaysText(year);
    const json& feasts = output["feasts"];
    ASSERT_EQ(feasts.size(), 15u);
    for (const json& feast : feasts) {
      const std::string line = feast["name"].get<std::string>() + ":";
      const std::size_t at = screen.find("  " + line);
      ASSERT_NE(at, std::string::npos) << line;
      const std::string row = screen.substr(at, screen.find('\n', at) - at);
      EXPECT_NE(row.find(ShownDate(feast["date"])), std::string::npos) << row;
    }
    if (year > 1582) {
      EXPECT_NE(screen.find(ShownDate(output["western_easter"])), std::string::npos);
    } else {
      EXPECT_TRUE(output["western_easter"].is_null());
      EXPECT_EQ(output["western_easter_missing"], "before_gregorian_calendar");
    }
  }
}

TEST(HolidaysJson, KeysAndBothCalendars) {
  const json output = json::parse(HolidaysJson(2024));
  EXPECT_EQ(output["program"], "astroclock");
  const json& easter = output["feasts"][7];
  EXPECT_EQ(easter["feast"], "easter");
  EXPECT_EQ(easter["date"], "2024-05-05");
  EXPECT_EQ(easter["julian_calendar_date"], "2024-04-22");
  EXPECT_EQ(easter["calendar"], "gregorian");
  EXPECT_EQ(output["western_easter"], "2024-03-31");
  // The feasts of 1582 before the reform are dated in the Julian calendar,
  // Christmas on 25 December of the year before; those after it are not.
  const json old = json::parse(HolidaysJson(1582))["feasts"];
  EXPECT_EQ(old[0]["date"], "1581-12-25");
  EXPECT_EQ(old[14]["feast"], "presentation_of_the_theotokos");
  EXPECT_EQ(old[14]["date"], "1582-12-01");
  EXPECT_EQ(old[14]["julian_calendar_date"], "1582-11-21");
  EXPECT_EQ(old[14]["calendar"], "gregorian");
  EXPECT_EQ(old[0]["calendar"], "julian");
  EXPECT_EQ(old[0]["date"], old[0]["julian_calendar_date"]);
  EXPECT_EQ(json::parse(HolidaysJson(0))["feasts"][0]["date"], "-0001-12-25");
}

}  // namespace
}  // namespace astroclock
