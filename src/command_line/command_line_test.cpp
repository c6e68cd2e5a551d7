/*
 * Checks the command line functions from outside, mostly with tables that pair arguments with the
 * result they must give. The parser tests go through Parse, which adds the program's name, while
 * the AsksForJson test passes complete lists. Good lines must come back with an empty Problem as
 * well as the right options. Mistakes are compared with the whole Russian message, so a change in
 * the wording, in the order of the option table or in the order of the checks shows up here.
 * Because getopt keeps global state, one test also parses several times in a row.
 */
#include "command_line/command_line.h"

#include <gtest/gtest.h>

namespace astroclock {
namespace {

// Takes its list by value, since it puts the program's name in front. ParseCommandLine skips that
// first entry, and without it the first real argument would go unread.
CommandLineParse Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "astroclock");
  return ParseCommandLine(arguments);
}

// Lines that must be accepted, with all the options this table knows about checked each time, so
// that an option which disturbs another one is noticed too.
TEST(ParseCommandLine, GoodCommandLines) {
  struct Case {
    std::vector<std::string> arguments;
    ProgramAction action;
    std::string configuration_file;
    // Empty means that no year was given, which is not the same as year 0: "--holidays=0" expects
    // a value here.
    std::optional<int> holidays_year;
    ColourChoice colour;
  };
  // Short names for the table below. They are actions and a colour choice, not the values of the
  // same names that command_line.cpp uses for getopt_long.
  const ProgramAction kClock = ProgramAction::RunClock;
  const ProgramAction kPrint = ProgramAction::PrintMainScreen;
  const ProgramAction kHolidays = ProgramAction::PrintHolidays;
  const ColourChoice kAuto = ColourChoice::Auto;
  // "--help --nope" and "-hx" are good lines because help ends the parse before the unknown part
  // is read. "--config --print" runs the clock: --print is used up as the file's name and asks for
  // no output. "--print --" is good since nothing follows the end of the options.
  const Case cases[] = {
      {{}, kClock, "", {}, kAuto},  // no option: the clock, as always
      {{"--help"}, ProgramAction::Help, "", {}, kAuto},
      {{"-h"}, ProgramAction::Help, "", {}, kAuto},
      {{"--he"}, ProgramAction::Help, "", {}, kAuto},  // an abbreviation that names one option
      {{"-V"}, ProgramAction::Version, "", {}, kAuto},
      {{"--version"}, ProgramAction::Version, "", {}, kAuto},
      {{"--help", "--nope"}, ProgramAction::Help, "", {}, kAuto},  // --help answers at once
      {{"-hx"}, ProgramAction::Help, "", {}, kAuto},
      {{"--config=a b/места.ini"}, kClock, "a b/места.ini", {}, kAuto},
      {{"--config", "a b/места.ini"}, kClock, "a b/места.ini", {}, kAuto},
      {{"--config", "--print"}, kClock, "--print", {}, kAuto},  // the next word is the value, whatever it is
      {{"--config=a", "--config=b"}, kClock, "b", {}, kAuto},   // the last one counts
      {{"--holidays"}, kHolidays, "", {}, kAuto},
      {{"--holidays=2002"}, kHolidays, "", 2002, kAuto},
      {{"--holidays=0"}, kHolidays, "", 0, kAuto},  // 1 BC
      {{"--holidays=32768"}, kHolidays, "", 32768, kAuto},
      {{"--holidays=2002", "--holidays"}, kHolidays, "", {}, kAuto},
      {{"--holidays=1583", "--config", "x.ini"}, kHolidays, "x.ini", 1583, kAuto},
      {{"--print"}, kPrint, "", {}, kAuto},
      {{"--print", "--color=never"}, kPrint, "", {}, ColourChoice::Never},
      {{"--print", "--color=always"}, kPrint, "", {}, ColourChoice::Always},
      {{"--print", "--color=auto"}, kPrint, "", {}, kAuto},
      {{"--color", "--print"}, kPrint, "", {}, ColourChoice::Always},  // a bare --color
      {{"--print", "--"}, kPrint, "", {}, kAuto},
  };
  for (const Case& c : cases) {
    const CommandLineParse parsed = Parse(c.arguments);
    // Puts the whole line into the failure message, as the cases share the same EXPECT lines and
    // could not be told apart otherwise.
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " " + argument;
    EXPECT_EQ(parsed.Problem, "") << shown;
    EXPECT_EQ(parsed.Options.Action, c.action) << shown;
    EXPECT_EQ(parsed.Options.ConfigurationFile, c.configuration_file) << shown;
    EXPECT_EQ(parsed.Options.HolidaysYear, c.holidays_year) << shown;
    EXPECT_EQ(parsed.Options.Colour, c.colour) << shown;
    // None of these lines gives --at, so a moment here would have come from somewhere else, such
    // as an earlier parse.
    EXPECT_FALSE(parsed.Options.At) << shown;
  }
}

// The value may follow a "=" or be the next word, and --at may stand before or after the option it
// serves. The blank inside the moment is no problem, as each string is one argument already.
TEST(ParseCommandLine, AtGivesTheMomentInBothForms) {
  const LocalDateTime expected{2002, 3, 21, 4, 21, 30, 17, 0};
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--print", "--at=2002-03-21 21:30:17"},
        std::vector<std::string>{"--at", "2002-03-21 21:30:17", "--print"},
        std::vector<std::string>{"--holidays", "--at", "2002-03-21 21:30:17"}}) {
    const CommandLineParse parsed = Parse(arguments);
    // The first argument is the same in more than one case or says little, so the second one
    // labels the failure; each of these lists has at least two.
    EXPECT_EQ(parsed.Problem, "") << arguments[1];
    EXPECT_EQ(parsed.Options.At, expected) << arguments[1];
  }
  // A year before Christ begins with a minus, which is no option here.
  const CommandLineParse bc = Parse({"--print", "--at", "-0500-03-21 12:00"});
  EXPECT_EQ(bc.Problem, "");
  // Stops the test here if the moment is missing, because the next line dereferences it.
  ASSERT_TRUE(bc.Options.At);
  // Years are counted with a year 0, which is 1 BC, so -500 is 501 BC.
  EXPECT_EQ(bc.Options.At->Year, -500);
}

// A date in --sky and a moment in --at are kept apart: giving --at does not fill in SkyDate. An
// empty date is expected wherever the moment's own date is to be used.
TEST(ParseCommandLine, SkyTakesADateOrTheMoments) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<CalendarDate> date;
    bool at;
  };
  // The first and the last day of the calendar are both accepted; the days just outside them are
  // among the mistakes further down. The year -500 is divisible by 100 but not by 400, so 29
  // February exists in it only by the Julian rule.
  const Case cases[] = {
      {{"--sky"}, std::nullopt, false},
      {{"--sky=2002-03-21"}, CalendarDate{21, 3, 2002}, false},
      {{"--sk=2002-03-21"}, CalendarDate{21, 3, 2002}, false},  // an abbreviation
      {{"--sky=-4712-01-01"}, CalendarDate{1, 1, -4712}, false},
      {{"--sky=32768-09-22"}, CalendarDate{22, 9, 32768}, false},
      {{"--sky=-0500-02-29"}, CalendarDate{29, 2, -500}, false},  // a Julian leap year
      {{"--sky=2002-03-21", "--sky"}, std::nullopt, false},       // the last one counts
      {{"--sky", "--at=2002-03-21 21:30:17"}, std::nullopt, true},
      {{"--at", "2002-03-21 21:30:17", "--sky=1999-12-31", "--config=x"}, CalendarDate{31, 12, 1999}, true},
  };
  for (const Case& c : cases) {
    const CommandLineParse parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.Problem, "") << c.arguments[0];
    EXPECT_EQ(parsed.Options.Action, ProgramAction::PrintSky) << c.arguments[0];
    EXPECT_EQ(parsed.Options.SkyDate, c.date) << c.arguments[0];
    // Only whether a moment was given is compared; its parts are checked in the test before this
    // one.
    EXPECT_EQ(parsed.Options.At.has_value(), c.at) << c.arguments[0];
  }
}

// Each line must give exactly this message. Where a line holds several mistakes, the case also
// fixes which of them is named.
TEST(ParseCommandLine, EveryMistakeIsNamed) {
  struct Case {
    std::vector<std::string> arguments;
    std::string problem;
  };
  // "-xh" names only the letter at fault, and "--=x" is unknown although its empty name begins
  // every option. After "--" even "--help" is just an extra word. "--holidays=-1" gets a message
  // of its own, while a number too long to be held is called outside the calendar. In "--place=x
  // --save --at=…" the rule for --at comes first. Control characters appear as pictures in the
  // expected text: escape as "←", the bell as "•" and a line end as "◙".
  const Case cases[] = {
      {{"--nope"}, "неизвестный параметр «--nope»"},
      {{"--nope=1"}, "неизвестный параметр «--nope»"},
      {{"-x"}, "неизвестный параметр «-x»"},
      {{"-xh"}, "неизвестный параметр «-x»"},
      {{"--co=x"}, "неоднозначный параметр «--co»: --config, --color"},
      {{"--=x"}, "неизвестный параметр «--»"},
      {{"--print=yes"}, "параметр --print не принимает значения"},
      {{"--help=me"}, "параметр --help не принимает значения"},
      {{"--config"}, "у параметра --config нет значения"},
      {{"--config="}, "пустое имя файла для --config"},
      {{"--print", "--at"}, "у параметра --at нет значения"},
      {{"clock"}, "лишний аргумент «clock»"},
      {{"--print", "--", "--help"}, "лишний аргумент «--help»"},
      {{"--holidays", "2002"}, "лишний аргумент «2002» (значение пишется через «=»: --holidays=2002)"},
      {{"--print", "--color", "never"},
       "лишний аргумент «never» (значение пишется через «=»: --color=never)"},
      {{"--holidays=-1"}, "год -1: праздники показываются с года 0 (1 г. до н.э.)"},
      {{"--holidays=32769"}, "год 32769 вне календаря (последний год - 32768)"},
      {{"--holidays=99999999999999999999"}, "год «99999999999999999999» вне календаря"},
      {{"--holidays=2002.5"}, "год «2002.5» не целое число"},
      {{"--holidays="}, "год «» не целое число"},
      {{"--holidays=+2002"}, "год «+2002» не целое число"},
      {{"--print", "--color=yes"}, "значение «yes» для --color: ожидается auto, always или never"},
      {{"--color=never"}, "--color действует только вместе с --print"},
      {{"--holidays", "--color"}, "--color действует только вместе с --print"},
      {{"--at=2002-03-21 21:30"}, "--at действует только вместе с --print, --holidays или --sky"},
      {{"--config=x", "--at=2002-03-21 21:30"},
       "--at действует только вместе с --print, --holidays или --sky"},
      {{"--print", "--holidays"}, "--print и --holidays нельзя давать вместе"},
      {{"--print", "--sky"}, "--print и --sky нельзя давать вместе"},
      {{"--sky", "--holidays=2002"}, "--holidays и --sky нельзя давать вместе"},
      {{"--sky", "--color"}, "--color действует только вместе с --print"},
      {{"--sky", "2002-03-21"},
       "лишний аргумент «2002-03-21» (значение пишется через «=»: --sky=2002-03-21)"},
      {{"--sky=2002-03-21 12:00"}, "дата «2002-03-21 12:00» для --sky: ожидается 'ГГГГ-ММ-ДД'"},
      {{"--sky=21.03.2002"}, "дата «21.03.2002» для --sky: ожидается 'ГГГГ-ММ-ДД'"},
      {{"--sky=24-01-01"}, "дата «24-01-01» для --sky: ожидается 'ГГГГ-ММ-ДД'"},
      {{"--sky="}, "дата «» для --sky: ожидается 'ГГГГ-ММ-ДД'"},
      {{"--sky=2002-02-29"}, "дата «2002-02-29» для --sky: нет такого дня"},
      {{"--sky=1582-10-10"},
       "дата «1582-10-10» для --sky: 5-14 октября 1582 г. пропущены при переходе на григорианский календарь"},
      {{"--sky=-4713-12-31"},
       "дата «-4713-12-31» для --sky: дата вне календаря (1 января 4713 г. до н.э. - 22 сентября 32768 г.)"},
      {{"--sky=32768-09-23"},
       "дата «32768-09-23» для --sky: дата вне календаря (1 января 4713 г. до н.э. - 22 сентября 32768 г.)"},
      {{"--print", "--at=2002-03-21"}, "момент «2002-03-21» для --at: ожидается 'ГГГГ-ММ-ДД ЧЧ:ММ[:СС]'"},
      {{"--print", "--at=2002-02-29 12:00"}, "момент «2002-02-29 12:00» для --at: нет такого дня"},
      // What comes from outside is never obeyed by the terminal.
      {{"--config=x", "\x1b]2;x\a"}, "лишний аргумент «←]2;x•»"},
      {{"--place="}, "пустое имя места для --place"},
      {{"--place"}, "у параметра --place нет значения"},
      {{"--town="}, "пустое название для --town"},
      {{"--town=Ст. Оскол"}, "название «Ст. Оскол» для --town: точка закончила бы его раньше времени"},
      {{"--town=Москва."}, "название «Москва.» для --town: точка закончила бы его раньше времени"},
      {{"--town=a\nlatitude=0"}, "название «a◙latitude=0» для --town: в нём управляющий символ"},
      {{"--save"}, "--save действует только вместе с --place или --town"},
      {{"--config=x", "--save"}, "--save действует только вместе с --place или --town"},
      {{"--save=yes", "--place=x"}, "параметр --save не принимает значения"},
      {{"--place=x", "--save", "--print"}, "--print и --save нельзя давать вместе"},
      {{"--place=x", "--save", "--sky"}, "--sky и --save нельзя давать вместе"},
      {{"--town=x", "--save", "--holidays"}, "--holidays и --save нельзя давать вместе"},
      {{"--place=x", "--save", "--at=2002-03-21 21:30"},
       "--at действует только вместе с --print, --holidays или --sky"},
      {{"--p=x"}, "неоднозначный параметр «--p»: --print, --place"},
      {{"--s"}, "неоднозначный параметр «--s»: --sky, --save"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " " + argument;
    // Only the message is compared. What the options hold after a mistake is not promised here.
    EXPECT_EQ(Parse(c.arguments).Problem, c.problem) << shown;
  }
}

// --json changes the form of an output but does not choose one, so the action must be the same as
// without it, on whichever side of the other option it stands.
TEST(ParseCommandLine, JsonShapesTheOutputsForScripts) {
  struct Case {
    std::vector<std::string> arguments;
    ProgramAction action;
  };
  const Case cases[] = {
      {{"--sky", "--json"}, ProgramAction::PrintSky},
      {{"--json", "--sky=2002-03-21", "--place=Europe/Moscow"}, ProgramAction::PrintSky},
      {{"--js", "--sky"}, ProgramAction::PrintSky},  // an abbreviation
      {{"--holidays=2002", "--json"}, ProgramAction::PrintHolidays},
      {{"--print", "--json", "--at=2002-03-21 21:30:17"}, ProgramAction::PrintMainScreen},
  };
  for (const Case& c : cases) {
    const CommandLineParse parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.Problem, "") << c.arguments[0];
    EXPECT_EQ(parsed.Options.Action, c.action) << c.arguments[0];
    // Checked apart from the action, because the action would be right even if the flag had been
    // lost.
    EXPECT_TRUE(parsed.Options.Json) << c.arguments[0];
  }
  // Json must be off unless asked for, and here too a value left from the parses above would show.
  EXPECT_FALSE(Parse({"--sky"}).Options.Json);
  // Alone it would have to shape the running clock, which is not one of the three outputs it works
  // with.
  EXPECT_EQ(Parse({"--json"}).Problem, "--json действует только вместе с --print, --holidays или --sky");
  EXPECT_EQ(Parse({"--json=yes", "--sky"}).Problem, "параметр --json не принимает значения");
  // Either option is fine with --print; only the two together are refused.
  EXPECT_EQ(Parse({"--print", "--color", "--json"}).Problem, "--color и --json нельзя давать вместе");
}

// A table of days: up to a leap year as text, a century as JSON, from
// --sky's date; the number stays as it is typed in a mistake.
TEST(ParseCommandLine, DaysMakeATableOfTheSky) {
  // The type and its table are declared in one statement. The limits are met exactly by 366 as
  // text and 36525 as JSON, and 367 is good only because --json is on the line. --json stands last
  // in one case and first in another: the limit must not depend on the order.
  struct Good {
    std::vector<std::string> arguments;
    int days;
  } const good[] = {
      {{"--sky=2024-01-01", "--days=366"}, 366},
      {{"--sky", "--days", "7"}, 7},  // the value as the next word, from today
      {{"--days=1", "--sky=2024-01-01"}, 1},
      {{"--sky", "--d=30"}, 30},  // an abbreviation
      {{"--sky", "--days=36525", "--json"}, 36525},
      {{"--json", "--sky", "--days=367"}, 367},
      {{"--sky", "--days=5", "--days=6"}, 6},  // the last one counts
      {{"--sky", "--days=10", "--at=2002-03-21 12:00", "--place=Europe/Moscow"}, 10},
  };
  for (const Good& c : good) {
    const CommandLineParse parsed = Parse(c.arguments);
    // The label is the second argument, as the first is mostly just "--sky".
    EXPECT_EQ(parsed.Problem, "") << c.arguments[1];
    EXPECT_EQ(parsed.Options.Action, ProgramAction::PrintSky) << c.arguments[1];
    EXPECT_EQ(parsed.Options.SkyDays, c.days) << c.arguments[1];
  }
  // Without --days the number stays empty and does not become 1, so one date can be told from a
  // table of one day.
  EXPECT_FALSE(Parse({"--sky"}).Options.SkyDays);

  // The first values beyond each limit, 0, 367 and 36526, are here, and the hint about --json
  // appears only when it is not on the line. "--days -5" shows that the next word is taken as the
  // value even with a minus in front. The number of twenty digits fits no long long but must still
  // be called out of range, while "1e3", "+7" and the empty value are no whole numbers. The last
  // cases ask for the missing --sky before anything is said about the range.
  struct Mistake {
    std::vector<std::string> arguments;
    std::string problem;
  } const mistakes[] = {
      {{"--sky", "--days=367"}, "число дней «367» для --days вне 1..366 (с --json - до 36525)"},
      {{"--sky", "--days=0"}, "число дней «0» для --days вне 1..366 (с --json - до 36525)"},
      {{"--sky", "--days", "-5"}, "число дней «-5» для --days вне 1..366 (с --json - до 36525)"},
      {{"--sky", "--days=36526", "--json"}, "число дней «36526» для --days вне 1..36525"},
      {{"--sky", "--days=99999999999999999999"},
       "число дней «99999999999999999999» для --days вне 1..366 (с --json - до 36525)"},
      {{"--sky", "--days=1e3"}, "число дней «1e3» для --days не целое число"},
      {{"--sky", "--days="}, "число дней «» для --days не целое число"},
      {{"--sky", "--days=+7"}, "число дней «+7» для --days не целое число"},
      {{"--sky", "--days"}, "у параметра --days нет значения"},
      {{"--days=7"}, "--days действует только вместе с --sky"},
      {{"--print", "--days=7"}, "--days действует только вместе с --sky"},
      {{"--holidays", "--days=7", "--json"}, "--days действует только вместе с --sky"},
      // Which one to name first: the option without its output.
      {{"--days=0"}, "--days действует только вместе с --sky"},
  };
  for (const Mistake& c : mistakes) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " " + argument;
    EXPECT_EQ(Parse(c.arguments).Problem, c.problem) << shown;
  }
}

// The first day is one of the days counted: a table of 1 day may start on the last day itself, and
// from 1 September 22 days reach the 22nd exactly while 23 go one too far.
TEST(SkyTableEndProblem, TheLastDayWithinTheCalendar) {
  EXPECT_EQ(SkyTableEndProblem({1, 1, 2024}, 366), "");
  EXPECT_EQ(SkyTableEndProblem({22, 9, 32768}, 1), "");
  EXPECT_EQ(SkyTableEndProblem({1, 9, 32768}, 22), "");
  EXPECT_EQ(SkyTableEndProblem({1, 9, 32768}, 23),
            "последний день таблицы (--days=23 с 32768-09-01) вне календаря (последний день - 22 сентября "
            "32768 г.)");
  // The longest table fits from the calendar's first day on.
  EXPECT_EQ(SkyTableEndProblem({1, 1, -4712}, 36525), "");
  // A century from the year 32700 would run to about 32800. The message repeats the starting date
  // as it was given and names the calendar's last day.
  EXPECT_EQ(SkyTableEndProblem({28, 9, 32700}, 36525),
            "последний день таблицы (--days=36525 с 32700-09-28) вне календаря (последний день - 22 сентября "
            "32768 г.)");
}

// The answer has to be right exactly where ParseCommandLine gives up early, as at "--nope", since
// that is when the mistake itself must be told as JSON.
TEST(AsksForJson, EvenWhenTheParseStopsBeforeIt) {
  struct Case {
    // Complete lists with the program's name first, unlike those given to Parse. The last case
    // depends on it: its only entry is the name and must not count as an option.
    std::vector<std::string> arguments;
    bool json;
  };
  // "--j=1" is enough because no other option begins with a "j". "-json" has a single dash and is
  // a group of letters, "json" is a plain word, and after "--" nothing is an option any more.
  const Case cases[] = {
      {{"astroclock", "--sky", "--json"}, true},
      {{"astroclock", "--nope", "--json"}, true},
      {{"astroclock", "--jso"}, true},
      {{"astroclock", "--j=1"}, true},  // a mistake of its own, but told as JSON
      {{"astroclock", "--sky"}, false},
      {{"astroclock", "--", "--json"}, false},
      {{"astroclock", "json"}, false},
      {{"astroclock", "--"}, false},
      {{"astroclock", "-json"}, false},
      {{"--json"}, false},  // the program's own name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AsksForJson(c.arguments), c.json) << c.arguments.back();
  }
}

// --place and --town do not choose an output, so without --save the action is the one the rest of
// the line asks for, or the clock. With --save it becomes SavePlace, for either of them alone.
TEST(ParseCommandLine, PlaceAndTownForTheRunOrToSave) {
  struct Case {
    std::vector<std::string> arguments;
    ProgramAction action;
    std::string place;
    // Optional, so that a line without --town differs from one that gives a name. The place needs
    // no such thing: an empty one is refused, so an empty string can only mean none.
    std::optional<std::string> town;
  };
  // The place is expected exactly as typed, be it a zone, a town or coordinates: the parser does
  // not look up whether it exists. Coordinates may begin with a minus after the "=". The name with
  // blanks is one argument and comes through whole.
  const Case cases[] = {
      {{"--place=Asia/Novosibirsk"}, ProgramAction::RunClock, "Asia/Novosibirsk", {}},
      {{"--place", "Новосибирск", "--print"}, ProgramAction::PrintMainScreen, "Новосибирск", {}},
      {{"--place=55.03,82.92", "--sky"}, ProgramAction::PrintSky, "55.03,82.92", {}},
      {{"--place=-33.87,151.21", "--holidays"}, ProgramAction::PrintHolidays, "-33.87,151.21", {}},
      {{"--town=Дача"}, ProgramAction::RunClock, "", "Дача"},
      {{"--place=novosibirsk", "--save"}, ProgramAction::SavePlace, "novosibirsk", {}},
      {{"--save", "--town=Дом у реки", "--config=a.ini"}, ProgramAction::SavePlace, "", "Дом у реки"},
      {{"--place=a", "--place=b", "--town=c", "--town=d"},
       ProgramAction::RunClock,
       "b",
       "d"},  // the last counts
      {{"--pla=Asia/Tokyo", "--sa"}, ProgramAction::SavePlace, "Asia/Tokyo", {}},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " " + argument;
    const CommandLineParse parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.Problem, "") << shown;
    EXPECT_EQ(parsed.Options.Action, c.action) << shown;
    EXPECT_EQ(parsed.Options.Place, c.place) << shown;
    EXPECT_EQ(parsed.Options.Town, c.town) << shown;
  }
}

TEST(ParseCommandLine, RunsAgainFromTheStart) {
  // getopt keeps its place between calls; each parse starts afresh.
  EXPECT_EQ(Parse({"--print", "x"}).Problem, "лишний аргумент «x»");
  // The parse before this one stopped at "x", the third argument. Had getopt kept that place, it
  // would begin past the end of this shorter line, and --print would be missed.
  EXPECT_EQ(Parse({"--print"}).Problem, "");
  // Ends its parse in the middle by answering at once, which leaves getopt in yet another state
  // for the line that follows.
  EXPECT_EQ(Parse({"-h"}).Options.Action, ProgramAction::Help);
  // The list holds only the program's name here, and none of the earlier options may linger.
  EXPECT_EQ(Parse({}).Options.Action, ProgramAction::RunClock);
}

// Both ends of the range and the years next to them. For the refused years any message will do, as
// the exact words are checked with the other mistakes above.
TEST(HolidaysYearProblem, TheYearsOfTheHolidaysScreen) {
  EXPECT_EQ(HolidaysYearProblem(0), "");
  EXPECT_EQ(HolidaysYearProblem(32768), "");
  EXPECT_NE(HolidaysYearProblem(-1), "");
  EXPECT_NE(HolidaysYearProblem(32769), "");
}

}  // namespace
}  // namespace astroclock
