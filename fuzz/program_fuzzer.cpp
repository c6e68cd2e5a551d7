// The whole program on its test doubles, driven by any stream of keys while
// the computer's clock jumps between them.
//
// The input: one byte for the place and the state of the program's files
// (see Situation), eight for the moment the clock starts at, then one byte
// per event.  The program starts as RunProgram starts it: its files, in
// memory, made sure of and read, the configuration file written for the
// place unless the situation says otherwise.  An event below kFirstClockEvent is one of
// Keys() (every key of every screen, and polls that find none); the others
// move the clock (to any moment from 4713 BC to AD 32768, just before a
// local midnight, to the turns of summer time, by an hour, a day or more)
// and are followed by the next event, so that the clock also moves while a
// help, holidays or day-jump screen waits.  The run ends when the input does,
// or after kMaxPolls keys, as when the program is asked to end.
//
// Checked at start-up: the program ends there only on a read-only backup,
// says why when it runs on the defaults, and leaves the files it is to keep
// as they were.  Checked after every pass: the selected Julian Day within
// the calendar's range, no garbage number ("nan", "inf") anywhere but in
// the user's town on row 1, whose figures are judged as numbers, and the screen as every
// item of it drawn once on a blank screen shows it; at every presented screen,
// nothing written outside the 80x25 cells.  After every screen that
// restarts the main loop, the first pass that goes on must draw exactly
// what a program started afresh with the same selection would draw at that
// moment: the whole main screen, nothing left of the screen before.
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "calendar_browser/calendar_area.h"
#include "calendar_browser/calendar_state.h"
#include "data/version.h"
#include "fakes/fake_clock.h"
#include "fakes/in_memory_files.h"
#include "fakes/recording_display.h"
#include "fakes/scripted_keyboard.h"
#include "sanitizer_options.h"
#include "screen_checks.h"
#include "services/keyboard.h"
#include "shell/configuration_text.h"
#include "shell/local_clock.h"
#include "shell/main_loop.h"
#include "shell/main_screen.h"
#include "shell/program.h"
#include "shell/start_up_files.h"
#include "uncounted_coverage.h"

namespace {

using namespace astroclock;
using fuzzing::Fail;

constexpr int kMaxPolls = 200;
constexpr std::uint8_t kFirstClockEvent = 192;
constexpr std::int64_t kEarliestYear = -4712;
constexpr std::int64_t kLatestYear = 32768;

const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {keys::kUp,
                                  keys::kDown,
                                  keys::kLeft,
                                  keys::kRight,
                                  keys::kHome,
                                  keys::kPageUp,
                                  keys::kPageDown,
                                  keys::kCtrlPageUp,
                                  keys::kCtrlPageDown,
                                  keys::kF1,
                                  "P",
                                  "p",
                                  "",
                                  "",
                                  "+",
                                  "-",
                                  "=",
                                  ".",
                                  keys::kBackspace,
                                  keys::kEnter,
                                  keys::kEsc,
                                  keys::kCtrlBackspace,
                                  "x",
                                  ExtendedKey(60),
                                  ""};
    k.push_back(std::string(1, '\x87'));  // З
    k.push_back(std::string(1, '\xA7'));  // з
    for (char digit = '0'; digit <= '9'; ++digit) k.push_back(std::string(1, digit));
    return k;
  }();
  return keys;
}

class InputBytes {
 public:
  InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return position_ >= size_; }
  // Zero once the input has run out.
  std::uint8_t Byte() { return Empty() ? 0 : data_[position_++]; }
  std::uint32_t Number(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

int DaysInMonth(std::int64_t year, int month) {
  const std::int64_t next = month == 12 ? DaysFromCivil(year + 1, 1, 1) : DaysFromCivil(year, month + 1, 1);
  return static_cast<int>(next - DaysFromCivil(year, month, 1));
}

LocalDateTime AnyMoment(InputBytes& input) {
  LocalDateTime moment;
  moment.Year = static_cast<int>(kEarliestYear + input.Number(2) % (kLatestYear - kEarliestYear + 1));
  moment.Month = 1 + input.Byte() % 12;
  moment.Day = 1 + input.Byte() % DaysInMonth(moment.Year, moment.Month);
  moment.Hour = input.Byte() % 24;
  moment.Minute = input.Byte() % 60;
  moment.Second = input.Byte() % 60;
  moment.Microsecond = static_cast<int>(input.Byte() * 3921);
  return moment;
}

LocalDateTime DayAt(const LocalDateTime& date, int day, int hour, int minute, int second, int microsecond) {
  LocalDateTime moment = date;
  moment.Day = day;
  moment.Hour = hour;
  moment.Minute = minute;
  moment.Second = second;
  moment.Microsecond = microsecond;
  return moment;
}

// The keyboard of the run: each poll reads events until a key.
class FuzzedKeyboard : public Keyboard {
 public:
  FuzzedKeyboard(InputBytes& input, FakeClock& clock) : input_(input), clock_(clock) {}

  std::string Poll(std::chrono::microseconds max_wait) override {
    std::string key = keys::kQuit;
    while (polls_ < kMaxPolls && !input_.Empty()) {
      const std::uint8_t event = input_.Byte();
      if (event < kFirstClockEvent) {
        key = Keys()[event % Keys().size()];
        break;
      }
      MoveClock(event - kFirstClockEvent);
    }
    ++polls_;
    // A poll that finds no key waits as long as it may.
    if (key.empty() && max_wait.count() > 0) clock_.Advance(max_wait);
    last_key_ = key;
    moment_ = clock_.Now();
    return key;
  }

  const std::string& LastKey() const { return last_key_; }
  // The clock when the last poll returned.
  const LocalDateTime& Moment() const { return moment_; }
  bool RefusesSetTime() const { return refuse_set_time_; }

 private:
  void MoveClock(int event) {
    const LocalDateTime now = clock_.Now();
    const std::uint8_t detail = input_.Byte();
    switch (event % 8) {
      case 0:
        clock_.Set(AnyMoment(input_));
        break;
      case 1:  // up to a second before the local midnight
        clock_.Set(DayAt(now, now.Day, 23, 59, 59, 999999 - detail * 3921));
        break;
      case 2: {  // the Saturday before the last Sunday of March or October, just before midnight
        LocalDateTime month_end = DayAt(now, 31, 12, 0, 0, 0);
        month_end.Month = (detail & 1) != 0 ? 10 : 3;
        const int weekday = FakeClock(month_end).Now().Weekday;
        clock_.Set(DayAt(month_end, 31 - weekday - 1, 23, 59, 59, 999999 - (detail >> 1) * 7874));
        break;
      }
      case 3:
        clock_.Advance(std::chrono::seconds(input_.Number(3)));
        break;
      case 4:
        clock_.Advance((detail & 1) != 0 ? std::chrono::hours(1) : std::chrono::hours(24));
        break;
      case 5: {  // the last second of the year
        LocalDateTime last = DayAt(now, 31, 23, 59, 59, 999999 - detail * 3921);
        last.Month = 12;
        clock_.Set(last);
        break;
      }
      case 6: {  // the ends of the range
        LocalDateTime end = (detail & 1) != 0
                                ? LocalDateTime{static_cast<int>(kLatestYear), 12, 31, 0, 23, 59, 59, 0}
                                : LocalDateTime{static_cast<int>(kEarliestYear), 1, 1, 0, 0, 0, 0, 0};
        clock_.Set(end);
        clock_.Advance(std::chrono::seconds((detail & 1) != 0 ? -(detail >> 1) : detail >> 1));
        break;
      }
      case 7:
        refuse_set_time_ = !refuse_set_time_;
        clock_.RefuseSetTime(refuse_set_time_);
        break;
    }
  }

  InputBytes& input_;
  FakeClock& clock_;
  int polls_ = 0;
  bool refuse_set_time_ = false;
  std::string last_key_;
  LocalDateTime moment_;
};

// Every presented screen, modal ones included, fits the 80x25 cells.
class CheckingDisplay : public Display {
 public:
  void Present(const TextScreen& screen) override {
    fuzzing::CheckEverythingFits(screen, "a presented screen");
  }
};

struct Place {
  double Latitude, Longitude, TimeZone;
  const char* Dst;
  const char* Town;
};

constexpr Place kPlaces[] = {
    {50.21511111111, 136.8953055556, 10, "yes", "Зареск."},
    {55.75, 37.62, 3, "yes", "Москва."},
    {70, 20, 1, "yes", "Тромсё."},  // polar day and night
    {-70, -60, -3, "yes", "Станция."},
    {90, 0, 0, "no", "Полюс."},
    {-90, 180, 12, "no", "Южный полюс."},
    {40.7, -74, -5, "yes", "Нью-Йорк."},
    {27.7, 85.3, 5.75, "no", "Катманду."},
    {1.87, -157.4, 14, "no", "Киритимати."},
    {-14.3, -170.7, -11, "no", "Паго-Паго."},
};

// How the program finds its files at start-up.
enum class Situation {
  OwnFile,           // a configuration file of this version for the place
  ReadOnlyFile,      // the same, read-only
  Missing,           // no file: the first start writes the defaults
  ForeignVersion,    // a file of another version, set aside for the defaults, with a notice
  ReadOnlyBackup,    // the same, with a read-only backup: the program ends
  FullDisk,          // no file, and no room for one
  ReadOnlyFolder,    // no file, the program's folder not writable
  RenameFails,       // a file of another version that cannot be set aside
  ProgramIsTheFile,  // the program started under the configuration file's name
  kCount,
};

// A name longer than the help screen's row makes it wrap.
std::string ProgramFolder(int choice) {
  return choice != 0 ? "/home/" + std::string(300, 'n') : "/usr/local/bin";
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.15g", value);
  return text;
}

// The file of this version the user wrote for the place.
std::string PlaceFile(const Place& place) {
  return std::string(kConfigSignature) + "\r\n\r\nlatitude=" + Number(place.Latitude) +
         "\r\nlongitude=" + Number(place.Longitude) + "\r\ntimezone=" + Number(place.TimeZone) +
         "\r\ntown=" + Utf8ToCp866(place.Town) + " ;x\r\ndst=" + place.Dst + "\r\n";
}

constexpr std::string_view kForeignFile = "v.2.192\r\ntimezone=+3\r\n";

// The program's files as the situation has them, then start-up on them.
ConfigurationOutcome StartOnFiles(std::uint8_t choice, TextScreen& screen, Display& display, Clock& clock) {
  const Place& place = kPlaces[choice % std::size(kPlaces)];
  choice /= std::size(kPlaces);
  const std::string folder = ProgramFolder(choice % 2);
  choice /= 2;
  const auto situation = static_cast<Situation>(choice % static_cast<int>(Situation::kCount));
  const std::string program = folder + "/astroclock";
  const std::string ini = program + ".ini";
  const std::string old = program + ".old";
  std::string running = program;
  InMemoryFiles files;
  files.AddFolder(folder);
  switch (situation) {
    case Situation::OwnFile:
      files.Write(ini, PlaceFile(place));
      break;
    case Situation::ReadOnlyFile:
      files.Write(ini, PlaceFile(place));
      files.SetReadOnly(ini);
      break;
    case Situation::Missing:
      break;
    case Situation::ForeignVersion:
      files.Write(ini, kForeignFile);
      files.Write(old, "an earlier backup");
      break;
    case Situation::ReadOnlyBackup:
      files.Write(ini, kForeignFile);
      files.Write(old, "an earlier backup");
      files.SetReadOnly(old);
      break;
    case Situation::FullDisk:
      files.SetSpaceLeft(0);
      break;
    case Situation::ReadOnlyFolder:
      files.SetFolderReadOnly(folder, EACCES);
      break;
    case Situation::RenameFails:
      files.Write(ini, kForeignFile);
      files.FailRenames(EBUSY);
      break;
    case Situation::ProgramIsTheFile:
      files.Write(ini,
                  "\x7f"
                  "ELF v.2.192");
      running = ini;
      break;
    case Situation::kCount:
      break;
  }
  const std::vector<std::string> names_before = files.Names();
  const std::string ini_before = files.Read(ini);
  const StartUpFiles started = PrepareProgramFiles(
      files,
      {.ProgramPath = program, .FallbackFolder = "/home/u/.config/astroclock", .RunningProgramFile = running},
      screen, display, clock);
  const ConfigurationOutcome& outcome = started.Configuration;
  if (outcome.Fatal != (situation == Situation::ReadOnlyBackup)) {
    Fail("start-up ended the program, or went on, where it should not: " + Cp866ToUtf8(outcome.FatalMessage));
  }
  const bool own_file = situation == Situation::OwnFile || situation == Situation::ReadOnlyFile;
  if (outcome.Notice.empty() == (situation == Situation::ForeignVersion || situation == Situation::FullDisk ||
                                 situation == Situation::RenameFails ||
                                 situation == Situation::ProgramIsTheFile)) {
    Fail("a notice where all went well, or none where the file could not be used: " +
         Cp866ToUtf8(outcome.Notice));
  }
  if (own_file && std::fabs(outcome.Values.Latitude - place.Latitude) > 1e-9)
    Fail("the file of the place was not read");
  if (situation == Situation::ForeignVersion &&
      (files.Read(old) != kForeignFile ||
       files.Read(ini) != DefaultConfigurationText(Utf8ToCp866(program)))) {
    Fail("the file of another version was not set aside for a default one");
  }
  if (own_file || outcome.Fatal || situation == Situation::RenameFails ||
      situation == Situation::ProgramIsTheFile) {
    // Nothing of the user's changed: only the icon may have been added.
    if (files.Read(ini) != ini_before) Fail("start-up changed the configuration file it was to keep");
    std::vector<std::string> names = files.Names();
    std::erase(names, program + ".ico");
    if (names != names_before) Fail("start-up added or removed a file it was to leave alone");
  }
  return outcome;
}

bool SameLook(const Cell& a, const Cell& b) {
  return a.Character == b.Character && a.Background == b.Background &&
         (a.Character == ' ' || a.Foreground == b.Foreground);
}

bool SameSelection(const CalendarState& a, const CalendarState& b) {
  return a.Selected == b.Selected && a.SelectedJd == b.SelectedJd && a.OldStyle == b.OldStyle &&
         a.Layout == b.Layout && a.HasSelection == b.HasSelection;
}

// What a drawing put on a blank screen: runs of cells of one colour.  Of
// fixed size: a cache that allocated would make libFuzzer take the inputs
// that change it for leaks, and run each of them once more to look.
struct Layer {
  struct Run {
    int Row, Column, Foreground, Background, Length;
    char Text[TextScreen::kColumns];
  };
  // The calendar and today's month take some two hundred.
  std::array<Run, 512> Runs;
  int Count = 0;
  int Foreground = 0, Background = 0;  // the colours the drawing left
};

void Draw(const TextScreen& drawn, Layer& layer) {
  static const TextScreen blank_screen;
  const Cell* const blank_row = fuzzing::CellsOf(blank_screen);
  const Cell* const cells = fuzzing::CellsOf(drawn);
  layer.Count = 0;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    const Cell* const line = cells + (row - 1) * TextScreen::kColumns;
    // Half the rows of the drawing are blank.
    if (std::memcmp(line, blank_row, sizeof(Cell) * TextScreen::kColumns) == 0) continue;
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& cell = line[column - 1];
      if (cell == blank_row[0]) continue;
      Layer::Run* last = layer.Count > 0 ? &layer.Runs[layer.Count - 1] : nullptr;
      if (last == nullptr || last->Row != row || last->Column + last->Length != column ||
          last->Foreground != cell.Foreground || last->Background != cell.Background) {
        if (layer.Count == static_cast<int>(layer.Runs.size()))
          Fail("a drawing of more runs than a layer holds");
        last = &layer.Runs[layer.Count++];
        *last = {row, column, cell.Foreground, cell.Background, 0, {}};
      }
      last->Text[last->Length++] = static_cast<char>(cell.Character);
    }
  }
  layer.Foreground = drawn.Foreground();
  layer.Background = drawn.Background();
}

// A mix of the bits of the numbers that choose a calendar drawing.
std::size_t DrawingKey(const CalendarState& calendar, const CalendarDate& today) {
  std::uint64_t key = 14695981039346656037u;
  const auto mix = [&](double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    key = (key ^ bits) * 1099511628211u;
  };
  for (const CalendarDate* date : {&calendar.Selected, &calendar.OldStyle, &today}) {
    mix(date->Day);
    mix(date->Month);
    mix(date->Year);
  }
  mix(calendar.SelectedJd);
  mix(static_cast<double>(calendar.Layout));
  mix(calendar.HasSelection ? 1 : 0);
  return static_cast<std::size_t>(key ^ key >> 29);
}

// Today's month and the calendar as a pass draws them on a blank screen.
// Drawing the grids afresh every pass cost half of the check, and an input
// walks the calendar through the dates its parent walked: the drawings of
// the last dates are kept, across inputs too, in slots chosen by the date.
// The drawing is the program's own code, run while its coverage is not
// counted, so a kept drawing changes no input's coverage.
const Layer& CalendarLayer(const CalendarState& calendar, const CalendarDate& today) {
  struct Slot {
    bool Drawn = false;
    CalendarState Calendar;
    CalendarDate Today;
    Layer Drawing;
  };
  static std::array<Slot, 128> slots;
  Slot& slot = slots[DrawingKey(calendar, today) % slots.size()];
  if (!slot.Drawn || !SameSelection(calendar, slot.Calendar) || !(today == slot.Today)) {
    TextScreen screen;
    DrawTodaysMonth(screen, today);
    CalendarState copy = calendar;
    copy.ApplyKey("", today);
    copy.Layout = DrawCalendarArea(screen, copy);
    Draw(screen, slot.Drawing);
    slot.Calendar = calendar;
    slot.Today = today;
    slot.Drawn = true;
  }
  return slot.Drawing;
}

// Puts what the layer drew over the screen, then its colours where it set
// any.  The calendar's cells are its own: nothing drawn before it in a pass
// lies under it.
void Overlay(TextScreen& screen, const Layer& layer) {
  static const TextScreen blank;
  const int foreground = screen.Foreground();
  const int background = screen.Background();
  for (int i = 0; i < layer.Count; ++i) {
    const Layer::Run& run = layer.Runs[i];
    screen.SetForeground(run.Foreground);
    screen.SetBackground(run.Background);
    screen.WriteAt(run.Row, run.Column, std::string_view(run.Text, run.Length));
  }
  screen.SetForeground(layer.Foreground != blank.Foreground() ? layer.Foreground : foreground);
  screen.SetBackground(layer.Background != blank.Background() ? layer.Background : background);
}

// Every item of the main screen drawn once, in the order of a pass, on a
// blank screen, from what the program holds after the pass.  Whatever the
// passes before drew, the screen must look like this (blanks in any
// colour): nothing left of an earlier, longer text.
void CheckScreenAsDrawnAfresh(const Program& program) {
  const PassTimes& time = program.Time;
  TextScreen fresh;
  DrawStatusAndKeyLines(fresh, program.Config.StatusLine, program.Notice.Text);
  DrawBigClock(fresh, time);
  DrawTimeLines(fresh, time);
  DrawSiderealLine(fresh, program.Sky.LocalSiderealTime);
  DrawMoonPhaseLine(fresh, program.Moon, time.JdUt);
  DrawSunriseSunset(fresh, program.Daily.Sun);
  DrawQuarterLine(fresh, program.Daily.Quarter, LocalClockOffset(program.Config)(program.Daily.Quarter.Jd));
  const CalendarDate& today = time.LocalDate;
  Overlay(fresh, CalendarLayer(program.Calendar, today));
  DrawSunLines(fresh, program.Sky, SundialTimeShown(program.Sky, time.LocalTimeOfDay, program.Daily.Sun));
  DrawAltitudeAzimuth(fresh, program.Sky);

  if (fresh == program.Screen) return;
  const Cell* const shown = fuzzing::CellsOf(program.Screen);
  const Cell* const drawn = fuzzing::CellsOf(fresh);
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const int i = (row - 1) * TextScreen::kColumns + (column - 1);
      if (!SameLook(shown[i], drawn[i])) {
        Fail("row " + std::to_string(row) + ", column " + std::to_string(column) +
             " differs from the screen drawn afresh\nshown:\n" + fuzzing::ScreenDump(program.Screen) +
             "drawn afresh:\n" + fuzzing::ScreenDump(fresh));
      }
    }
  }
}

void CheckPass(const Program& program) {
  const fuzzing::UncountedCoverage oracle;
  const double jd = program.Calendar.SelectedJd;
  if (!(jd >= kEarliestSelectableJd && jd <= kLatestSelectableJd)) {
    Fail("the selected Julian Day left the range: " + std::to_string(jd));
  }
  // Row 1 is the status line, with the user's town in it.
  fuzzing::CheckRowsHaveNoGarbage(program.Screen, 2, "after a pass");
  CheckScreenAsDrawnAfresh(program);
}

// What a pass after a restart starts from that a fresh start would not know.
struct KeptState {
  CalendarState Calendar;
  PassTimes Time;
  SkyNow Sky;
  MoonNow Moon;
  DailySky Daily;
  KeyLineNotice Notice;
  std::string LastKey;
  bool RedrawKeyArmed;
};

KeptState Keep(const Program& program) {
  return {program.Calendar, program.Time,   program.Sky,          program.Moon,
          program.Daily,    program.Notice, program.Loop.LastKey, program.Loop.RedrawKeyArmed};
}

// The same pass in a program that starts from a blank screen.
void CompareWithAFreshStart(const Program& restarted, const KeptState& kept, const FuzzedKeyboard& keyboard) {
  const fuzzing::UncountedCoverage oracle;
  FakeClock clock(keyboard.Moment());
  clock.RefuseSetTime(keyboard.RefusesSetTime());
  ScriptedKeyboard keys({keyboard.LastKey()}, &clock);
  RecordingDisplay display;
  TextScreen screen;
  Program fresh = NewProgram(screen, keys, display, clock, {.Config = restarted.Config});
  fresh.Calendar = kept.Calendar;
  fresh.Time = kept.Time;
  fresh.Sky = kept.Sky;
  fresh.Moon = kept.Moon;
  fresh.Daily = kept.Daily;
  fresh.Notice = kept.Notice;
  fresh.Loop.LastKey = kept.LastKey;
  fresh.Loop.RedrawKeyArmed = kept.RedrawKeyArmed;
  ArmRestart(fresh);
  if (RunPass(fresh) != PassOutcome::Continue)
    Fail("a fresh start ended where the restarted program went on");
  if (screen == restarted.Screen) return;
  std::string differences;
  const Cell* const fresh_cells = fuzzing::CellsOf(screen);
  const Cell* const restarted_cells = fuzzing::CellsOf(restarted.Screen);
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const int i = (row - 1) * TextScreen::kColumns + (column - 1);
      if (!SameLook(fresh_cells[i], restarted_cells[i])) {
        differences += "row " + std::to_string(row) + " from column " + std::to_string(column) + "\n";
        break;
      }
    }
  }
  if (!differences.empty()) {
    Fail("after a restart the main screen differs from a fresh drawing at\n" + differences + "restarted:\n" +
         fuzzing::ScreenDump(restarted.Screen) + "fresh:\n" + fuzzing::ScreenDump(screen));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputBytes input(data, size);
  const std::uint8_t choice = input.Byte();
  FakeClock clock(AnyMoment(input));
  FuzzedKeyboard keyboard(input, clock);
  CheckingDisplay display;
  TextScreen screen;
  // As RunProgram starts the main loop.
  screen.Clear();
  const ConfigurationOutcome configuration = StartOnFiles(choice, screen, display, clock);
  if (configuration.Fatal) return 0;
  Program program = NewProgram(screen, keyboard, display, clock,
                               {.Config = configuration.Values, .ConfigurationNotice = configuration.Notice});
  {
    const fuzzing::UncountedCoverage oracle;
    fuzzing::CheckStatusFigures(program.Config);
  }
  program.Screen.Clear();

  // The main loop's own course, with the checks between its passes.
  bool after_restart = false;
  for (;;) {
    ArmRestart(program);
    PassOutcome outcome;
    for (;;) {
      const std::optional<KeptState> kept = after_restart ? std::optional(Keep(program)) : std::nullopt;
      outcome = RunPass(program);
      if (outcome != PassOutcome::Continue) break;
      display.Present(screen);
      CheckPass(program);
      if (kept) CompareWithAFreshStart(program, *kept, keyboard);
      after_restart = false;
    }
    if (outcome == PassOutcome::Exit) break;
    // A screen that was shown ends by clearing the screen and forcing the
    // daily recomputation; the holidays screen that does not open (a year
    // before 1 BC) restarts with the screen as it was, and the daily lines
    // keep the moment they were computed at.
    after_restart = !program.Loop.PreviousLocalDate;
  }
  return 0;
}
