#include "sky_screen/sky_figures.h"

#include <gtest/gtest.h>

#include "calendar_math/text_format.h"
#include "cp866/cp866.h"
#include "sky_screen/sky_texts.h"

namespace astroclock {
namespace {

const SkyPlace kMoscow{{55.75, 37.62}, 3, FixedOffset(3), "", {}};

// sky_day.h's worked example and the main screen's sunrise and sunset of
// that day (6:31:59 and 18:44:21), whatever hour of the date is asked.
TEST(SkyFigures, TheWholeDayOfTheDate) {
  for (const double day : {21.0, 21.5, 21.99}) {
    const SkyFigures figures = SkyFiguresOf({day, 3, 2002}, kMoscow);
    EXPECT_EQ(Cp866ToUtf8(SunEventText(figures.Sun.SunriseHours, figures.Sun.SunrisePolar)), "  6:31") << day;
    EXPECT_EQ(Cp866ToUtf8(SunEventText(figures.Sun.SunsetHours, figures.Sun.SunsetPolar)), " 18:44") << day;
    EXPECT_EQ(figures.SunInputs.JdLocalMidnight, 2452354.375) << day;
    EXPECT_EQ(figures.Sky.Day.StartUt, 2452354.375) << day;
    ASSERT_TRUE(figures.Sky.Sun.Noon) << day;
    EXPECT_EQ(Cp866ToUtf8(MomentClockText(*figures.Sky.Sun.Noon)), " 12:36") << day;
    EXPECT_EQ(Cp866ToUtf8(MomentDateText(figures.Sky.NextPhaseMoments[0])), "22 мар 2002") << day;
  }
}

// Summer time reaches the main screen's rule through the date's noon: the
// clock is four hours ahead in June, and the rule's midnight moves with it.
TEST(SkyFigures, TheSunriseRuleOnTheDatesClock) {
  SkyPlace summer = kMoscow;
  summer.Clock = [](double jd_ut) { return jd_ut > 2452400 ? 4.0 : 3.0; };
  const SkyFigures june = SkyFiguresOf({21, 6, 2002}, summer);
  EXPECT_EQ(june.SunInputs.DstOffset, 1);
  EXPECT_EQ(june.SunInputs.JdLocalMidnight, DateToJulianDay({21, 6, 2002}) - 4.0 / 24);
  EXPECT_EQ(SkyFiguresOf({21, 3, 2002}, summer).SunInputs.DstOffset, 0);
}

}  // namespace
}  // namespace astroclock
