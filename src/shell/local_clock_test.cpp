#include "shell/local_clock.h"

#include <gtest/gtest.h>

namespace astroclock {
namespace {

// The file's own rule at zone 3: summer time from the standard clock's
// midnight of the last Sunday of March to the summer clock's midnight after
// the Saturday before the last Sunday of October.  The last Sundays of
// March fall on the 28th (2004), the 25th (2007, the first day the rule
// can take) and the 31st (2002).
TEST(LocalClockOffset, FileRuleTurnsAtTheLastSundaysMidnights) {
  struct Case {
    double JdUt;
    bool DstDisabled;
    double Offset;
    const char* What;
  };
  const Case cases[] = {
      {2453085.0, false, 3, "20 March 2004, noon: a week before"},
      {2453092.3541666665, false, 3, "27 March 2004, 20:30 UT: Saturday 23:30"},
      {2453092.375, false, 4, "27 March 2004, 21:00 UT: Sunday 28 March, 0:00"},
      {2454184.3743055556, false, 3, "24 March 2007, 20:59 UT"},
      {2454184.375, false, 4, "24 March 2007, 21:00 UT: Sunday 25 March, 0:00"},
      {2452364.3743055556, false, 3, "30 March 2002, 20:59 UT"},
      {2452364.375, false, 4, "30 March 2002, 21:00 UT: Sunday 31 March, 0:00"},
      {2453202.0, false, 4, "15 July 2004"},
      {2453304.0, false, 4, "25 October 2004, Monday of the last week"},
      {2453309.3125, false, 4, "30 October 2004, 19:30 UT: Saturday 23:30 by the summer clock"},
      {2453309.3333333335, false, 3, "30 October 2004, 20:00 UT: Sunday 31 October by the summer clock"},
      {2453340.5, false, 3, "1 December 2004"},
      {2453092.375, true, 3, "28 March 2004 without summer time"},
      {2453202.0, true, 3, "15 July 2004 without summer time"},
  };
  for (const Case& c : cases) {
    Configuration config;
    config.TimeZone = 3;
    config.DstDisabled = c.DstDisabled;
    EXPECT_EQ(LocalClockOffset(config)(c.JdUt), c.Offset) << c.What;
  }
}

}  // namespace
}  // namespace astroclock
