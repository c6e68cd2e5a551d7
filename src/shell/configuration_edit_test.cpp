/*
 * Compares the text of a configuration file before and after a change of its entries. Most cases
 * pass a complete text through WithEntries or WithEphemeris and compare the complete result, so a
 * stray change to another line, a comment, a blank or a line end fails them as well. The expected
 * texts are written here as UTF-8 and turned into CP866 by Cp866Lines or Utf8ToCp866, except where
 * the file itself is meant to be UTF-8. EntryNumber, which writes the coordinates for WithEntries,
 * is also checked alone.
 */
#include "shell/configuration_edit.h"

#include <gtest/gtest.h>

#include "cp866/cp866.h"
#include "shell/configuration_text.h"

namespace astroclock {
namespace {

// The default file as UTF-8 lines, for reading the cases; the file itself is CP866.
std::string Cp866Lines(std::initializer_list<std::string_view> lines, std::string_view end = "\r\n") {
  // The end goes after the last line too; a case that needs a text without it spells the text out
  // instead.
  std::string text;
  for (const std::string_view line : lines) text += Utf8ToCp866(line) + std::string(end);
  return text;
}

// The comments stay in their columns: longitude=+82.9166666667 has 24 characters and 5 blanks
// follow, so the comment begins at column 30. The default text has no zoneinfo line, so one is
// added at the end. Its 25 characters are already past column 20, which leaves a single blank
// before the comment.
TEST(WithEntries, ThePlaceOfTheDefaultFileInItsOwnLayout) {
  const std::string before = DefaultConfigurationText("/usr/bin/astroclock");
  PlaceEntries place;
  place.Latitude = 55.0333333333333;
  place.Longitude = 82.9166666666667;
  place.TimeZone = 7;
  place.Town = Utf8ToCp866("Новосибирск");
  place.Dst = false;
  place.ZoneInfo = "Asia/Novosibirsk";
  EXPECT_EQ(WithEntries(before, FileEncoding::Cp866, place),
            Cp866Lines({"v.2.193", "Program initialization file for /usr/bin/astroclock", "",
                        "latitude=+55.0333333333      ;широта места, град.",
                        "longitude=+82.9166666667     ;долгота места, град.",
                        "timezone=+7        ;разница поясного времени и UT, час. Для Москвы = +3",
                        "town=Новосибирск.  ;название населенного пункта, ЗАВЕРШИТЬ ТОЧКОЙ!!!",
                        "dst=no             ;использовать летнее/зимнее время (yes/no)",
                        "zoneinfo=Asia/Novosibirsk ;пояс из базы часовых поясов (tzdata)"}));
}

// The blanks before a comment shrink by what the value grows, but one remains. In "town=A.     ;c"
// the value grows from 2 to 6 characters and 5 blanks become 1; in "latitude=abc ;x" it grows by 5
// and the single blank stays.
TEST(WithEntries, OnlyTheValuesChange) {
  struct Case {
    const char* name;
    std::string before;
    PlaceEntries entries;
    std::string after;
  };
  PlaceEntries town;
  town.Town = Utf8ToCp866("Тверь");
  PlaceEntries zone;
  zone.TimeZone = -5;
  PlaceEntries latitude;
  latitude.Latitude = -33.8667;
  const Case cases[] = {
      {"the user's own lines and comments stay",
       Cp866Lines({"v.2.193 town=Old.", "; my place", "town=Paris. ;x", "x=1"}), town,
       Cp866Lines({"v.2.193 town=Old.", "; my place", "town=Тверь. ;x", "x=1"})},
      {"a longer name pushes the comment, never onto the name", Cp866Lines({"v.2.193", "town=A.     ;c"}),
       town, Cp866Lines({"v.2.193", "town=Тверь. ;c"})},
      {"the last line that sets a key is the one that counts",
       Cp866Lines({"v.2.193", "timezone=+3 ;a", "timezone=+4 ;b"}), zone,
       Cp866Lines({"v.2.193", "timezone=+3 ;a", "timezone=-5 ;b"})},
      {"LF line ends and no end after the last line", "v.2.193\ntimezone=+3", zone, "v.2.193\ntimezone=-5"},
      {"a key no line sets gets a line of its own, with the file's line end", "v.2.193\nlatitude=1\n", zone,
       "v.2.193\nlatitude=1\n" +
           Utf8ToCp866("timezone=-5        ;разница поясного времени и UT, час. Для Москвы = +3") + "\n"},
      {"the same after a last line without its end", "v.2.193\rx=1", zone,
       "v.2.193\rx=1\r" +
           Utf8ToCp866("timezone=-5        ;разница поясного времени и UT, час. Для Москвы = +3") + "\r"},
      {"a value that is no number", Cp866Lines({"v.2.193", "latitude=abc ;x"}), latitude,
       Cp866Lines({"v.2.193", "latitude=-33.8667 ;x"})},
      {"a town without its full stop gets one", Cp866Lines({"v.2.193", "town=Paris  ;x"}), town,
       Cp866Lines({"v.2.193", "town=Тверь. ;x"})},
      {"blanks before the number stay", Cp866Lines({"v.2.193", "timezone=   +3   ;x"}), zone,
       Cp866Lines({"v.2.193", "timezone=   -5   ;x"})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithEntries(c.before, FileEncoding::Cp866, c.entries), c.after) << c.name;
}

// The new name is encoded like the file, and the blanks are counted in bytes: the town grows from
// 13 to 23 bytes, and the one blank before the comment is kept.
TEST(WithEntries, AUtf8FileGetsItsTownInUtf8) {
  PlaceEntries town;
  town.Town = Utf8ToCp866("Новосибирск");
  EXPECT_EQ(WithEntries("v.2.193\ntown=Москва. ;город\n", FileEncoding::Utf8, town),
            "v.2.193\ntown=Новосибирск. ;город\n");
  // What it wrote reads back as it was meant.
  const std::string text = ConfigurationTextToCp866(WithEntries("v.2.193\n", FileEncoding::Utf8, town));
  EXPECT_NE(text.find(Utf8ToCp866("town=Новосибирск.")), std::string::npos);
}

// Negative zero is printed as -0.0000000000 and loses its zeros and its point; the remaining -0 is
// then turned into +0.
TEST(EntryNumber, SignAlwaysAndNoTrailingZeros) {
  EXPECT_EQ(EntryNumber(55.0333333333333), "+55.0333333333");
  EXPECT_EQ(EntryNumber(-74.006), "-74.006");
  EXPECT_EQ(EntryNumber(7), "+7");
  EXPECT_EQ(EntryNumber(0), "+0");
  EXPECT_EQ(EntryNumber(-0.0), "+0");
  EXPECT_EQ(EntryNumber(5.5), "+5.5");
}

// The ephemeris line is written as the place's lines are, and a place's
// change leaves it alone.
TEST(WithEphemeris, ItsOwnLineOrItsValueOnly) {
  const std::string before = Cp866Lines({"v.2.193", "", "latitude=+10 ;x", "town=Ю."});
  const std::string precise = WithEphemeris(before, FileEncoding::Cp866, Ephemeris::Precise);
  EXPECT_EQ(precise,
            before + Cp866Lines({"ephemeris=precise  ;расчет неба: precise - точный, classic - прежний"}));
  // The encoding makes no difference to an ASCII word, and the CP866 comment passes through
  // unconverted. Both words have seven letters, so the blanks stay as they were.
  EXPECT_EQ(WithEphemeris(Cp866Lines({"v.2.193", "ephemeris= precise   ;мой выбор"}), FileEncoding::Utf8,
                          Ephemeris::Classic),
            Cp866Lines({"v.2.193", "ephemeris= classic   ;мой выбор"}));
  PlaceEntries place;
  place.Latitude = 20;
  EXPECT_EQ(WithEntries(precise, FileEncoding::Cp866, place),
            Cp866Lines({"v.2.193", "", "latitude=+20 ;x", "town=Ю.",
                        "ephemeris=precise  ;расчет неба: precise - точный, classic - прежний"}));
}

}  // namespace
}  // namespace astroclock
