#include "system_zones/posix_rule_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_time_zone.h"

namespace astroclock {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(ParsePosixRule, OffsetsEastOfUtAndSummerTime) {
  struct Case {
    const char* text;
    double standard_hours;
    std::optional<double> summer_hours;  // none: no summer time
  } const cases[] = {
      {"JST-9", 9, std::nullopt},
      {"UTC0", 0, std::nullopt},
      {"EST5", -5, std::nullopt},
      {"EST+5", -5, std::nullopt},
      {"IST-5:30", 5.5, std::nullopt},
      {"<+0330>-3:30", 3.5, std::nullopt},  // a quoted name of digits
      {"<-03>3", -3, std::nullopt},
      {"LMT-0:44:30", 0.74166666666666667, std::nullopt},  // seconds too
      {"AAA-24:59:59", 24.99972222222222, std::nullopt},   // the farthest an offset goes
      {"EST5EDT,M3.2.0,M11.1.0", -5, -4},
      {"EST5EDT", -5, -4},  // the switches of the United States
      {"EST5EDT,", -5, -4},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1, 2},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 10, 11},
      {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 10.5, 11},  // half an hour of summer time
      {"EST5EDT,J60/2,J300/2", -5, -4},
      {"EST5EDT,0,365", -5, -4},
      {"EST5EDT,M3.2.0/-1,M11.1.0/167", -5, -4},
      {"EST5EDT,M3.2.0/+1:30:15,M11.1.0/26", -5, -4},
      {"JST-9junk", 9, 10},  // a second name is summer time's, as the C library reads it
  };
  for (const auto& c : cases) {
    const std::optional<PosixRule> rule = ParsePosixRule(c.text);
    ASSERT_TRUE(rule) << c.text;
    EXPECT_DOUBLE_EQ(static_cast<double>(rule->StandardOffset.count()) / 3600, c.standard_hours) << c.text;
    EXPECT_EQ(rule->HasSummerTime, c.summer_hours.has_value()) << c.text;
    if (c.summer_hours) {
      EXPECT_DOUBLE_EQ(static_cast<double>(rule->SummerOffset.count()) / 3600, *c.summer_hours) << c.text;
    }
  }
}

TEST(ParsePosixRule, TextsThatAreNoRule) {
  for (const char* text : {
           "",
           "JST",                          // no offset
           "JS-9",                         // a name of two letters
           "<+9>-9",                       // a quoted one of two
           "<+09-9",                       // unclosed
           "<+0 9>-9",                     // a blank in it
           "JST-9,",                       // a switch without summer time
           "JST-9,M3.2.0,M11.1.0",         // the same
           "JST-9 ",                       // something after the end
           "JST-9:",                       // minutes missing
           "EST25",                        // past 24 hours
           "EST5:60",                      // 60 minutes
           "EST5:30:60",                   // 60 seconds
           "EST5:3:0:0",                   // a fourth part
           "EST5EDT,M3.2.0",               // no end
           "EST5EDT,M3.2.0,",              // an empty end
           "EST5EDT,M3.2.0,M11.1.0,",      // a third switch
           "EST5EDT,M13.2.0,M11.1.0",      // month 13
           "EST5EDT,M0.2.0,M11.1.0",       // month 0
           "EST5EDT,M3.6.0,M11.1.0",       // week 6
           "EST5EDT,M3.0.0,M11.1.0",       // week 0
           "EST5EDT,M3.2.7,M11.1.0",       // weekday 7
           "EST5EDT,M3.2,M11.1.0",         // no weekday
           "EST5EDT,J0,J300",              // Julian days from 1
           "EST5EDT,J366,J300",            // to 365
           "EST5EDT,366,300",              // days from 0 to 365
           "EST5EDT,M3.2.0/168,M11.1.0",   // past 167 hours
           "EST5EDT,M3.2.0/2:60,M11.1.0",  // 60 minutes
           "EST5EDT,M3.2.0/,M11.1.0",      // no time after the slash
           "EST5EDT4:",                    // summer time's minutes missing
           "Europe/Berlin",                // a zone's name
           "foo",
           "Nowhere/Zone",
       }) {
    EXPECT_FALSE(ParsePosixRule(text)) << text;
  }
}

// Local time, the offsets and the stretch they hold, as for the zones of the
// database (the New York and Sydney rows are those of the database's test).
TEST(PosixRulePeriodAt, TheOffsetsAndTheirPeriod) {
  struct Case {
    const char* rule;
    UtcInstant instant;
    double offset_hours;
    bool summer_time;
    UtcInstant begin, end;
  } const cases[] = {
      {"JST-9", UtcMoment(2025, 7, 1), 9, false, UtcInstant::min(), UtcInstant::max()},
      // The second Sunday of March and the first of November, at 02:00 local.
      {"EST5EDT,M3.2.0,M11.1.0", UtcMoment(2025, 3, 9, 6, 59, 59), -5, false, UtcMoment(2024, 11, 3, 6),
       UtcMoment(2025, 3, 9, 7)},
      {"EST5EDT,M3.2.0,M11.1.0", UtcMoment(2025, 3, 9, 7), -4, true, UtcMoment(2025, 3, 9, 7),
       UtcMoment(2025, 11, 2, 6)},
      {"EST5EDT,M3.2.0,M11.1.0", UtcMoment(2025, 11, 2, 6), -5, false, UtcMoment(2025, 11, 2, 6),
       UtcMoment(2026, 3, 8, 7)},
      // Without switches: the same.
      {"EST5EDT", UtcMoment(2025, 7, 1), -4, true, UtcMoment(2025, 3, 9, 7), UtcMoment(2025, 11, 2, 6)},
      // The southern summer runs over the new year.
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", UtcMoment(2025, 1, 15, 12), 11, true, UtcMoment(2024, 10, 5, 16),
       UtcMoment(2025, 4, 5, 16)},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", UtcMoment(2025, 7, 15), 10, false, UtcMoment(2025, 4, 5, 16),
       UtcMoment(2025, 10, 4, 16)},
      // Half an hour of summer time, from 02:00 standard time to 02:00 summer time.
      {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", UtcMoment(2025, 7, 1), 10.5, false, UtcMoment(2025, 4, 5, 15),
       UtcMoment(2025, 10, 4, 15, 30)},
      // 2024 is a leap year: J60 is 1 March, 59 is 29 February; J300 and 300
      // are both 27 October.
      {"EST5EDT,J60/2,J300/2", UtcMoment(2024, 7, 1), -4, true, UtcMoment(2024, 3, 1, 7),
       UtcMoment(2024, 10, 27, 6)},
      {"EST5EDT,59/2,300/2", UtcMoment(2024, 7, 1), -4, true, UtcMoment(2024, 2, 29, 7),
       UtcMoment(2024, 10, 27, 6)},
      // Times before the day and past it: 23:00 on the Saturday, 02:00 on the Monday.
      {"EST5EDT,M3.2.0/-1,M11.1.0/26", UtcMoment(2025, 7, 1), -4, true, UtcMoment(2025, 3, 9, 4),
       UtcMoment(2025, 11, 3, 6)},
      // Week 5 is the last: February 2025 has four Sundays, the last on the 23rd.
      {"EST5EDT,M2.5.0,M10.5.0", UtcMoment(2025, 7, 1), -4, true, UtcMoment(2025, 2, 23, 7),
       UtcMoment(2025, 10, 26, 6)},
      // Far from the present the rule holds as well.
      {"EST5EDT,M3.2.0,M11.1.0", UtcMoment(1900, 7, 1), -4, true, UtcMoment(1900, 3, 11, 7),
       UtcMoment(1900, 11, 4, 6)},
  };
  for (const auto& c : cases) {
    const std::optional<PosixRule> rule = ParsePosixRule(c.rule);
    ASSERT_TRUE(rule) << c.rule;
    const ZonePeriod period = PosixRulePeriodAt(*rule, c.instant);
    EXPECT_EQ(period.OffsetHours(), c.offset_hours) << c.rule;
    EXPECT_EQ(period.SummerTime, c.summer_time) << c.rule;
    EXPECT_EQ(period.StandardOffset, rule->StandardOffset) << c.rule;
    EXPECT_EQ(period.Begin, c.begin) << c.rule;
    EXPECT_EQ(period.End, c.end) << c.rule;
  }
}

// The zone the rule gives is the one of the computer's clock.  The C
// library reads TZ from the process's environment once per tzset: this test
// sets it and puts it back (ctest runs each test in a process of its own).
class CLibraryZone {
 public:
  explicit CLibraryZone(const char* rule) {
    const char* saved = std::getenv("TZ");
    if (saved != nullptr) saved_ = saved;
    setenv("TZ", rule, 1);
    tzset();
  }
  ~CLibraryZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  CLibraryZone(const CLibraryZone&) = delete;
  CLibraryZone& operator=(const CLibraryZone&) = delete;

  struct Reading {
    long Offset;
    bool SummerTime;
    friend bool operator==(const Reading&, const Reading&) = default;
  };
  static Reading At(std::int64_t unix_seconds) {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_gmtoff, local.tm_isdst > 0};
  }

 private:
  std::optional<std::string> saved_;
};

std::int64_t UnixSeconds(UtcInstant instant) {
  return std::chrono::floor<seconds>(instant).time_since_epoch().count();
}

TEST(PosixRulePeriodAt, AgreesWithTheCLibrary) {
  struct Case {
    const char* rule;
    int first_year;  // the C library counts the years before 1970 as 1970
  } const cases[] = {
      {"JST-9", 1970},
      {"EST5EDT,M3.2.0,M11.1.0", 1970},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1970},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 1970},
      {"NZST-12NZDT,M9.5.0,M4.1.0/3", 1970},
      {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 1970},
      {"EST5EDT,J60/2,J300/2", 1970},
      {"EST5EDT,59/2,365/2", 1970},
      {"EST5EDT,M3.2.0/-1,M11.1.0/26", 1970},
      {"EST5EDT,M2.5.6/167,M10.5.0/-167", 1970},
      // The switches of an instant's UTC year: the start, at 01:00 of 1
      // January on a clock 13 hours ahead, falls on the UTC year before.
      {"AAA-13BBB,J1/1,J200", 1970},
      {"AAA+11BBB,J365/23,J200", 1970},
      // Summer time all year, and never.
      {"EST5EDT,0/0,J365/25", 1970},
      {"EST5EDT,M3.2.0,M3.2.0", 1970},
      // The C library takes New York's switches, the same from 2007.
      {"EST5EDT", 2007},
  };
  for (const auto& c : cases) {
    const std::optional<PosixRule> rule = ParsePosixRule(c.rule);
    ASSERT_TRUE(rule) << c.rule;
    const CLibraryZone library(c.rule);
    std::vector<std::string> faults;
    const auto expect = [&](bool agree, const char* what, std::int64_t t) {
      if (!agree && faults.size() < 5) faults.push_back(std::string(what) + " at " + std::to_string(t));
    };
    // Every 53 hours, so that each hour of the day and each weekday comes
    // round; the period's ends are checked to the second.
    const std::int64_t last = UnixSeconds(UtcMoment(2040, 1, 1));
    for (std::int64_t t = UnixSeconds(UtcMoment(c.first_year, 1, 1)); t < last; t += 53 * 3600) {
      const ZonePeriod period = PosixRulePeriodAt(*rule, UtcInstant(seconds(t)));
      const CLibraryZone::Reading ours{static_cast<long>(period.Offset.count()), period.SummerTime};
      expect(CLibraryZone::At(t) == ours, "the offsets", t);
      if (period.Begin != UtcInstant::min()) {
        expect(CLibraryZone::At(UnixSeconds(period.Begin)) == ours, "the period's first second", t);
      }
      if (period.End != UtcInstant::max()) {
        const std::int64_t end = UnixSeconds(period.End);
        expect(CLibraryZone::At(end - 1) == ours, "the period's last second", t);
        // An end is a switch, or where a year without one gives way to the next.
        const bool new_year =
            UtcMoment(static_cast<int>(LocalTimeAt(period.End, seconds(0)).Year), 1, 1) == period.End;
        if (!new_year) expect(!(CLibraryZone::At(end) == ours), "a switch at the period's end", t);
      }
    }
    EXPECT_TRUE(faults.empty()) << c.rule << ": " << ::testing::PrintToString(faults);
  }
}

TEST(PosixRuleZone, NamedByItsText) {
  const auto zone = LoadPosixRuleZone("EST5EDT,M3.2.0,M11.1.0");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->Name(), "EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(zone->PeriodAt(UtcMoment(2025, 1, 15)).OffsetHours(), -5);
  EXPECT_EQ(zone->PeriodAt(UtcMoment(2025, 7, 15)).StandardOffsetHours(), -5);
  EXPECT_EQ(zone->PeriodAt(UtcMoment(2025, 7, 15)).SummerOffsetHours(), 1);
  EXPECT_EQ(LoadPosixRuleZone("JST-9,"), nullptr);
  EXPECT_EQ(LoadPosixRuleZone("Asia/Tokyo"), nullptr);
}

}  // namespace
}  // namespace astroclock
