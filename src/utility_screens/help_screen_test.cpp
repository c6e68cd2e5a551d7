/*
 * Pins down, row by row, the help page that DrawHelpScreen paints for a given ini file name, and
 * the key handling of ShowHelp around it. The expected page is assembled as UTF-8 rows from the
 * constant texts by Page, then compared with what Rows reads back from the TextScreen. Most of the
 * cases turn on the length of the name, since a long one pushes the later text down and some of it
 * has to give way. ShowHelp runs against a scripted keyboard and a recording display, so no real
 * terminal is needed.
 */
#include "utility_screens/help_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp866/cp866.h"
#include "fakes/recording_display.h"
#include "fakes/screen_rows.h"
#include "fakes/scripted_keyboard.h"

namespace astroclock {
namespace {

// Rows 1 to 17 of the page, the same for every name. The blank last entry is row 17, which a
// window of 24 rows may leave out.
const std::vector<std::string> kTop = {
    "Всемирное время (UT) - среднее солнечное время Гринвичского меридиана.",
    "Местное время (MT) - поясное декретное летнее/зимнее время.",
    "Клавиши +/- - сдвигают календарь на заданное число дней",
    "",
    "Восход/заход солнца и фазы луны даны в местном времени/дате.",
    "",
    "Клавиши ↑,↓,→,←, PgUp, PgDn, Ctrl-PgUp/PgDn управляют \"листаемым\" календарем на",
    "любой год (разумеется, начиная с 4713 д.н.э.). Home - возвращает к текущей дате.",
    "",
    "Этот \"листаемый\" календарь выводится и в григорианской, и в юлианской системе.",
    "Выводится значение Юлианского Дня JD - с его помощью можно вычислить",
    "\"расстояние\" между двумя датами (включать такой расчет в программу",
    "я не стал - он не слишком часто требуется).",
    "Фаза луны в этом календаре приводится на 12:00 всемирного времени (с учетом",
    "разницы с эфемеридным).",
    "Нажатие <p> - даты православных праздников в выбранном году",
    "",
};
// 34 characters with the trailing space, so a name of up to 46 still fits in the 80 columns of row
// 18.
const std::string kRow18 = "Исходные данные находятся в файле ";
const std::string kChange = "Вы легко можете их изменить для своей широты и долготы.";
const std::vector<std::string> kRounding = {
    "Нажатие Ctrl-Backspace -",
    " - округляет секунды системных часов компьютера до ближайшей минуты.",
};
const std::vector<std::string> kAdvice = {
    "Это следует делать по шестому сигналу точного времени, и это гораздо проще,",
    "чем поправить время при помощи стандартной процедуры WINDOWS",
};

// Builds the expected 25 rows. The flags say which parts survive and must agree with the number of
// name rows: with two, 17 + 1 + 2 + 1 + 2 + 2 already makes 25, so the empty row has no place.
std::vector<std::string> Page(const std::string& row18, const std::vector<std::string>& name_rows,
                              bool empty_row, bool rounding, bool advice) {
  std::vector<std::string> rows = kTop;
  rows.push_back(row18);
  rows.insert(rows.end(), name_rows.begin(), name_rows.end());
  rows.push_back(kChange);
  if (empty_row) rows.push_back("");
  if (rounding) rows.insert(rows.end(), kRounding.begin(), kRounding.end());
  if (advice) rows.insert(rows.end(), kAdvice.begin(), kAdvice.end());
  // Pads a short page with blank rows, but would also silently cut one that is too long, such as
  // when a flag is wrongly true.
  rows.resize(TextScreen::kRows);
  return rows;
}

// Cuts by bytes, hence ASCII only: a UTF-8 Cyrillic letter could be split between two rows. A name
// of 161 with width 80 gives pieces of 80, 80 and 1. The width must not be zero, or the loop never
// ends.
std::vector<std::string> Chunks(const std::string& ascii, std::size_t width) {
  std::vector<std::string> chunks;
  for (std::size_t i = 0; i < ascii.size(); i += width) chunks.push_back(ascii.substr(i, width));
  return chunks;
}

TEST(HelpScreen, EveryRowWithAShortName) {
  TextScreen screen;
  DrawHelpScreen(screen, "/home/user/astroclock.ini");
  EXPECT_EQ(Rows(screen), Page(kRow18 + "/home/user/astroclock.ini", {}, true, true, true));
  EXPECT_EQ(Trimmed(screen.RowText(25)), "");  // row 25 is left alone
  // Rows 7 and 8 are one sentence broken at the row's end.
  EXPECT_EQ(Trimmed(screen.RowBytes(7)).size(), 79u);
  EXPECT_NE(screen.CellAt(8, 80).Character, ' ');
  EXPECT_EQ(screen.CellAt(7, 9).Character, 24);
  EXPECT_EQ(screen.CellAt(7, 15).Character, 27);
}

TEST(HelpScreen, NameOfAnyCaseAndAlphabetAsOnDisk) {
  TextScreen screen;
  // The name goes in as CP866 bytes, while the expected row is UTF-8.
  DrawHelpScreen(screen, "/home/Иван/Clock.ini"_cp866);
  EXPECT_EQ(Rows(screen)[17], kRow18 + "/home/Иван/Clock.ini");
}

TEST(HelpScreen, LongNamesRunOnOverTheNextRows) {
  struct Case {
    std::size_t length;
    bool on_row_18;
    bool empty_row;
    bool rounding;
    bool advice;
  };
  const Case cases[] = {
      {46, true, true, true, true},   // just fits after the text of row 18
      {47, false, true, true, true},  // on row 19; the rows after move down, the last onto row 25
      {80, false, true, true, true},
      {81, false, false, true, true},  // two rows: the empty row goes
      {160, false, false, true, true},
      {161, false, false, true, false},  // three rows: the last sentence goes
      {400, false, false, false, false},
  };
  for (const Case& c : cases) {
    // The letters follow the position in the name, and 80 is not a multiple of 26, so neighbouring
    // rows differ and a lost or swapped row shows up. The loop stops at length - 4 to leave room
    // for ".ini"; the length is unsigned, so it must be at least 4.
    std::string name = "/";
    while (name.size() < c.length - 4) name += static_cast<char>('a' + name.size() % 26);
    name += ".ini";
    TextScreen screen;
    DrawHelpScreen(screen, name);
    // Once the name has left row 18, the text there is expected without its trailing space, as the
    // rows read back are trimmed.
    const std::vector<std::string> expected =
        c.on_row_18 ? Page(kRow18 + name, {}, c.empty_row, c.rounding, c.advice)
                    : Page(Trimmed(kRow18), Chunks(name, 80), c.empty_row, c.rounding, c.advice);
    EXPECT_EQ(Rows(screen), expected) << "name of " << c.length;
  }
}

// The page has no key row: a window of 24 rows shows every line of it,
// leaving out row 25 while it is empty and the empty row 17 when it is not.
TEST(HelpScreen, AWindowOfTwentyFourRowsShowsEveryLine) {
  // Lengths 25, 46 and 400 leave row 25 blank; 47 and 80 push the advice onto it, and 1000 puts
  // the sentence about changing the data there.
  for (const std::size_t length : {25, 46, 47, 80, 400, 1000}) {
    std::string name = "/";
    while (name.size() < length - 4) name += static_cast<char>('a' + name.size() % 26);
    name += ".ini";
    TextScreen screen;
    screen.SetSpareRow(24);  // as the day jump's prompt left it
    DrawHelpScreen(screen, name);
    std::vector<std::string> lines = Rows(screen);
    std::vector<std::string> shown = ShortWindowRows(screen);
    const bool row_25_used = !lines[24].empty();
    EXPECT_EQ(screen.SpareRow(), row_25_used ? 17 : 25) << "name of " << length;
    EXPECT_EQ(lines[16], "") << "row 17 is empty";
    // Blank rows are dropped from both lists, so the comparison checks that every line with text
    // is shown, and in the same order.
    std::erase(lines, "");
    std::erase(shown, "");
    EXPECT_EQ(shown, lines) << "name of " << length;
  }
}

TEST(HelpScreen, NameBeyondSixRowsKeepsItsBothEnds) {
  std::string name = "/start";
  while (name.size() < 1000) name += "/folder";
  name += "/astroclock.ini";
  TextScreen screen;
  DrawHelpScreen(screen, name);
  std::string shown;
  // Six rows of 80 columns make the 480 characters expected below, the dots in the middle
  // included. Row 25 is then the only one left for kChange.
  for (int row = 19; row <= 24; ++row) shown += screen.RowBytes(row);
  EXPECT_EQ(shown.size(), 480u);
  EXPECT_TRUE(shown.starts_with("/start/folder"));
  EXPECT_TRUE(shown.ends_with("/folder/astroclock.ini"));
  EXPECT_NE(shown.find("..."), std::string::npos);
  EXPECT_EQ(Trimmed(screen.RowText(25)), kChange);
}

TEST(HelpScreen, YellowPiecesOnWhite) {
  TextScreen screen;
  // 34 + 60 is more than 80, so the name takes row 19 and the rounding text starts on row 22
  // instead of 21. The third yellow piece below depends on this.
  DrawHelpScreen(screen, std::string(60, 'x'));  // the rows after the name moved down by one
  struct Piece {
    int row;
    int column;
    int length;
  };
  // Row, first column and length, counted from 1: the 7 letters of "местном" in row 5, "12:00
  // всемирного" in row 14 and "Ctrl-Backspace -" in row 22.
  const Piece yellow[] = {{5, 40, 7}, {14, 42, 16}, {22, 9, 16}};
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& cell = screen.CellAt(row, column);
      // Only light grey spaces are skipped. A space written as part of the text is white or yellow
      // and is still checked, and a light grey letter fails.
      if (cell.Character == ' ' && cell.Foreground == kLightGrey) continue;  // never written
      bool in_yellow = false;
      for (const Piece& piece : yellow) {
        in_yellow |= row == piece.row && column >= piece.column && column < piece.column + piece.length;
      }
      EXPECT_EQ(cell.Foreground, in_yellow ? kYellow : kWhite) << row << "," << column;
      EXPECT_EQ(cell.Background, kBlack) << row << "," << column;
    }
  }
  EXPECT_EQ(Cp866ToUtf8(screen.RowBytes(22).substr(8, 16)), "Ctrl-Backspace -");
  // The pen must be white again after the last yellow piece, or whatever is written next would
  // come out yellow.
  EXPECT_EQ(screen.Foreground(), kWhite);
}

TEST(ShowHelp, WaitsForAnyKeyWithoutSpinning) {
  struct Case {
    std::vector<std::string> script;
    ModalEnd end;
    int presents;
  };
  // The empty strings are polls that bring no key. The page stays up through them and is not
  // presented again, so the count remains 1.
  const Case cases[] = {
      {{"", "", keys::kEsc}, ModalEnd::Leave, 1},  // Esc leaves the page, not the program
      {{keys::kF1}, ModalEnd::Leave, 1},
      {{"", "x"}, ModalEnd::Leave, 1},
      {{"", keys::kQuit}, ModalEnd::Quit, 1},
  };
  for (const Case& c : cases) {
    TextScreen screen;
    ScriptedKeyboard keyboard(c.script);
    RecordingDisplay display;
    EXPECT_EQ(ShowHelp({screen, keyboard, display}, "/tmp/astroclock.ini"), c.end);
    EXPECT_TRUE(keyboard.Empty());
    EXPECT_EQ(keyboard.DryPolls(), 0);
    EXPECT_EQ(display.Presents(), c.presents);
    EXPECT_EQ(Trimmed(display.Last().RowText(18)), kRow18 + "/tmp/astroclock.ini");
    // Each poll must carry a one-second timeout; a zero wait would turn the loop into a busy one.
    for (const auto wait : keyboard.Waits()) EXPECT_EQ(wait, std::chrono::seconds(1));
  }
}

}  // namespace
}  // namespace astroclock
