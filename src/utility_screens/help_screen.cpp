#include "utility_screens/help_screen.h"

#include <array>
#include <string>
#include <vector>

#include "cp866/cp866.h"
#include "services/keyboard.h"

namespace astroclock {
namespace {

struct Piece {
  std::string_view Text;
  int Colour = kWhite;
};
// At most three pieces of text in their colours; the unused ones are empty.
// The rows are constants of fixed size, built at compile time: clang 14
// crashes on the notes of a text literal in a static initializer that is
// not constant.
struct Row {
  std::array<Piece, 3> Pieces{};
};

constexpr int kNameColumns = 46;  // left on row 18 after its text
constexpr int kFirstRowAfterName = 19;
constexpr int kLongestNameRows = 6;  // rows 19..24, so that the next sentence still shows
// Always empty: the row a window of 24 rows leaves out when the page needs row 25.
constexpr int kEmptyRowBeforeName = 17;

// The rows of the page before the file's name, by row number (1-based); an
// absent number is an empty row.
constexpr std::array<Row, 19> kRowsBeforeName = [] {
  std::array<Row, 19> r{};
  r[1] = {{{{"Всемирное время (UT) - среднее солнечное время Гринвичского меридиана."_cp866, kWhite}}}};
  r[2] = {{{{"Местное время (MT) - поясное декретное летнее/зимнее время."_cp866, kWhite}}}};
  r[3] = {{{{"Клавиши +/- - сдвигают календарь на заданное число дней"_cp866, kWhite}}}};
  r[5] = {{{{"Восход/заход солнца и фазы луны даны в "_cp866, kWhite},
            {"местном"_cp866, kYellow},
            {" времени/дате."_cp866, kWhite}}}};
  r[7] = {{{{"Клавиши ↑,↓,→,←, PgUp, PgDn, Ctrl-PgUp/PgDn управляют \"листаемым\" календарем на"_cp866,
             kWhite}}}};
  r[8] = {
      {{{"любой год (разумеется, начиная с 4713 д.н.э.). Home - возвращает к текущей дате."_cp866, kWhite}}}};
  r[10] = {
      {{{"Этот \"листаемый\" календарь выводится и в григорианской, и в юлианской системе."_cp866, kWhite}}}};
  r[11] = {{{{"Выводится значение Юлианского Дня JD - с его помощью можно вычислить"_cp866, kWhite}}}};
  r[12] = {{{{"\"расстояние\" между двумя датами (включать такой расчет в программу"_cp866, kWhite}}}};
  r[13] = {{{{"я не стал - он не слишком часто требуется)."_cp866, kWhite}}}};
  r[14] = {{{{"Фаза луны в этом календаре приводится на "_cp866, kWhite},
             {"12:00 всемирного"_cp866, kYellow},
             {" времени (с учетом "_cp866, kWhite}}}};
  r[15] = {{{{"разницы с эфемеридным)."_cp866, kWhite}}}};
  r[16] = {{{{"Нажатие <p> - даты православных праздников в выбранном году"_cp866, kWhite}}}};
  r[18] = {{{{"Исходные данные находятся в файле "_cp866, kWhite}}}};
  return r;
}();
static_assert(kRowsBeforeName[kEmptyRowBeforeName].Pieces[0].Text.empty());

// The rows after the file's name, in the order they follow it.
constexpr Row kChangeRow = {{{{"Вы легко можете их изменить для своей широты и долготы."_cp866, kWhite}}}};
constexpr Row kEmptyRow = {};
constexpr std::array<Row, 2> kRoundingSentence = {{
    {{{{"Нажатие "_cp866, kWhite}, {"Ctrl-Backspace -"_cp866, kYellow}}}},
    {{{{" - округляет секунды системных часов компьютера до ближайшей минуты."_cp866, kWhite}}}},
}};
constexpr std::array<Row, 2> kAdviceSentence = {{
    {{{{"Это следует делать по шестому сигналу точного времени, и это гораздо проще,"_cp866, kWhite}}}},
    {{{{"чем поправить время при помощи стандартной процедуры WINDOWS"_cp866, kWhite}}}},
}};

void WriteRow(TextScreen& screen, int row, const Row& pieces) {
  screen.MoveCursor(row, 1);
  for (const Piece& piece : pieces.Pieces) {
    if (piece.Text.empty()) continue;
    screen.SetForeground(piece.Colour);
    screen.Write(piece.Text);
  }
  screen.SetForeground(kWhite);
}

// A name too long for the rows it may use keeps its beginning and its end.
std::string FittedName(std::string_view name, std::size_t room) {
  if (name.size() <= room) return std::string(name);
  constexpr std::string_view kGap = "...";
  const std::size_t kept = room - kGap.size();
  const std::size_t tail = kept / 2;
  return std::string(name.substr(0, kept - tail)) + std::string(kGap) +
         std::string(name.substr(name.size() - tail));
}

}  // namespace

void DrawHelpScreen(TextScreen& screen, std::string_view config_file_name) {
  screen.Clear();
  screen.SetForeground(kWhite);
  for (int row = 1; row <= 18; ++row) WriteRow(screen, row, kRowsBeforeName[static_cast<std::size_t>(row)]);

  int next_row = kFirstRowAfterName;
  if (config_file_name.size() <= static_cast<std::size_t>(kNameColumns)) {
    screen.Write(config_file_name);
  } else {
    const std::string name =
        FittedName(config_file_name, static_cast<std::size_t>(kLongestNameRows * TextScreen::kColumns));
    for (std::size_t start = 0; start < name.size(); start += TextScreen::kColumns) {
      screen.WriteAt(next_row++, 1, std::string_view(name).substr(start, TextScreen::kColumns));
    }
  }

  // What follows the name, as far as the screen reaches.
  const int rows_left = TextScreen::kRows - next_row + 1;
  std::vector<const Row*> after = {&kChangeRow};
  const int sentences_rows = static_cast<int>(kRoundingSentence.size() + kAdviceSentence.size());
  if (rows_left >= 2 + sentences_rows) after.push_back(&kEmptyRow);
  if (rows_left - static_cast<int>(after.size()) >= static_cast<int>(kRoundingSentence.size())) {
    for (const Row& row : kRoundingSentence) after.push_back(&row);
  }
  if (rows_left - static_cast<int>(after.size()) >= static_cast<int>(kAdviceSentence.size())) {
    for (const Row& row : kAdviceSentence) after.push_back(&row);
  }
  for (const Row* row : after) {
    if (next_row > TextScreen::kRows) break;
    WriteRow(screen, next_row++, *row);
  }
  // The page has no key row to spare: a window of 24 rows leaves out an
  // empty row, and shows every line of it.
  screen.SetSpareRow(next_row > TextScreen::kRows ? kEmptyRowBeforeName : TextScreen::kRows);
}

ModalEnd ShowHelp(const Console& console, std::string_view config_file_name) {
  DrawHelpScreen(console.Screen, config_file_name);
  console.Output.Present(console.Screen);
  return WaitForKey(console.Keys) == keys::kQuit ? ModalEnd::Quit : ModalEnd::Leave;
}

}  // namespace astroclock
