#include "services/zone_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "fakes/fake_time_zone.h"

namespace astroclock {
namespace {

using std::chrono::hours;

// Berlin's year 2025 by hand: summer time from 30 March to 26 October.
std::unique_ptr<FakeTimeZone> Berlin2025() {
  auto zone = std::make_unique<FakeTimeZone>("Europe/Berlin", hours(1));
  zone->Switch(UtcMoment(2025, 3, 30, 1), hours(2), hours(1))
      .Switch(UtcMoment(2025, 10, 26, 1), hours(1), hours(1));
  return zone;
}

TEST(ZoneCache, AsksTheZoneOncePerPeriod) {
  auto zone = Berlin2025();
  const FakeTimeZone& fake = *zone;
  ZoneCache cache(std::move(zone));
  // A pass every 10 minutes through the spring switch.
  int passes = 0;
  for (UtcInstant t = UtcMoment(2025, 3, 29); t < UtcMoment(2025, 3, 31); t += std::chrono::minutes(10)) {
    const ZonePeriod& period = cache.At(t);
    EXPECT_EQ(period.OffsetHours(), t < UtcMoment(2025, 3, 30, 1) ? 1 : 2);
    ++passes;
  }
  EXPECT_EQ(passes, 288);
  EXPECT_EQ(fake.Questions(), 2);  // winter, then summer
}

TEST(ZoneCache, AsksAgainAtTheTransitionAndWhenTheClockGoesBack) {
  auto zone = Berlin2025();
  const FakeTimeZone& fake = *zone;
  ZoneCache cache(std::move(zone));
  EXPECT_EQ(cache.At(UtcMoment(2025, 10, 26, 0, 59, 59, 999999)).OffsetHours(), 2);
  EXPECT_EQ(cache.At(UtcMoment(2025, 10, 26, 1)).OffsetHours(), 1);  // the instant of the switch
  EXPECT_EQ(fake.Questions(), 2);
  // The computer's clock set back into the summer.
  EXPECT_EQ(cache.At(UtcMoment(2025, 8, 1)).OffsetHours(), 2);
  EXPECT_EQ(fake.Questions(), 3);
  EXPECT_EQ(cache.At(UtcMoment(2025, 3, 30, 1)).OffsetHours(), 2);  // the start of that period
  EXPECT_EQ(fake.Questions(), 3);
  EXPECT_EQ(cache.Zone().Name(), "Europe/Berlin");
}

TEST(ZoneCache, AZoneWithoutTransitionsIsAskedOnce) {
  auto zone = std::make_unique<FakeTimeZone>("Asia/Kolkata", hours(5) + std::chrono::minutes(30));
  const FakeTimeZone& fake = *zone;
  ZoneCache cache(std::move(zone));
  for (const UtcInstant t : {UtcMoment(2025, 1, 1), UtcMoment(1900, 1, 1), UtcMoment(9999, 12, 31)}) {
    EXPECT_EQ(cache.At(t).OffsetHours(), 5.5);
  }
  EXPECT_EQ(fake.Questions(), 1);
}

}  // namespace
}  // namespace astroclock
