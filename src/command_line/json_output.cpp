/*
 * Turns the figures of the clock, the sky, the holidays and errors into JSON text. Small helpers
 * first write dates, offsets and moments as text; the object builders set these beside raw
 * numbers, and the functions outside the unnamed namespace put the parts together and dump them
 * with a closing newline. Times pass through whole seconds counted from a midnight, so a shift of
 * offset or a carry past midnight moves the date as well. A value that has no answer is written as
 * null, for many of them with a `_missing` key that gives the reason. The functions that take a
 * configuration load its zones first, since both the place and the offsets depend on them.
 */
#include "command_line/json_output.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "astronomy/horizon.h"
#include "astronomy/moon_phase.h"
#include "astronomy/precise_moon_phase.h"
#include "astronomy/sky_day.h"
#include "astronomy/sunrise.h"
#include "calendar_math/text_format.h"
#include "church_calendar/easter.h"
#include "church_calendar/feasts.h"
#include "command_line/one_shot.h"
#include "command_line/sky_table.h"
#include "cp866/cp866.h"
#include "data/version.h"
#include "shell/clock_zones.h"
#include "shell/sky_place.h"
#include "sky_screen/sky_figures.h"

namespace astroclock {
namespace {

// Keys in the order the schema and the manual list them.
using json = nlohmann::ordered_json;

// Splits counts of seconds into days here, and also turns differences of Julian Days, which are in
// days, into seconds.
constexpr long long kSecondsPerDay = 86400;

// The whole seconds of a clock value exactly as FormatClock writes them,
// read back from its text so that its tolerance and carries hold here too.
long long ClockSeconds(double hours) {
  const std::string text = FormatClock(hours);
  // The text must hold two colons. Position 0 belongs to the sign, so the hours are read from
  // position 1 up to the first colon.
  const std::size_t first = text.find(':');
  const std::size_t second = text.find(':', first + 1);
  const long long h = std::stoll(text.substr(1, first - 1));
  const long long m = std::stoll(text.substr(first + 1, second - first - 1));
  const long long s = std::stoll(text.substr(second + 1));
  // The sign is applied to the whole sum, not to the hours: half an hour before zero has 0 hours,
  // and a sign kept on those alone would be lost. With it, a minus and 0:30:00 give -1800.
  return (text[0] == '-' ? -1 : 1) * (3600 * h + 60 * m + s);
}

// `value` (at least 0) in decimal, with leading zeros to `width` digits.
// A year's table writes some fifteen of these texts a day: by hand rather
// than by snprintf, whose parsing of the format costs as much as the rest.
void AppendPadded(std::string& text, long long value, int width) {
  // A long long has at most 19 digits, so 24 places are enough. The digits come out lowest first
  // and are written back in reverse below.
  char digits[24];
  int count = 0;
  // The test comes after the first pass so that 0 still yields one digit.
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  // `width` is a minimum and cuts nothing: 5 at width 2 becomes "05", while 123 at width 2 stays
  // "123".
  for (int i = count; i < width; ++i) text += '0';
  while (count > 0) text += digits[--count];
}

// Years of four digits go without a sign; those outside 0 to 9999 get one, as ISO 8601 has it for
// expanded years. So 987 gives "0987", -44 gives "-0044" and 12000 gives "+12000".
void AppendYear(std::string& text, double year) {
  const long long whole = static_cast<long long>(year);
  if (whole < 0 || whole > 9999) text += whole < 0 ? '-' : '+';
  // AppendPadded takes no negative value, hence the sign written beforehand and the absolute value
  // here.
  AppendPadded(text, whole < 0 ? -whole : whole, 4);
}

// The casts drop a fraction of the day, so a Day of 5.75 in March 2024 is written "2024-03-05".
void AppendDate(std::string& text, const CalendarDate& date) {
  AppendYear(text, date.Year);
  text += '-';
  AppendPadded(text, static_cast<int>(date.Month), 2);
  text += '-';
  AppendPadded(text, static_cast<int>(date.Day), 2);
}

std::string DateText(const CalendarDate& date) {
  std::string text;
  AppendDate(text, date);
  return text;
}

// Hours and minutes; seconds too when there are any.
std::string OffsetText(long long offset_seconds) {
  // Dividing the absolute value keeps the minus out of the hours and the minutes: -12600 gives
  // "-03:30", where dividing the signed number would bring a minus into each part. Zero is written
  // "+00:00".
  const long long a = std::llabs(offset_seconds);
  std::string text(1, offset_seconds < 0 ? '-' : '+');
  AppendPadded(text, a / 3600, 2);
  text += ':';
  AppendPadded(text, a / 60 % 60, 2);
  // An offset of 9017 seconds becomes "+02:30:17"; one of 9000 stops at "+02:30".
  if (a % 60 != 0) {
    // The local mean times of the zone database's early years.
    text += ':';
    AppendPadded(text, a % 60, 2);
  }
  return text;
}

// `seconds` after the midnight that starts the Julian Day `midnight_jd`
// (a .5), any number of days before or after it.
std::string MomentText(double midnight_jd, long long seconds, const std::string& zone_suffix) {
  // Division in C++ rounds toward zero, so a negative count leaves a negative remainder, which is
  // then lifted by one day. For -90000 the first step gives -1 day and -3600 seconds, the second
  // -2 days and 82800 seconds: 23:00:00 two days back. Exactly 86400 gives 00:00:00 of the next
  // day.
  long long days = seconds / kSecondsPerDay;
  seconds %= kSecondsPerDay;
  if (seconds < 0) {
    seconds += kSecondsPerDay;
    --days;
  }
  // Whole days are added to the midnight before the conversion, so month ends, leap days and the
  // change of calendar are left to JulianDayToDate.
  const CalendarDate date = JulianDayToDate(midnight_jd + static_cast<double>(days));
  std::string text;
  text.reserve(32);
  AppendDate(text, {std::floor(date.Day), date.Month, date.Year});
  text += 'T';
  AppendPadded(text, seconds / 3600, 2);
  text += ':';
  AppendPadded(text, seconds / 60 % 60, 2);
  text += ':';
  AppendPadded(text, seconds % 60, 2);
  return text + zone_suffix;
}

// A moment in the form MomentText takes: the Julian Day of the day's midnight and the seconds
// since it. Seconds may reach 86400 when the text of the clock rounds up to 24:00:00; MomentText
// then carries it into the next date.
struct LocalClock {
  double MidnightJd = 0;
  long long Seconds = 0;
};

// The fraction of the day becomes hours and goes through ClockSeconds, so the seconds round here
// as FormatClock rounds them. The date without its fraction gives the midnight.
LocalClock LocalClockOf(double local_jd) {
  const CalendarDate local = JulianDayToDate(local_jd);
  const double day = std::floor(local.Day);
  return {DateToJulianDay({day, local.Month, local.Year}), ClockSeconds(24 * (local.Day - day))};
}

// Rounding is needed because a double near today's Julian Days resolves only some 40 microseconds,
// so the difference is seldom a whole second. A lead of 0.125 day gives 10800.
long long OffsetSeconds(const ZonedMoment& moment) {
  return std::llround((moment.LocalJd - moment.JdUt) * kSecondsPerDay);
}

// The offset is the moment's own, taken from its two Julian Days, so on a day when the clocks
// change two events can carry different offsets.
json TimeOrNull(const std::optional<ZonedMoment>& moment) {
  if (!moment) return nullptr;
  return LocalTimeText(moment->LocalJd, OffsetSeconds(*moment));
}

// `name` is the phase's or the season's, under `key`.
json InstantObject(const char* key, const char* name, const ZonedMoment& moment) {
  // Both texts start from the same local time rounded to the second, so "time" and "ut" differ by
  // exactly the offset; rounding each alone could set them a second apart.
  return {{key, name},
          {"time", LocalTimeText(moment.LocalJd, OffsetSeconds(moment))},
          {"ut", UtTimeText(moment.LocalJd, OffsetSeconds(moment))}};
}

// Meant for a state other than None, which would come out as "polar_night"; AddSunEvent tests for
// None before it calls.
const char* PolarName(PolarState polar) {
  if (polar == PolarState::OtherDay) return "not_this_day";
  return polar == PolarState::PolarDay ? "polar_day" : "polar_night";
}

const char* EphemerisName(Ephemeris ephemeris) {
  return ephemeris == Ephemeris::Precise ? "precise" : "classic";
}

// The main screen's sunrise or sunset, as the sky screen shows it, on a
// clock `offset_seconds` ahead of UT.
void AddSunEvent(json& sun, const char* key, double hours, PolarState polar, bool computed,
                 long long offset_seconds, double midnight_jd) {
  // The reason's key is built from the event's: "sunrise" gives "sunrise_missing". It is added
  // only beside a null, so a reader can take its presence as the sign that there is no time.
  const std::string missing = std::string(key) + "_missing";
  // Tested first, so that the polar state and the hours are used only when the computation reached
  // an end.
  if (!computed) {
    sun[key] = nullptr;
    sun[missing] = "not_computable";
  } else if (polar != PolarState::None) {
    sun[key] = nullptr;
    sun[missing] = PolarName(polar);
  } else {
    // Hours below 0 or from 24 on are allowed: MomentText moves them to the neighbouring date.
    sun[key] = MomentText(midnight_jd, ClockSeconds(hours), OffsetText(offset_seconds));
  }
}

json TwilightObject(const Twilight& twilight, double altitude, const SolarDay& day) {
  json object = {{"begin", TimeOrNull(twilight.MorningBegin)}, {"end", TimeOrNull(twilight.EveningEnd)}};
  // With neither moment found, the Sun stayed on one side of the limit all day, and its height at
  // noon tells which. For a limit of -6 degrees, a noon at 10 means it stays above and a noon at
  // -8 that it stays below.
  const char* both_missing = day.NoonAltitude > altitude ? "sun_stays_above" : "sun_stays_below";
  // If just one moment is absent the Sun did cross the limit, so that one is "not_this_day".
  const bool none = !twilight.MorningBegin && !twilight.EveningEnd;
  if (!twilight.MorningBegin) object["begin_missing"] = none ? both_missing : "not_this_day";
  if (!twilight.EveningEnd) object["end_missing"] = none ? both_missing : "not_this_day";
  return object;
}

// Asked only when a rise or a set is absent. A Moon that is neither up nor down all day has merely
// missed this event within the day.
const char* MoonMissing(MoonHorizon kind) {
  if (kind == MoonHorizon::UpAllDay) return "up_all_day";
  if (kind == MoonHorizon::DownAllDay) return "down_all_day";
  return "not_this_day";
}

// The last quarter leaves the switch to reach the final return, so the function returns a name for
// any value, with each phase still listed and no default.
const char* PhaseName(PrincipalPhase phase) {
  switch (phase) {
    case PrincipalPhase::NewMoon:
      return "new_moon";
    case PrincipalPhase::FirstQuarter:
      return "first_quarter";
    case PrincipalPhase::FullMoon:
      return "full_moon";
    case PrincipalPhase::LastQuarter:
      break;
  }
  return "last_quarter";
}

// Indexed together with the Seasons of SkyOfDay in SeasonsArray, so the order here has to be the
// order there.
constexpr const char* kSeasonNames[] = {"march_equinox", "june_solstice", "september_equinox",
                                        "december_solstice"};

// The civil calendar's of the day that starts at `jd`.
const char* CalendarOf(double jd) { return jd < DateToJulianDay({15, 10, 1582}) ? "julian" : "gregorian"; }

// The town and the zone are put in as null at once and filled in later: the keys are then present
// in every output and keep their places in the order.
json PlaceObject(const SkyPlace& place, const TimeZone* zone) {
  json object = {{"latitude", place.Place.Latitude},
                 {"longitude", place.Place.Longitude},
                 {"town", nullptr},
                 {"zone", nullptr},
                 {"standard_offset_hours", place.TimeZone}};
  // The town's name is held in CP866, while JSON text has to be UTF-8.
  if (!place.Town.empty()) object["town"] = Cp866ToUtf8(place.Town);
  if (zone != nullptr) object["zone"] = zone->Name();
  return object;
}

// Two sources meet here. Sunrise and sunset come from the rule's result and share one offset for
// the day; noon, daylight and the twilights come from the sky's figures, where each moment brings
// its own offset.
json SunObject(const SkyFigures& figures, const CalendarDate& day) {
  const SkyOfDay& sky = figures.Sky;
  const SunriseInputs& inputs = figures.SunInputs;
  const SunriseResult& rule = figures.Sun;
  const bool computed = !rule.Stop;
  const double midnight = DateToJulianDay(day);

  json sun = json::object();
  // The offsets are in hours and may be fractional: 1 of summer time and 3 of the zone make 14400
  // seconds.
  const long long offset = std::llround((inputs.DstOffset + inputs.TimeZone) * 3600);
  AddSunEvent(sun, "sunrise", rule.SunriseHours, rule.SunrisePolar, computed, offset, midnight);
  AddSunEvent(sun, "sunset", rule.SunsetHours, rule.SunsetPolar, computed, offset, midnight);
  sun["polar"] = nullptr;
  // Stays null unless both the sunrise and the sunset are absent; a day that lacks only one of
  // them is no polar day or night.
  if (computed && rule.SunrisePolar != PolarState::None && rule.SunsetPolar != PolarState::None)
    sun["polar"] = PolarStateOfDay(rule) == PolarState::PolarDay ? "day" : "night";
  sun["noon"] = TimeOrNull(sky.Sun.Noon);
  sun["noon_altitude"] = sky.Sun.NoonAltitude;
  sun["daylight_hours"] = sky.Sun.DaylightHours;
  sun["civil_twilight"] = TwilightObject(sky.Sun.Civil, kCivilTwilightAltitude, sky.Sun);
  sun["nautical_twilight"] = TwilightObject(sky.Sun.Nautical, kNauticalTwilightAltitude, sky.Sun);
  sun["astronomical_twilight"] = TwilightObject(sky.Sun.Astronomical, kAstronomicalTwilightAltitude, sky.Sun);
  return sun;
}

// The rise and the set are moments of the day, while the light, the age and the elongation are
// those of noon. The fraction, 0 to 1, is written as a percentage.
json MoonObject(const SkyOfDay& sky) {
  json moon = {{"rise", TimeOrNull(sky.Moon.Rise)},
               {"set", TimeOrNull(sky.Moon.Set)},
               {"illuminated_percent_at_noon", 100 * sky.NoonPhase.IlluminatedFraction},
               {"age_days_at_noon", sky.NoonMoonAge},
               {"elongation_at_noon", sky.NoonPhase.Elongation}};
  if (!sky.Moon.Rise) moon["rise_missing"] = MoonMissing(sky.Moon.Kind);
  if (!sky.Moon.Set) moon["set_missing"] = MoonMissing(sky.Moon.Kind);
  return moon;
}

// NextPhases and NextPhaseMoments run in parallel: index i of one names the phase, index i of the
// other tells when it is.
json PhasesArray(const SkyOfDay& sky) {
  json phases = json::array();
  for (int i = 0; i < 4; ++i) {
    phases.push_back(InstantObject("phase", PhaseName(sky.NextPhases[i].Phase), sky.NextPhaseMoments[i]));
  }
  return phases;
}

json SeasonsArray(const SkyOfDay& sky) {
  json seasons = json::array();
  for (int i = 0; i < 4; ++i) {
    seasons.push_back(InstantObject("season", kSeasonNames[i], sky.Seasons[i]));
  }
  return seasons;
}

// `day` has no fraction; `figures` are its own.
json SkyDayObject(const CalendarDate& day, const SkyFigures& figures) {
  return {{"date", DateText(day)},
          {"calendar", CalendarOf(DateToJulianDay(day))},
          {"sun", SunObject(figures, day)},
          {"moon", MoonObject(figures.Sky)},
          {"next_phases", PhasesArray(figures.Sky)},
          {"seasons", SeasonsArray(figures.Sky)}};
}

// Exact comparison of doubles is right here: a tiny difference only costs making the text again.
// Both Julian Days count, since their difference is the offset that the text shows.
bool SameMoment(const ZonedMoment& a, const ZonedMoment& b) {
  return a.JdUt == b.JdUt && a.LocalJd == b.LocalJd;
}

// The four slots are compared in order, so once the nearest phase has passed and the rest move up,
// the lists differ and the array is rebuilt.
bool SamePhases(const SkyOfDay& a, const SkyOfDay& b) {
  for (int i = 0; i < 4; ++i) {
    if (a.NextPhases[i].Phase != b.NextPhases[i].Phase ||
        !SameMoment(a.NextPhaseMoments[i], b.NextPhaseMoments[i]))
      return false;
  }
  return true;
}

bool SameSeasons(const SkyOfDay& a, const SkyOfDay& b) {
  for (int i = 0; i < 4; ++i) {
    if (!SameMoment(a.Seasons[i], b.Seasons[i])) return false;
  }
  return true;
}

// In the holidays screen's order.
constexpr const char* kFeastKeys[kFeastCount] = {"nativity",
                                                 "new_year",
                                                 "theophany",
                                                 "meeting_of_the_lord",
                                                 "maslenitsa",
                                                 "annunciation",
                                                 "palm_sunday",
                                                 "easter",
                                                 "ascension",
                                                 "trinity",
                                                 "transfiguration",
                                                 "dormition",
                                                 "nativity_of_the_theotokos",
                                                 "exaltation_of_the_cross",
                                                 "presentation_of_the_theotokos"};

// JulianDayToDate leaves the time of day in the fraction of Day, which is floored away here.
std::string DateOfJulianDay(double jd) {
  const CalendarDate date = JulianDayToDate(jd);
  return DateText({std::floor(date.Day), date.Month, date.Year});
}

// Unlike DateOfJulianDay this stays on the Julian calendar for all dates: 7 January 2024 gives
// "2023-12-25".
std::string JulianCalendarDateOf(double jd) {
  const CalendarDate date = JulianDayToJulianDate(jd);
  return DateText({std::floor(date.Day), date.Month, date.Year});
}

// Also the start of the error report and of the holidays, so a reader finds the program and its
// version first in each object.
json ProgramFields() { return {{"program", "astroclock"}, {"version", std::string(kVersionNumber)}}; }

// The keys every output of a place starts with: the program, the place and
// the computation its figures come from.
json PlaceOutput(const SkyPlace& place, const TimeZone* zone) {
  json output = ProgramFields();
  output["place"] = PlaceObject(place, zone);
  output["ephemeris"] = EphemerisName(place.Sky);
  return output;
}

// What --sky --json writes for `day` (no fraction), `figures` its own.
json SkyOutput(const CalendarDate& day, const SkyFigures& figures, const SkyPlace& place,
               const TimeZone* zone) {
  json output = PlaceOutput(place, zone);
  output["sky"] = SkyDayObject(day, figures);
  return output;
}

}  // namespace

// `local_jd` is already on the local clock; the offset is only written after the time, not added
// to it.
std::string LocalTimeText(double local_jd, long long offset_seconds) {
  const LocalClock clock = LocalClockOf(local_jd);
  return MomentText(clock.MidnightJd, clock.Seconds, OffsetText(offset_seconds));
}

// Takes the local Julian Day, not the UT one, and subtracts the offset in whole seconds. 01:30 at
// +03:00 is 5400 - 10800 = -5400 seconds, which MomentText writes as 22:30:00Z of the day before.
// With an offset of 0 the Julian Day is taken as UT itself.
std::string UtTimeText(double local_jd, long long offset_seconds) {
  const LocalClock clock = LocalClockOf(local_jd);
  return MomentText(clock.MidnightJd, clock.Seconds - offset_seconds, "Z");
}

// The fraction of the day is dropped first, because the figures, the midnight and the date's text
// are all to be those of the whole day.
std::string SkyJson(const CalendarDate& date, const SkyPlace& place, const TimeZone* zone) {
  const CalendarDate day{std::floor(date.Day), date.Month, date.Year};
  return SkyOutput(day, SkyFiguresOf(day, place), place, zone).dump() + "\n";
}

// `days` counts the first day too and has to be at least 1: that day is written before the loop,
// which adds the others.
std::string SkyTableJson(const CalendarDate& from, int days, const SkyPlace& place, const TimeZone* zone) {
  // One object, each day's values written over the last day's: the place is
  // the same, and so are the phases for up to a week and the seasons for a
  // year, whose texts are then not made again.
  const CalendarDate first = DateAfter(from, 0);
  SkyFigures figures = SkyFiguresOf(first, place);
  json output = SkyOutput(first, figures, place, zone);
  std::string text = "[";
  text += output.dump();
  // A century's array is some 60 MB: room for all of it at once, rather
  // than copies as it grows (a day's line is within a few keys of the
  // first's; the room it does not take is never touched).
  text.reserve(static_cast<std::size_t>(days) * (text.size() + text.size() / 2));
  for (int i = 1; i < days; ++i) {
    const CalendarDate day = DateAfter(from, i);
    // `output` still holds the texts of the day before, so the comparison has to be with that
    // day's figures; they are moved aside before the new ones take their place.
    const SkyFigures last = std::move(figures);
    figures = SkyFiguresOf(day, place);
    // These keys exist since the first day, so the assignments replace values without changing the
    // order. The place and the ephemeris are not touched.
    json& sky = output["sky"];
    sky["date"] = DateText(day);
    sky["calendar"] = CalendarOf(DateToJulianDay(day));
    sky["sun"] = SunObject(figures, day);
    sky["moon"] = MoonObject(figures.Sky);
    // If the phases are equal, the array left from the day before is already right for this one.
    if (!SamePhases(figures.Sky, last.Sky)) sky["next_phases"] = PhasesArray(figures.Sky);
    if (!SameSeasons(figures.Sky, last.Sky)) sky["seasons"] = SeasonsArray(figures.Sky);
    // Without an indent dump() gives a single line, so each day of the array stands on its own
    // line.
    text += ",\n";
    text += output.dump();
  }
  text += "]\n";
  return text;
}

std::string ErrorJson(const std::string& problem, int exit_status) {
  json output = ProgramFields();
  // What comes from the command line may be anything: bytes that are not
  // UTF-8 are written as U+FFFD rather than stopping the report.
  output["error"] = problem;
  output["exit_status"] = exit_status;
  // The first three arguments are the defaults (one line, letters outside ASCII left as they are),
  // given only to reach the fourth. The default handler would throw on invalid UTF-8.
  return output.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// Moscow time's lead on UT at the pass, to the second (its zone's local
// mean time of the early years has seconds).
long long MoscowOffsetSeconds(const PassTimes& t) {
  // The two clock readings can lie on different dates, so the plain difference may be a day off.
  // UT 21.5 and Moscow 0.5 give -21, which becomes 3 and then 10800 seconds. The bounds keep the
  // lead from -12 to 14 hours.
  double lead = t.MoscowHours - t.UtHours;
  if (lead < -12) lead += 24;
  if (lead > 14) lead -= 24;
  return std::llround(lead * 3600);
}

// The figures of the printed pass are used as they are, so the JSON and the screen tell of the
// same instant. The zones are loaded again for the place, the zone's name and the offset of the
// quarter.
std::string MainScreenJson(const ReadOnlyConfiguration& configuration, const PrintedScreen& printed,
                           ZoneDatabase& zones) {
  const MainScreenFigures& f = printed.Figures;
  const PassTimes& t = f.Time;
  const LoadedZones loaded = LoadClockZones(zones, configuration.Values, {}, std::nullopt);
  const TimeZone* zone = LocalZone(loaded.Zones);
  const SkyPlace place = SkyPlaceOf(configuration.Values, zone);
  json output = PlaceOutput(place, zone);

  const long long offset = std::llround((t.StandardOffset + t.DstOffset) * 3600);
  // LocalDate goes in as it stands, so it has to be a whole day; the UT and Moscow dates below are
  // floored first.
  const double midnight = DateToJulianDay(t.LocalDate);
  // The hundredths the clock reads are kept: they are the screen's seconds' own.
  const long long whole_seconds = static_cast<long long>(3600 * t.LocalHour + 60 * t.LocalMinute) +
                                  static_cast<long long>(std::floor(t.LocalSeconds));
  // "local" is cut down to the second while "local_seconds" keeps the fraction: 12:34:56.78 gives
  // 45296 seconds and the text 12:34:56. The UT and Moscow times go through ClockSeconds and so
  // follow FormatClock's rounding instead.
  json clock = {
      {"local", MomentText(midnight, whole_seconds, OffsetText(offset))},
      {"local_seconds", t.LocalSeconds},
      {"weekday", static_cast<int>(t.Weekday)},
      {"standard_offset_hours", t.StandardOffset},
      {"summer_time_hours", t.DstOffset},
      {"ut", MomentText(DateToJulianDay({std::floor(t.UtDate.Day), t.UtDate.Month, t.UtDate.Year}),
                        ClockSeconds(t.UtHours), "Z")},
      {"jd_ut", t.JdUt},
      {"moscow",
       MomentText(DateToJulianDay({std::floor(t.MoscowDate.Day), t.MoscowDate.Month, t.MoscowDate.Year}),
                  ClockSeconds(t.MoscowHours), OffsetText(MoscowOffsetSeconds(t)))},
      {"mean_local_time_hours", t.MeanLocalTime},
      {"local_sidereal_time_hours", f.Sky.LocalSiderealTime}};
  output["clock"] = std::move(clock);

  json sun = {{"altitude", ShownSunAltitude(f.Sky)},
              {"true_altitude", f.Sky.SunTrueAltitude},
              {"azimuth", ShownAzimuth(f.Sky.SunAzimuthFromSouth)},
              {"ecliptic_longitude", f.Sky.SunLongitude},
              {"right_ascension_hours", f.Sky.SunRightAscension},
              {"declination", f.Sky.SunDeclination},
              {"equation_of_time_hours", f.Sky.EquationOfTimeHours},
              {"solar_time_hours", f.Sky.SolarTime}};
  // If the pass ended with an exit status, both events are written as null with "not_computable".
  // They share the offset of the clock above.
  AddSunEvent(sun, "sunrise", f.Daily.Sun.SunriseHours, f.Daily.Sun.SunrisePolar, !printed.Result.ExitStatus,
              offset, midnight);
  AddSunEvent(sun, "sunset", f.Daily.Sun.SunsetHours, f.Daily.Sun.SunsetPolar, !printed.Result.ExitStatus,
              offset, midnight);
  output["sun"] = std::move(sun);

  // The quarter's own offset, as its line tells it.
  const ZonedMoment quarter = ToLocal(f.Daily.Quarter.Jd, place.Clock);
  // LastNewMoonJd is in UT, hence the offset of 0. The light and the age here belong to the
  // instant of the pass.
  output["moon"] = {{"ecliptic_longitude", f.Moon.Longitude},
                    {"illuminated_percent", 100 * f.Moon.IlluminatedFraction},
                    {"age_days", MoonAge(t.JdUt, f.Moon.LastNewMoonJd)},
                    {"last_new_moon_ut", UtTimeText(f.Moon.LastNewMoonJd, 0)},
                    {"nearest_phase", InstantObject("phase", PhaseName(f.Daily.Quarter.Phase), quarter)}};
  // The calendar's date has a Moon of its own, computed for CalendarJd by the same ephemeris as
  // the place, so its light can differ from that under "moon".
  const MoonPhase calendar_phase = PhaseOfCalendarDateBy(place.Sky, f.CalendarJd);
  output["calendar"] = {{"date", DateOfJulianDay(f.CalendarJd)},
                        {"moon_illuminated_percent", 100 * calendar_phase.IlluminatedFraction},
                        {"moon_elongation", calendar_phase.Elongation},
                        {"moon_phase_class", PhaseName(PhaseClassOf(calendar_phase.Elongation).Phase)},
                        {"principal_phase_ahead", PrincipalPhaseAhead(calendar_phase.Elongation)}};
  return output.dump() + "\n";
}

std::string HolidaysJson(int year) {
  json output = ProgramFields();
  output["year"] = year;
  json feasts = json::array();
  // Index i of this array and of kFeastKeys must mean the same feast; a feast added or moved in
  // one has to be so in the other.
  const std::array<FeastDay, kFeastCount> days = FeastsOfYear(year);
  for (std::size_t i = 0; i < kFeastCount; ++i) {
    feasts.push_back({{"feast", kFeastKeys[i]},
                      {"name", Cp866ToUtf8(days[i].Name)},
                      {"date", DateOfJulianDay(days[i].JulianDay)},
                      {"calendar", CalendarOf(days[i].JulianDay)},
                      {"julian_calendar_date", JulianCalendarDateOf(days[i].JulianDay)}});
  }
  output["feasts"] = std::move(feasts);
  output["western_easter"] = nullptr;
  // The Gregorian calendar began in October 1582, after that year's Easter, so 1583 is the first
  // year with a western date of its own.
  if (year > 1582) {
    const EasterDate western = GregorianEaster(year);
    output["western_easter"] = DateText({western.Day, western.Month, static_cast<double>(year)});
  } else {
    output["western_easter_missing"] = "before_gregorian_calendar";
  }
  return output.dump() + "\n";
}

std::string SkyJsonOf(const ReadOnlyConfiguration& configuration, const CalendarDate& date,
                      ZoneDatabase& zones) {
  // Only the file's zone counts, as for the sky screen.
  const LoadedZones loaded = LoadClockZones(zones, configuration.Values, {}, std::nullopt);
  // The zone is found through `loaded`, which is kept until the text has been made. Without a zone
  // the place is still worked out and "zone" is written as null.
  const TimeZone* zone = LocalZone(loaded.Zones);
  return SkyJson(date, SkyPlaceOf(configuration.Values, zone), zone);
}

std::string SkyTableJsonOf(const ReadOnlyConfiguration& configuration, const CalendarDate& from, int days,
                           ZoneDatabase& zones) {
  // The zones and the place are settled once for the whole table; only the date changes from one
  // day to the next.
  const LoadedZones loaded = LoadClockZones(zones, configuration.Values, {}, std::nullopt);
  const TimeZone* zone = LocalZone(loaded.Zones);
  return SkyTableJson(from, days, SkyPlaceOf(configuration.Values, zone), zone);
}

}  // namespace astroclock
