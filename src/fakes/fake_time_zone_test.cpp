/*
 * Checks the period a hand-made zone reports before, between and after its switches, and which
 * names a database of such zones loads and records.
 */
#include "fakes/fake_time_zone.h"

#include <gtest/gtest.h>

namespace astroclock {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

TEST(FakeTimeZone, PeriodsBetweenTheSwitches) {
  FakeTimeZone lord_howe("Australia/Lord_Howe", hours(10) + minutes(30));
  // The first switch keeps the offset at 10.5 hours and still begins a new period: periods are
  // split at switches, not at changes of the offset.
  lord_howe.Switch(UtcMoment(2025, 4, 5, 15), hours(10) + minutes(30), hours(10) + minutes(30))
      .Switch(UtcMoment(2025, 10, 4, 15, 30), hours(11), hours(10) + minutes(30));

  const ZonePeriod first = lord_howe.PeriodAt(UtcMoment(2025, 1, 15));
  EXPECT_EQ(first.OffsetHours(), 10.5);
  EXPECT_FALSE(first.SummerTime);
  EXPECT_EQ(first.Begin, UtcInstant::min());
  EXPECT_EQ(first.End, UtcMoment(2025, 4, 5, 15));

  // An instant equal to a switch belongs to the period that the switch begins.
  const ZonePeriod winter = lord_howe.PeriodAt(UtcMoment(2025, 4, 5, 15));
  EXPECT_EQ(winter.Begin, UtcMoment(2025, 4, 5, 15));
  EXPECT_EQ(winter.End, UtcMoment(2025, 10, 4, 15, 30));

  const ZonePeriod summer = lord_howe.PeriodAt(UtcMoment(2026, 1, 15));
  EXPECT_EQ(summer.OffsetHours(), 11);
  // 11 hours in all, less the 10.5 of standard time.
  EXPECT_EQ(summer.SummerOffsetHours(), 0.5);
  EXPECT_TRUE(summer.SummerTime);
  EXPECT_EQ(summer.End, UtcInstant::max());
  EXPECT_EQ(lord_howe.Questions(), 3);
}

TEST(FakeZoneDatabase, LoadsOnlyTheZonesItHolds) {
  FakeZoneDatabase database;
  database.Add(FakeTimeZone("America/New_York", hours(-5)));
  ASSERT_NE(database.Load("America/New_York"), nullptr);
  EXPECT_EQ(database.Load("America/New_York")->PeriodAt(UtcMoment(2025, 1, 1)).OffsetHours(), -5);
  EXPECT_EQ(database.Load("Europe/Moskow"), nullptr);
  EXPECT_EQ(database.LoadSystem(), nullptr);
  database.SetSystemZone("America/New_York");
  ASSERT_NE(database.LoadSystem(), nullptr);
  EXPECT_EQ(database.LoadSystem()->Name(), "America/New_York");
  // Three calls of Load() and three of LoadSystem(), the failed ones included.
  EXPECT_EQ(database.Requests().size(), 6u);
  EXPECT_EQ(database.Requests()[2], "Europe/Moskow");
  EXPECT_EQ(database.Requests()[3], "");
}

}  // namespace
}  // namespace astroclock
