/*
 * Checks how typed text becomes place entries, and how entries are written into a configuration
 * file. The first fixture joins a small zone table, fake zones and a fixed moment, so offsets and
 * the summer time flag do not depend on the day of the run. The second saves onto an in-memory
 * disk: a test lays out files or faults, saves, then reads back the file, its backup and the names
 * left. Expected texts mostly come from the same WithEntries that SavePlace calls, so they prove
 * which base text and encoding were picked; a few literal lines check the edit itself.
 */
#include "command_line/place_option.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "cp866/cp866.h"
#include "data/version.h"
#include "fakes/fake_time_zone.h"
#include "fakes/in_memory_files.h"
#include "shell/configuration_text.h"

namespace astroclock {
namespace {

using std::chrono::hours;

// Tab-separated rows: country codes, coordinates, zone, remark. The coordinates are sign, degrees
// and minutes run together: +5502+08255 is 55°02' north, 82°55' east.
const char kZone1970[] =
    "RU\t+5502+08255\tAsia/Novosibirsk\tMSK+04 - Novosibirsk\n"
    "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
    "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast)\n";
// The longer coordinate form, with seconds: +554521 is 55°45'21".
const char kMoscowRow[] = "RU\t+554521+0373704\tEurope/Moscow\tMSK+00 - Moscow area\n";
// The target comes first and the alias second, so a search for Arctic/Longyearbyen ends at
// Europe/Berlin.
const char kLinks[] = "L Europe/Berlin Arctic/Longyearbyen\n";

// Mid-January, between the switches set up below: Berlin is on standard time, so its summer time
// can be found only by looking ahead, and Moscow's last summer period is already over.
const UtcInstant kNow = UtcMoment(2026, 1, 15, 12);

class ChoosingAPlace : public ::testing::Test {
 protected:
  // In each Switch the first offset is the one in force from that moment and the second is the
  // standard one. They differ in summer time (2 and 1 hours for Berlin) and are equal outside it.
  ChoosingAPlace() {
    zones.Add(FakeTimeZone("Asia/Novosibirsk", hours(7)));
    zones.Add(FakeTimeZone("America/Sao_Paulo", hours(-3)));
    // Summer time from the end of March, as the zone keeps it.
    zones.Add(FakeTimeZone("Europe/Berlin", hours(1))
                  .Switch(UtcMoment(2026, 3, 29, 1), hours(2), hours(1))
                  .Switch(UtcMoment(2026, 10, 25, 1), hours(1), hours(1)));
    // Kept summer time until last autumn, and no more.
    zones.Add(FakeTimeZone("Europe/Moscow", hours(3))
                  .Switch(UtcMoment(2025, 3, 30, 1), hours(4), hours(3))
                  .Switch(UtcMoment(2025, 10, 26, 1), hours(3), hours(3)));
  }
  PlaceChoice Choose(std::string_view place, std::optional<std::string> town = std::nullopt) {
    return ChoosePlace(place, town, table, zones, kNow);
  }
  const ZoneTable table{std::string(kZone1970) + kMoscowRow, "", kLinks};
  FakeZoneDatabase zones;
};

TEST_F(ChoosingAPlace, AZoneOrATownSetsTheWholePlace) {
  for (const char* typed : {"Asia/Novosibirsk", "Новосибирск", "novosibirsk", "NOVOSIBIRSK"}) {
    const PlaceChoice choice = Choose(typed);
    ASSERT_EQ(choice.Problem, "") << typed;
    const PlaceEntries& entries = choice.Entries;
    // The row's 55°02' is 55 + 2/60 = 55.0333..., a fraction with no exact binary form, hence a
    // tolerance instead of equality.
    EXPECT_NEAR(*entries.Latitude, 55 + 2 / 60.0, 1e-9) << typed;
    EXPECT_NEAR(*entries.Longitude, 82 + 55 / 60.0, 1e-9) << typed;
    EXPECT_EQ(entries.TimeZone, 7) << typed;
    EXPECT_EQ(entries.Dst, false) << typed;
    EXPECT_EQ(entries.ZoneInfo, "Asia/Novosibirsk") << typed;
    EXPECT_EQ(entries.Town, Text("Новосибирск"_cp866)) << typed;
    EXPECT_EQ(choice.Description, "Новосибирск (Asia/Novosibirsk)") << typed;
  }
  // In winter too a zone that keeps summer time says so; an alias is its zone.
  const PlaceChoice berlin = Choose("Arctic/Longyearbyen");
  // TimeZone is the standard offset and Dst a separate flag. From 15 January the search steps to
  // the period that begins on 29 March, finds summer time there and answers true, well inside its
  // 366 days.
  EXPECT_EQ(berlin.Entries.TimeZone, 1);
  EXPECT_EQ(berlin.Entries.Dst, true);
  EXPECT_EQ(berlin.Entries.ZoneInfo, "Europe/Berlin");
  EXPECT_EQ(berlin.Entries.Town, Text("Берлин"_cp866));
  // Summer time given up before now is not kept.
  EXPECT_EQ(Choose("Europe/Moscow").Entries.Dst, false);
  EXPECT_EQ(Choose("Europe/Moscow").Entries.TimeZone, 3);
  // The typed name matches in lower case and with a space for the underscore; the town saved is
  // the table's spelling, not the typed one.
  EXPECT_EQ(Choose("sao paulo").Entries.Town, "Sao Paulo");
  EXPECT_EQ(Choose("sao paulo").Entries.TimeZone, -3);
}

TEST_F(ChoosingAPlace, CoordinatesAndTownSetTheirEntriesAlone) {
  const PlaceChoice at = Choose("55.03,82.92");
  ASSERT_EQ(at.Problem, "");
  EXPECT_EQ(at.Entries.Latitude, 55.03);
  EXPECT_EQ(at.Entries.Longitude, 82.92);
  // The entries are tested for presence, not for value: even an empty town would count as set and
  // fail here.
  EXPECT_FALSE(at.Entries.TimeZone || at.Entries.Dst || at.Entries.ZoneInfo || at.Entries.Town);
  EXPECT_EQ(at.Description, "+55.03, +82.92");

  // An empty place skips the lookup altogether, so it is neither an error nor a source of entries.
  const PlaceChoice named = Choose("", "Дача у реки");
  EXPECT_EQ(named.Entries.Town, Text("Дача у реки"_cp866));
  EXPECT_FALSE(named.Entries.Latitude || named.Entries.ZoneInfo);
  // --town names the town of --place's zone instead of the table's.
  const PlaceChoice both = Choose("Asia/Novosibirsk", "Академгородок");
  // This depends on ChoosePlace applying the town after the zone's entries; in the other order the
  // table's town would win.
  EXPECT_EQ(both.Entries.Town, Text("Академгородок"_cp866));
  EXPECT_EQ(both.Entries.ZoneInfo, "Asia/Novosibirsk");
}

TEST_F(ChoosingAPlace, ANameThatMatchesNothingListsTheClosest) {
  EXPECT_EQ(Choose("Novosibirks").Problem,
            "место «Novosibirks» для --place не найдено; похожие: Новосибирск (Asia/Novosibirsk)");
  EXPECT_EQ(Choose("Qwertyuiop").Problem, "место «Qwertyuiop» для --place не найдено");
  // Decimal commas are not read as coordinates, so the text is looked up as a name and quoted back
  // whole.
  EXPECT_EQ(Choose("55,03 82,92").Problem, "место «55,03 82,92» для --place не найдено");
  // A zone of the tables that the computer's database lacks sets nothing.
  FakeZoneDatabase empty;
  // The table still finds the town here; it is the load of its zone that fails, and ChoosePlace
  // returns before it fills any entry.
  EXPECT_EQ(ChoosePlace("Asia/Novosibirsk", std::nullopt, table, empty, kNow).Problem,
            "пояс Asia/Novosibirsk для --place не читается из базы часовых поясов");
}

// The files, folders left out.
std::vector<std::string> FilesOf(const InMemoryFiles& files) {
  std::vector<std::string> names;
  for (const std::string& name : files.Names()) {
    if (!files.IsFolder(name)) names.push_back(name);
  }
  return names;
}

// Saving: the file in use, its backup and nothing else.
class SavingAPlace : public ::testing::Test {
 protected:
  SavedPlace Save(const PlaceEntries& entries) { return SavePlace(files, file, "/opt/astroclock", entries); }
  std::vector<std::string> Names() const { return FilesOf(files); }

  InMemoryFiles files;
  const std::string file = "/home/u/.config/astroclock/astroclock.ini";
  const std::string old = "/home/u/.config/astroclock/astroclock.old";
  // Town is in CP866, as ChoosePlace delivers it, while ZoneInfo is plain ASCII. Designated
  // initializers must keep the order in which PlaceEntries declares its fields.
  const PlaceEntries novosibirsk{.Latitude = 55.0333333333,
                                 .Longitude = 82.9166666667,
                                 .TimeZone = 7,
                                 .Town = Text("Новосибирск"_cp866),
                                 .Dst = false,
                                 .ZoneInfo = "Asia/Novosibirsk"};
};

// The other entries stay unset, so a save with this must leave their lines as they were.
PlaceEntries TownOnly(std::string_view utf8) {
  PlaceEntries entries;
  entries.Town = Utf8ToCp866(utf8);
  return entries;
}

// The lines of a text with their line ends, to compare line by line.
std::vector<std::string> LinesWithEnds(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    // For a last line without an end, find gives npos and the minimum falls back to the last
    // character: "a\nb" yields "a\n" and "b". The loop is not entered for an empty text, so size()
    // - 1 cannot wrap.
    const std::size_t end = std::min(text.find('\n', begin), text.size() - 1);
    lines.push_back(text.substr(begin, end + 1 - begin));
    begin = end + 1;
  }
  return lines;
}

TEST_F(SavingAPlace, OnlyTheEntriesChangeAndThePreviousFileIsTheBackup) {
  // The added CP866 comment has bytes above 0x7F that are not valid UTF-8, which makes SavePlace
  // treat the file as CP866. The second latitude line tests which of two equal keys is edited.
  const std::string before = DefaultConfigurationText("/opt/astroclock") +
                             Text("; мой комментарий\r\n\r\nlatitude = 1   ; второй раз\r\n"_cp866);
  files.Write(file, before);
  files.Write(old, "an older backup");
  const SavedPlace saved = Save(novosibirsk);
  ASSERT_TRUE(saved.Saved) << saved.Message;
  EXPECT_EQ(saved.Message, "сохранено в " + file + " (прежний файл - " + old + ")");
  const std::string after = files.Read(file);
  EXPECT_EQ(after, WithEntries(before, FileEncoding::Cp866, novosibirsk));
  EXPECT_EQ(files.Read(old), before);
  EXPECT_EQ(Names(), (std::vector<std::string>{file, old}));  // nothing else is left

  // Line by line: the changed entries only (the last latitude line is the
  // one that counts), the zone's line added at the end.
  const std::vector<std::string> was = LinesWithEnds(before);
  const std::vector<std::string> is = LinesWithEnds(after);
  ASSERT_EQ(is.size(), was.size() + 1);
  for (std::size_t i = 0; i < was.size(); ++i) {
    // The spaces in "latitude = 1" pick out the line added above; the default file's own latitude
    // line falls to the other branch and must stay unchanged.
    const bool entry = was[i].starts_with("longitude") || was[i].starts_with("timezone") ||
                       was[i].starts_with("town") || was[i].starts_with("dst") ||
                       was[i].starts_with("latitude = 1");
    if (entry) {
      EXPECT_NE(is[i], was[i]) << i;
    } else {
      EXPECT_EQ(is[i], was[i]) << i;
    }
  }
  // The value grows from 1 to 14 characters and takes up the padding, down to one space before the
  // remark. The key, the spaces around the equals sign and the remark are kept.
  EXPECT_EQ(is[10], Text("latitude = +55.0333333333 ; второй раз\r\n"_cp866));
  EXPECT_TRUE(is.back().starts_with("zoneinfo=Asia/Novosibirsk ;")) << is.back();

  // The clock reads the place back.
  const std::vector<std::string_view> lines = SplitLines(after);
  // The first line is the signature, not part of the body, so it is skipped. The views point into
  // `after`, which must outlive them.
  const Configuration read =
      ParseConfigurationBody(std::vector<std::string_view>(lines.begin() + 1, lines.end()));
  EXPECT_EQ(Cp866ToUtf8(read.TownName), "Новосибирск");
  EXPECT_EQ(read.ZoneInfo, "Asia/Novosibirsk");
}

TEST_F(SavingAPlace, AUtf8FileStaysUtf8) {
  // Valid UTF-8 with non-ASCII letters selects the UTF-8 encoding, so the CP866 town has to be
  // converted on its way in. The bare \n line ends must survive too.
  const std::string before = std::string(kConfigSignature) + "\ntown=Москва.   ;столица\ntimezone=+3\n";
  files.Write(file, before);
  ASSERT_TRUE(Save(TownOnly("Тверь")).Saved);
  const std::string after = files.Read(file);
  EXPECT_EQ(after, WithEntries(before, FileEncoding::Utf8, TownOnly("Тверь")));
  EXPECT_TRUE(after.starts_with(std::string(kConfigSignature) + "\ntown=Тверь. ")) << after;
  EXPECT_TRUE(after.ends_with(" ;столица\ntimezone=+3\n")) << after;
  EXPECT_EQ(files.Read(old), before);
}

TEST_F(SavingAPlace, AMissingFileStartsFromTheDefaultFile) {
  // Its folder is missing too.
  const SavedPlace saved = Save(novosibirsk);
  ASSERT_TRUE(saved.Saved) << saved.Message;
  EXPECT_EQ(saved.Message, "сохранено в " + file);
  EXPECT_EQ(files.Read(file),
            WithEntries(DefaultConfigurationText("/opt/astroclock"), FileEncoding::Cp866, novosibirsk));
  EXPECT_FALSE(files.Exists(old));  // no previous file, no backup
}

// Given the first start's file, a missing file is that file with the
// entries: the lines the place does not set (ephemeris=precise) stay.
TEST_F(SavingAPlace, AMissingFileStartsFromTheFirstStartsFileWhenGivenIt) {
  const std::string first_start =
      DefaultConfigurationText("/opt/astroclock") + "zoneinfo=Europe/Berlin ;x\r\nephemeris=precise  ;y\r\n";
  const SavedPlace saved = SavePlace(files, file, "/opt/astroclock", novosibirsk, first_start);
  ASSERT_TRUE(saved.Saved) << saved.Message;
  EXPECT_EQ(files.Read(file), WithEntries(first_start, FileEncoding::Cp866, novosibirsk));
  // The line ends on both sides make this match the whole line, its spacing and remark included.
  EXPECT_NE(files.Read(file).find("\r\nephemeris=precise  ;y\r\n"), std::string::npos);
  EXPECT_NE(files.Read(file).find("zoneinfo=Asia/Novosibirsk"), std::string::npos);
  // A file that is there, of another version, still gives way to the
  // default file, as at the clock's start.
  files.Write(file, "v.1.0\r\ntown=Old.\r\n");
  // The file now exists, so `first_start` must be ignored: it stands in for a missing file only.
  ASSERT_TRUE(SavePlace(files, file, "/opt/astroclock", TownOnly("Дом"), first_start).Saved);
  EXPECT_EQ(files.Read(file),
            WithEntries(DefaultConfigurationText("/opt/astroclock"), FileEncoding::Cp866, TownOnly("Дом")));
}

TEST_F(SavingAPlace, AFileOfAnotherVersionIsTheBackupAndTheDefaultFileTakesItsPlace) {
  files.Write(file, "v.1.0\r\ntown=Old.\r\n");
  ASSERT_TRUE(Save(TownOnly("Дом")).Saved);
  EXPECT_EQ(files.Read(old), "v.1.0\r\ntown=Old.\r\n");
  EXPECT_EQ(files.Read(file),
            WithEntries(DefaultConfigurationText("/opt/astroclock"), FileEncoding::Cp866, TownOnly("Дом")));
}

TEST_F(SavingAPlace, AFailureLeavesTheFileAndTheBackupWholeAndNothingElse) {
  const std::string before = DefaultConfigurationText("/opt/astroclock");
  // `fail` sets up one fault, given the size of the text about to be saved; `message_start` is
  // what follows the prefix common to all refusals.
  struct Case {
    const char* name;
    void (*fail)(InMemoryFiles&, std::size_t new_size);
    const char* message_start;
  };
  // The cases stop SavePlace at different steps. With new_size + 10 bytes free, the new file fits
  // and leaves 10, too few for the backup copy. When renames fail, the backup's rename comes
  // first, so the message names the backup and the file's own rename is not reached. The read-only
  // file and backup are refused before anything is written. A full disk or a read-only folder
  // gives an error other than EEXIST, so no further names are tried.
  const Case cases[] = {
      {"a full disk", [](InMemoryFiles& f, std::size_t) { f.SetSpaceLeft(100); }, "новый файл не записан: "},
      {"room for the new file only",
       [](InMemoryFiles& f, std::size_t new_size) { f.SetSpaceLeft(new_size + 10); },
       "копия прежнего файла не записана: "},
      {"renames fail", [](InMemoryFiles& f, std::size_t) { f.FailRenames(EIO); },
       "копия прежнего файла не записана: "},
      {"a read-only file",
       [](InMemoryFiles& f, std::size_t) { f.SetReadOnly("/home/u/.config/astroclock/astroclock.ini"); },
       "файл только для чтения"},
      {"a read-only backup",
       [](InMemoryFiles& f, std::size_t) { f.SetReadOnly("/home/u/.config/astroclock/astroclock.old"); },
       "прежний файл /home/u/.config/astroclock/astroclock.old только для чтения"},
      {"a read-only folder",
       [](InMemoryFiles& f, std::size_t) { f.SetFolderReadOnly("/home/u/.config/astroclock", EACCES); },
       "новый файл не записан: "},
  };
  for (const Case& c : cases) {
    InMemoryFiles disk;
    disk.Write(file, before);
    disk.Write(old, "the backup before");
    // The fault is set after both files are in place, so it strikes the save and not the
    // preparation.
    c.fail(disk, WithEntries(before, FileEncoding::Cp866, novosibirsk).size());
    const SavedPlace saved = SavePlace(disk, file, "/opt/astroclock", novosibirsk);
    EXPECT_FALSE(saved.Saved) << c.name;
    EXPECT_TRUE(saved.Message.starts_with("файл настроек " + file + " не сохранен: " + c.message_start))
        << c.name << ": " << saved.Message;
    EXPECT_EQ(disk.Read(file), before) << c.name;
    EXPECT_EQ(disk.Read(old), "the backup before") << c.name;
    // No temporary name may remain: a failure after the new file is written has to remove it,
    // along with any unfinished backup copy.
    EXPECT_EQ(FilesOf(disk), (std::vector<std::string>{file, old})) << c.name;
  }
}

TEST_F(SavingAPlace, AFileTooLongToReadWholeIsLeftAlone) {
  // One remark of 70000 characters takes the file past the 64 KB read limit. Saving from a cut
  // read would lose the tail, so the save must refuse before it writes or backs up anything.
  const std::string before = DefaultConfigurationText("/opt/astroclock") + std::string(70000, ';') + "\r\n";
  files.Write(file, before);
  const SavedPlace saved = Save(novosibirsk);
  EXPECT_FALSE(saved.Saved);
  EXPECT_TRUE(saved.Message.starts_with("файл настроек " + file + " не сохранен: длиннее 64 КБ"))
      << saved.Message;
  EXPECT_EQ(files.Read(file), before);
  EXPECT_FALSE(files.Exists(old));
}

TEST_F(SavingAPlace, ANewFileLeftByACrashIsNeverWrittenInto) {
  files.Write(file, DefaultConfigurationText("/opt/astroclock"));
  // The first name tried is taken, so CreateNew reports EEXIST and the text goes to
  // astroclock.ini.new1, which is then renamed. The leftover is neither overwritten nor removed.
  files.Write(file + ".new", "half");
  ASSERT_TRUE(Save(novosibirsk).Saved);
  EXPECT_EQ(files.Read(file + ".new"), "half");
  EXPECT_EQ(files.Read(file),
            WithEntries(DefaultConfigurationText("/opt/astroclock"), FileEncoding::Cp866, novosibirsk));
}

}  // namespace
}  // namespace astroclock
