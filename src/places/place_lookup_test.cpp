/*
 * Checks how typed text is read as coordinates and how a place is found or guessed from it. A
 * fixture of zone rows and links, laid out as in the database's own files, makes the table for
 * nearly all the lookups, so their outcome does not hang on the machine; the last test reads the
 * machine's files and is skipped without zone1970.tab. The lookups cover the three outcomes of
 * FindPlace: a whole place, bare coordinates, or suggestions with nothing found. The order of the
 * fixture's rows matters, since names equally near are expected in that order.
 */
#include "places/place_lookup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace astroclock {
namespace {

TEST(ParseCoordinates, LatitudeCommaLongitude) {
  struct Case {
    const char* text;
    double latitude;
    double longitude;
  };
  // The text is cut at its first comma and each half trimmed before it is read, so "55,83" is the
  // pair 55 and 83, not the one number 55.83. The bounds are inclusive: exactly 90 and 180 pass.
  const Case cases[] = {
      {"55.03,82.92", 55.03, 82.92},
      {"55.03, 82.92", 55.03, 82.92},
      {" -33.87 , 151.21 ", -33.87, 151.21},
      {"+55.03,+82.92", 55.03, 82.92},
      {"-0.5,-.5", -0.5, -0.5},
      {"55,83", 55, 83},
      {"55.,83.", 55, 83},
      {"90,180", 90, 180},  // the pole and the date line themselves
      {"-90,-180", -90, -180},
      {"0,0", 0, 0},
      {"\t40.7142,\t-74.0064", 40.7142, -74.0064},
  };
  for (const Case& c : cases) {
    const std::optional<GeoPoint> point = ParseCoordinates(c.text);
    // ASSERT rather than EXPECT, because the next lines read through the optional and must not run
    // when it is empty.
    ASSERT_TRUE(point.has_value()) << c.text;
    // Equality can be exact: std::from_chars rounds to the nearest double, as the literal does,
    // and a minus sign is applied afterwards without changing the digits.
    EXPECT_EQ(point->Latitude, c.latitude) << c.text;
    EXPECT_EQ(point->Longitude, c.longitude) << c.text;
  }
}

TEST(ParseCoordinates, AnythingElseIsNoCoordinates) {
  // Each half must hold a digit and nothing but digits, one point at most and one leading sign.
  // "55,03 82,92" fails in its second half, "03 82,92", which has a blank and a comma inside;
  // "+-55" fails because only one sign is taken off; "90.0001" is well formed but out of range.
  const char* const cases[] = {
      "",
      ",",
      "55.03",
      "55.03,",
      ",82.92",
      "55.03 82.92",  // no comma
      "55.03;82.92",
      "55,03 82,92",  // decimal commas
      "55,03,82,92",
      "55.03,82.92,0",  // a third number
      "90.0001,0",
      "-90.0001,0",
      "0,180.5",
      "0,-181",
      "1e1,2",  // no exponents
      "inf,0",
      "nan,0",
      "0x1A,2",
      "55..03,82",
      "5.5.5,1",
      "+-55,82",
      "--55,82",
      "- 55,82",  // a sign apart from its number
      ".,82",
      "+,82",
      "N55.03,E82.92",
      "Новосибирск",
  };
  // The quotes in the message make the empty text visible when it fails.
  for (const char* text : cases) EXPECT_FALSE(ParseCoordinates(text).has_value()) << '"' << text << '"';
}

// Rows of zone1970.tab and links of tzdata.zi as the database has them.
const char kZone1970[] =
    "RU\t+5443+02030\tEurope/Kaliningrad\tMSK-01 - Kaliningrad\n"
    "RU\t+554521+0373704\tEurope/Moscow\tMSK+00 - Moscow area\n"
    "RU\t+5502+08255\tAsia/Novosibirsk\tMSK+04 - Novosibirsk\n"
    "RU\t+5345+08707\tAsia/Novokuznetsk\tMSK+04 - Kemerovo\n"
    "RU\t+5216+10420\tAsia/Irkutsk\tMSK+05 - Irkutsk, Buryatia\n"
    "RU\t+4310+13156\tAsia/Vladivostok\tMSK+07 - Amur River\n"
    "RU\t+643337+1431336\tAsia/Ust-Nera\tMSK+07 - Oymyakonsky\n"
    "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n"
    "MD\t+4700+02850\tEurope/Chisinau\n"
    "IN\t+2232+08822\tAsia/Kolkata\n"
    "JP\t+353916+1394441\tAsia/Tokyo\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
    "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast)\n"
    "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
    "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n";
// A link gives the target first and the alias second: Europe/Kiev leads to Europe/Kyiv. The target
// of UTC has no row above, while EST5EDT leads to New York, which has one and still must not be
// found as a place.
const char kLinks[] =
    "L Etc/UTC UTC\n"
    "L Europe/Kyiv Europe/Kiev\n"
    "L Asia/Kolkata Asia/Calcutta\n"
    "L America/New_York US/Eastern\n"
    "L America/New_York EST5EDT\n";

// Zone names are tried first, then aliases, then towns. A row's town is compared in both
// alphabets, but an alias counts only by its full name: "Asia/Calcutta" is found here, while
// "Calcutta" alone is merely offered in the suggestion test.
TEST(FindPlace, AZoneOrATownInEitherAlphabetAndAnyCase) {
  const ZoneTable table(kZone1970, "", kLinks);
  struct Case {
    const char* typed;
    const char* zone;
  };
  const Case cases[] = {
      {"Asia/Novosibirsk", "Asia/Novosibirsk"},
      {"asia/novosibirsk", "Asia/Novosibirsk"},
      {" ASIA/NOVOSIBIRSK ", "Asia/Novosibirsk"},
      {"Europe/Kiev", "Europe/Kyiv"},  // aliases too
      {"europe/kiev", "Europe/Kyiv"},
      {"us/eastern", "America/New_York"},
      {"Asia/Calcutta", "Asia/Kolkata"},
      {"america/new york", "America/New_York"},  // a blank for the '_'
      {"Новосибирск", "Asia/Novosibirsk"},
      {"новосибирск", "Asia/Novosibirsk"},
      {"НОВОСИБИРСК", "Asia/Novosibirsk"},
      {"novosibirsk", "Asia/Novosibirsk"},
      {"Novosibirsk", "Asia/Novosibirsk"},
      {"New York", "America/New_York"},
      {"new_york", "America/New_York"},
      {"  new   york ", "America/New_York"},
      {"Нью-Йорк", "America/New_York"},
      {"нью-йорк", "America/New_York"},
      {"Кишинев", "Europe/Chisinau"},  // е for ё
      {"chisinau", "Europe/Chisinau"},
      {"Усть-Нера", "Asia/Ust-Nera"},
      {"ust-nera", "Asia/Ust-Nera"},
      {"Киев", "Europe/Kyiv"},
      {"kyiv", "Europe/Kyiv"},
      {"Калькутта", "Asia/Kolkata"},
      {"kolkata", "Asia/Kolkata"},
      {"Sao Paulo", "America/Sao_Paulo"},  // a town without a Russian name
      {"buenos_aires", "America/Argentina/Buenos_Aires"},
  };
  for (const Case& c : cases) {
    const PlaceLookup lookup = FindPlace(c.typed, table);
    ASSERT_TRUE(lookup.Place.has_value()) << c.typed;
    // For an alias the place carries the name of the target zone, not the alias that was typed.
    EXPECT_EQ(lookup.Place->Zone, c.zone) << c.typed;
    EXPECT_FALSE(lookup.Coordinates.has_value());
    // FindPlace returns at the first match, before any distances are computed, so a found place
    // comes with no suggestions.
    EXPECT_TRUE(lookup.Suggestions.empty());
    EXPECT_TRUE(lookup.Found());
  }
}

TEST(FindPlace, AFoundPlaceIsWholeWithTheTownsRussianName) {
  const ZoneTable table(kZone1970, "", kLinks);
  // Three ways to one row: the database's town, the Russian town and the zone's name. The result
  // must not depend on which was typed.
  for (const char* typed : {"novosibirsk", "Новосибирск", "Asia/Novosibirsk"}) {
    const PlaceLookup lookup = FindPlace(typed, table);
    ASSERT_TRUE(lookup.Place.has_value()) << typed;
    EXPECT_EQ(lookup.Place->Town, "Новосибирск");
    // The row has degrees and minutes: +5502 is 55 + 2/60 = 55.0333..., and +08255 is 82 + 55/60 =
    // 82.9166.... The tolerance covers the nine decimals written here.
    EXPECT_NEAR(lookup.Place->Location.Latitude, 55.033333333, 1e-9);
    EXPECT_NEAR(lookup.Place->Location.Longitude, 82.916666667, 1e-9);
  }
  // The Russian table has no entry for this zone, so the town is spelt from the zone's name, with
  // its capitals, whatever case was typed.
  EXPECT_EQ(FindPlace("buenos aires", table).Place->Town, "Buenos Aires");
}

TEST(FindPlace, CoordinatesAloneLeaveTheZoneAndTheTown) {
  const ZoneTable table(kZone1970, "", kLinks);
  const PlaceLookup lookup = FindPlace("-33.87, 151.21", table);
  ASSERT_TRUE(lookup.Coordinates.has_value());
  EXPECT_EQ(lookup.Coordinates->Latitude, -33.87);
  EXPECT_EQ(lookup.Coordinates->Longitude, 151.21);
  EXPECT_FALSE(lookup.Place.has_value());
  EXPECT_TRUE(lookup.Found());
  // Coordinates out of range are no place, and no name is near them.
  const PlaceLookup outside = FindPlace("95,10", table);
  // A latitude of 95 is refused, so "95,10" is looked up as a name. It has five letters, which
  // allows two slips, and shares none with any name in the fixture.
  EXPECT_FALSE(outside.Found());
  EXPECT_TRUE(outside.Suggestions.empty());
}

TEST(FindPlace, ZonesWithoutAPlaceAreNotFound) {
  const ZoneTable table(kZone1970, "", kLinks);
  // The last two fold to an empty name, which FindPlace returns on before comparing anything;
  // otherwise a blank input would go on to the suggestions.
  for (const char* typed : {"UTC", "utc", "Etc/UTC", "EST5EDT", "JST-9", "", "   "}) {
    EXPECT_FALSE(FindPlace(typed, table).Found()) << '"' << typed << '"';
  }
  // With no rows Suggest has to return early, as there is no smallest distance to take from an
  // empty list.
  EXPECT_FALSE(FindPlace("Asia/Novosibirsk", ZoneTable()).Found());  // no database at all
}

// Keeps the order of the suggestions, so comparing the result with a list checks ranking, number
// and absence of repeats at once.
std::vector<std::string> SuggestedZones(const PlaceLookup& lookup) {
  std::vector<std::string> zones;
  for (const PlaceSuggestion& suggestion : lookup.Suggestions) zones.push_back(suggestion.Zone);
  return zones;
}

TEST(FindPlace, AMisspeltNameGetsTheClosestPlaces) {
  const ZoneTable table(kZone1970, "", kLinks);
  struct Case {
    const char* typed;
    std::vector<std::string> zones;
  };
  // The limit is half the typed letters, or one slip more than the best name if that is less.
  // "Moskva" is three slips from "moscow" and has six letters, so it is just within reach. "novo"
  // begins two names, each counted as one slip, and they keep the order of their rows. "Calcutta"
  // matches an alias's town with no slips at all, yet is only offered.
  const Case cases[] = {
      {"Novosibirks", {"Asia/Novosibirsk"}},  // two letters swapped
      {"Новосибирк", {"Asia/Novosibirsk"}},
      {"asia/novosibirks", {"Asia/Novosibirsk"}},
      {"novosib", {"Asia/Novosibirsk"}},  // the start of a name
      {"novo", {"Asia/Novosibirsk", "Asia/Novokuznetsk"}},
      {"Moskva", {"Europe/Moscow"}},
      {"Масква", {"Europe/Moscow"}},
      {"kiev", {"Europe/Kyiv"}},       // the town of the alias Europe/Kiev
      {"Calcutta", {"Asia/Kolkata"}},  // offered, though not taken as the place
      {"calcuta", {"Asia/Kolkata"}},
      {"Europe/Kyev", {"Europe/Kyiv"}},  // near both the zone and its alias: once
      {"Нью Йорк", {"America/New_York"}},
      {"Irkutks", {"Asia/Irkutsk"}},
      {"qqqqqqqq", {}},  // nothing is near
  };
  for (const Case& c : cases) {
    const PlaceLookup lookup = FindPlace(c.typed, table);
    EXPECT_FALSE(lookup.Found()) << c.typed;
    EXPECT_EQ(SuggestedZones(lookup), c.zones) << c.typed;
  }
  const PlaceLookup lookup = FindPlace("Novosibirks", table);
  // Stops the test before the element is read if the list is empty.
  ASSERT_EQ(lookup.Suggestions.size(), 1u);
  EXPECT_EQ(lookup.Suggestions[0].Town, "Новосибирск");
}

// Seven Asia/ rows tie for "as" at one slip, so the cut to five drops the last two, Kolkata and
// Tokyo. The sort must be stable for this to hold.
TEST(FindPlace, AtMostFiveSuggestionsTheClosestFirstThenInTheTablesOrder) {
  const ZoneTable table(kZone1970, "", kLinks);
  // "as" starts every Asia/ zone's name; "asia/tokyo" is no closer than
  // the others, so the table's order decides.
  EXPECT_EQ(SuggestedZones(FindPlace("as", table)),
            (std::vector<std::string>{"Asia/Novosibirsk", "Asia/Novokuznetsk", "Asia/Irkutsk",
                                      "Asia/Vladivostok", "Asia/Ust-Nera"}));
  // A name one slip away comes before names two slips away, wherever it is.
  EXPECT_EQ(SuggestedZones(FindPlace("Tokio", table)).front(), "Asia/Tokyo");
}

// A file that cannot be opened gives an empty text, not an error; the caller tells by that whether
// there is a database.
std::string ReadZoneFile(const char* name) {
  std::ifstream file(std::string("/usr/share/zoneinfo/") + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The machine's whole database: more names near each other than any fixture.
TEST(FindPlace, InTheMachinesDatabase) {
  const std::string zone1970 = ReadZoneFile("zone1970.tab");
  if (zone1970.empty()) GTEST_SKIP() << "no /usr/share/zoneinfo/zone1970.tab";
  const ZoneTable table(zone1970, ReadZoneFile("zone.tab"), ReadZoneFile("tzdata.zi"));
  struct Found {
    const char* typed;
    const char* zone;
    const char* town;
  };
  // Europe/Kiev, Asia/Calcutta and W-SU are aliases, so these cases need the links from tzdata.zi
  // as well as the rows.
  const Found found[] = {
      {"Новосибирск", "Asia/Novosibirsk", "Новосибирск"},
      {"novosibirsk", "Asia/Novosibirsk", "Новосибирск"},
      {"Europe/Kiev", "Europe/Kyiv", "Киев"},
      {"Asia/Calcutta", "Asia/Kolkata", "Калькутта"},
      {"нью-йорк", "America/New_York", "Нью-Йорк"},
      {"W-SU", "Europe/Moscow", "Москва"},
      {"sao_paulo", "America/Sao_Paulo", "Sao Paulo"},
  };
  for (const Found& f : found) {
    const PlaceLookup lookup = FindPlace(f.typed, table);
    ASSERT_TRUE(lookup.Place.has_value()) << f.typed;
    EXPECT_EQ(lookup.Place->Zone, f.zone) << f.typed;
    EXPECT_EQ(lookup.Place->Town, f.town) << f.typed;
  }
  struct Offered {
    const char* typed;
    const char* first;
  };
  // "Moskva" is three slips from "moscow" and three from "omsk" (swap the first two letters, drop
  // the last two), so Moscow comes first by the order of the rows, not by distance.
  const Offered offered[] = {
      {"Novosibirks", "Asia/Novosibirsk"},
      {"Новосибирсг", "Asia/Novosibirsk"},
      {"kiev", "Europe/Kyiv"},  // before Kirov, two slips away
      {"Moskva", "Europe/Moscow"},
      {"Ekaterinburg", "Asia/Yekaterinburg"},
  };
  for (const Offered& o : offered) {
    const PlaceLookup lookup = FindPlace(o.typed, table);
    EXPECT_FALSE(lookup.Found()) << o.typed;
    ASSERT_FALSE(lookup.Suggestions.empty()) << o.typed;
    EXPECT_EQ(lookup.Suggestions.front().Zone, o.first) << o.typed;
    EXPECT_LE(lookup.Suggestions.size(), kMostPlaceSuggestions);
  }
  // Only Found() is checked: such a name must not pass for a place, but may still have
  // suggestions.
  for (const char* typed : {"UTC", "Etc/GMT+3", "GMT", "EST5EDT", "JST-9"}) {
    EXPECT_FALSE(FindPlace(typed, table).Found()) << typed;
  }
}

}  // namespace
}  // namespace astroclock
