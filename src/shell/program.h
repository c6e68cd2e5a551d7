// Everything one run of the program works with: the machine's services and
// the records that live for the whole run.
//
// The main loop owns it and hands each step of a pass the records that step
// reads or writes; nothing of the run lives anywhere else.
#pragma once

#include <chrono>
#include <string>

#include "calendar_browser/calendar_state.h"
#include "services/clock.h"
#include "services/display.h"
#include "services/keyboard.h"
#include "shell/clock_zones.h"
#include "shell/configuration.h"
#include "shell/daily_sky.h"
#include "shell/key_line_notice.h"
#include "shell/main_loop_state.h"
#include "shell/pass_times.h"
#include "shell/program_result.h"
#include "shell/sky_now.h"
#include "text_screen/text_screen.h"

namespace astroclock {

// What a run starts on besides the machine's services.
struct ProgramStart {
  Configuration Config = {};
  ClockZones Zones = {};
  // What start-up has to tell on the key line (CP866; empty: nothing): the
  // configuration's notice stands, and the zones' only when there is none.
  std::string ConfigurationNotice = {};
  std::string ZonesNotice = {};
};

struct Program;

// A run before its first pass: the place, its zones and the start-up's
// notice from `start`, every other record as a start leaves it.
Program NewProgram(TextScreen& screen, Keyboard& keys, Display& output, Clock& system_clock,
                   ProgramStart start = {});

struct Program {
  TextScreen& Screen;
  Keyboard& Keys;
  Display& Output;
  Clock& SystemClock;

  Configuration Config;
  // Where the local, Universal and Moscow times come from.
  ClockZones Zones;
  // Row 1 while a zone of the database makes the local clock: with that
  // zone's standard offset, which its history may change.
  std::string ZoneStatusLine;
  double ZoneStatusOffset = 0;

  MainLoopState Loop;
  PassTimes Time;
  SkyNow Sky;
  MoonNow Moon;
  CalendarState Calendar;
  DailySky Daily;
  KeyLineNotice Notice;

  // How long the next pass may wait for a key: until the next change of a
  // figure on the screen.  Zero after a (re)start, so that the first pass
  // draws at once.
  std::chrono::microseconds NextPollWait{0};

  // How the run ends, once a pass has returned PassOutcome::Exit.
  ProgramResult Result;

 private:
  // Only NewProgram sets a run up, so that every caller starts it alike.
  Program(TextScreen& screen, Keyboard& keys, Display& output, Clock& system_clock)
      : Screen(screen), Keys(keys), Output(output), SystemClock(system_clock) {}
  friend Program NewProgram(TextScreen& screen, Keyboard& keys, Display& output, Clock& system_clock,
                            ProgramStart start);
};

}  // namespace astroclock
