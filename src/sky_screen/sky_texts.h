// The sky screen's figures as text.
//
// Times are written as the main screen writes its sunrise and sunset: a
// sign position, the hours padded with a blank, the minutes, the seconds
// dropped ("  5:53"); dates as the calendar writes them ("21 мар 2002").
// A time that does not happen that day reads "нет", set to the right of
// the time's six characters so that the columns stay.
#pragma once

#include <optional>
#include <string>

#include "astronomy/local_day.h"
#include "astronomy/solar_day.h"
#include "astronomy/sunrise.h"

namespace astroclock {

// The title line of the sky of `dates` (CP866, as FormatDate writes a
// date) at the town, within the screen's 80 columns, a long town's name
// cut first: SkyTitleText("21 мар 2002", "Москва") == "  Солнце и Луна: 21 мар 2002, Москва"
std::string SkyTitleText(const std::string& dates, const std::string& town);

// The place's line under it:
// "  широта + 55°45', долгота + 37°37'; время местное"
std::string SkyPlaceText(const GeographicPlace& place);

// The hours and minutes that the local clock shows at the moment.
// MomentClockText(ToLocal(2452355.0, FixedOffset(3))) == " 15:00"
std::string MomentClockText(const ZonedMoment& moment);

// The local date of the moment: MomentDateText(ToLocal(2452355.0, FixedOffset(3))) == "21 мар 2002"
std::string MomentDateText(const ZonedMoment& moment);

// MomentClockText, or "   нет" for a moment that is not there.
std::string ClockOrNone(const std::optional<ZonedMoment>& moment);

// A twilight's two ends, "начало - конец": "  5:53 - 19:21", "   нет -   нет".
std::string TwilightText(const Twilight& twilight);

// The main screen's sunrise or sunset time, its polar "нет" included:
// SunEventText(6.5332, PolarState::None) == "  6:31"
std::string SunEventText(double hours, PolarState polar);

// Whole minutes of a time as SunEventText shows it (the seconds dropped).
// ShownMinutes(18.7393) == 1124
double ShownMinutes(double hours);

// The length of the day between the sunrise and the sunset that the two
// rows above it show, so that it is their difference to the minute:
// " 12 ч 13 мин"; "полярный день" or "полярная ночь" when the Sun neither
// rises nor sets.  On a day with only one of the two, where the short rule
// misses the other near the polar circles, the day has the length of
// `daylight_hours` (the accurate sky's time above the sunrise altitude
// within the date), to the nearest minute: at +70°, 0° on 27 July 2024 no
// sunrise, a sunset at 23:39 and " 23 ч 15 мин" (python3-ephem: the Sun
// rises at 0:15 and sets at 23:31).
std::string DayLengthText(const SunriseResult& sun, double daylight_hours);

// The same length in whole minutes (760 for " 12 ч 40 мин"); none when the
// Sun neither rises nor sets.
std::optional<double> DayLengthMinutes(const SunriseResult& sun, double daylight_hours);

// The precise setting's day length: the time the Sun spends above the
// sunrise altitude within the date, to the nearest minute, " 12 ч 13 мин";
// "полярный день" or "полярная ночь" on a day without a crossing.
std::string DaylightText(const SolarDay& day);

// The same length in whole minutes; none on a day without a crossing.
std::optional<double> DaylightMinutes(const SolarDay& day);

}  // namespace astroclock
