/*
 * Turns the program's arguments into a CommandLineParse: options to run with, or one Russian
 * sentence naming the first mistake found. ParseCommandLine goes through three stages: a
 * getopt_long loop that checks each value by itself, a look at any argument left over, and a check
 * of the options against each other, after which the action is chosen. The helpers that judge a
 * value share one convention, an empty string for good and a message for anything else.
 * AsksForJson reads the raw arguments without getopt, so it does not depend on how far a parse
 * got. getopt keeps its position in global variables, so two parses must not run at once.
 */
#include "command_line/command_line.h"

#include <getopt.h>

#include <charconv>
#include <string_view>

#include "calendar_browser/calendar_state.h"
#include "command_line/moment_text.h"
#include "command_line/sky_table.h"
#include "cp866/cp866.h"

namespace astroclock {
namespace {

// The values getopt_long gives the options that have no letter.
enum LongOnly : int {
  // Starts far above any character code, so these values cannot be mistaken for 'h' and 'V' or for
  // the ':' and '?' that getopt_long returns for mistakes.
  kConfig = 1000,
  kPrint,
  kColour,
  kHolidays,
  kAt,
  kSky,
  kPlace,
  kTown,
  kSave,
  kJson,
  kDays
};

// The order shows in messages: "--co" is reported as "--config, --color" because that is how they
// stand here. The entry of nulls ends the table for getopt_long, and the loops over the table skip
// it by its null name. A new option also needs a case in ParseCommandLine's switch, or it ends up
// among the unknown ones.
constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"config", required_argument, nullptr, kConfig},
    {"print", no_argument, nullptr, kPrint},
    {"color", optional_argument, nullptr, kColour},
    {"holidays", optional_argument, nullptr, kHolidays},
    {"at", required_argument, nullptr, kAt},
    {"sky", optional_argument, nullptr, kSky},
    {"place", required_argument, nullptr, kPlace},
    {"town", required_argument, nullptr, kTown},
    {"save", no_argument, nullptr, kSave},
    {"json", no_argument, nullptr, kJson},
    {"days", required_argument, nullptr, kDays},
    {nullptr, 0, nullptr, 0},
};

// A leading ":" makes a missing value ':' rather than '?'; "+" stops at
// the first argument that is no option, which is a mistake here anyway.
constexpr const char* kShortOptions = "+:hV";

// Text from the command line inside a message, never obeyed by the terminal.
std::string Quoted(std::string_view text) { return "«" + VisibleText(text) + "»"; }

std::string ShortOption(int letter) {
  std::string text = "-";
  text.push_back(static_cast<char>(letter));
  return text;
}

// Searches by value, so an abbreviation or a letter comes back as the full name: the 'h' that
// getopt_long reports for "--help=me" gives "--help". A value outside the table is taken for a
// letter.
std::string OptionName(int value) {
  for (const option& entry : kOptions) {
    if (entry.name != nullptr && entry.val == value) return std::string("--") + entry.name;
  }
  return ShortOption(value);
}

// The long options whose names begin with what was typed (before any "=").
std::vector<std::string> LongOptionsStartingWith(std::string_view typed) {
  // Without a "=" find gives npos and substr keeps the whole text.
  typed = typed.substr(0, typed.find('='));
  std::vector<std::string> names;
  for (const option& entry : kOptions) {
    // Empty text matches each option, so the callers have to treat an empty name themselves. At
    // present no name in the table begins another, so a name typed in full matches exactly one; a
    // new option that lengthens an existing name would make the shorter one match two here.
    if (entry.name != nullptr && std::string_view(entry.name).starts_with(typed))
      names.push_back(std::string("--") + entry.name);
  }
  return names;
}

// getopt_long answers '?' to an unknown name and to an ambiguous one alike, so the match is
// repeated here to tell them apart. For "--co=x" the name is "co", two options begin with it, and
// both are listed. The letter matters only for short options: typed "-xh" as a whole, the message
// should name just "-x". "--=x" has an empty name and counts as unknown, not as ambiguous between
// all options.
std::string UnknownOption(std::string_view typed, int letter) {
  if (!typed.starts_with("--")) return "неизвестный параметр " + Quoted(ShortOption(letter));
  const std::string_view name = typed.substr(0, typed.find('=')).substr(2);
  const std::vector<std::string> candidates = LongOptionsStartingWith(name);
  if (!name.empty() && candidates.size() > 1) {
    std::string listed;
    for (const std::string& option : candidates) listed += (listed.empty() ? "" : ", ") + option;
    return "неоднозначный параметр " + Quoted(typed.substr(0, typed.find('='))) + ": " + listed;
  }
  return "неизвестный параметр " + Quoted(typed.substr(0, typed.find('=')));
}

// A whole number, a minus sign allowed; none for anything else.
std::optional<long long> WholeNumber(std::string_view text, bool& too_large) {
  too_large = false;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // This comes before the range check because from_chars passes over all the digits even when they
  // overflow: "99999999999999999999" reaches the end and is too large, but with a letter after it,
  // it is no number. Empty text needs its own test, since there the end is reached without any
  // digit. from_chars takes no leading blank or plus sign, so "+2002" is refused.
  if (text.empty() || end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    too_large = true;
    return std::nullopt;
  }
  return value;
}

std::string ParseYear(std::string_view text, std::optional<int>& year) {
  bool too_large = false;
  const std::optional<long long> number = WholeNumber(text, too_large);
  if (too_large) return "год " + Quoted(text) + " вне календаря";
  if (!number) return "год " + Quoted(text) + " не целое число";
  // A rough limit that only makes the casts to int below harmless: a larger long long could
  // otherwise turn into a quite different, valid-looking year. The exact limits, and their own
  // messages, are left to HolidaysYearProblem.
  if (*number < -1000000 || *number > 1000000) return "год " + Quoted(text) + " вне календаря";
  const std::string problem = HolidaysYearProblem(static_cast<int>(*number));
  if (!problem.empty()) return problem;
  year = static_cast<int>(*number);
  return {};
}

// A null pointer means that no value was given. "--color=" is different: its value is there but
// empty, and it ends in the message. On a mistake the colour stays as it was.
std::string ParseColour(const char* value, ColourChoice& colour) {
  if (value == nullptr) {
    colour = ColourChoice::Always;  // a bare --color, as other programs take it
    return {};
  }
  const std::string_view text = value;
  if (text == "auto")
    colour = ColourChoice::Auto;
  else if (text == "always")
    colour = ColourChoice::Always;
  else if (text == "never")
    colour = ColourChoice::Never;
  else
    return "значение " + Quoted(text) + " для --color: ожидается auto, always или never";
  return {};
}

// Why --town's value cannot be a town of the file; empty when it can.  A
// full stop would end the name early, and a line end would start an entry
// of its own: they are refused rather than dropped, so that the name saved
// is the name typed.
std::string TownProblem(std::string_view town) {
  if (town.empty()) return "пустое название для --town";
  for (const char c : town) {
    if (c == '.') return "название " + Quoted(town) + " для --town: точка закончила бы его раньше времени";
    // The cast matters where char is signed: the bytes of Cyrillic letters in UTF-8 are 0x80 and
    // above, would count as negative, and each would pass for a control character.
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f')
      return "название " + Quoted(town) + " для --town: в нём управляющий символ";
  }
  return {};
}

// Which of the options that choose an output or shape it the line gave.
struct GivenOptions {
  // Separate flags are needed because the parsed values do not always show that an option was
  // given: "--color=auto" leaves the same Auto as a line without --color.
  bool Print = false;
  bool Holidays = false;
  bool Sky = false;
  bool At = false;
  bool Colour = false;
  bool Place = false;
  bool Town = false;
  bool Save = false;
  bool Json = false;
  bool Days = false;
};

// --days' value as typed: a whole number, whose range --json sets.
std::string ParseDays(std::string_view text, std::optional<long long>& days) {
  bool too_large = false;
  days = WholeNumber(text, too_large);
  // A number too large for long long passes without a message and with days left empty.
  // SkyDaysProblem then refuses it as out of range, which tells the user more than "not a whole
  // number".
  if (!days && !too_large) return "число дней " + Quoted(text) + " для --days не целое число";
  return {};
}

// Why --days' number does not fit the output (empty when it does): the
// text's table holds a leap year, the JSON's a century.
std::string SkyDaysProblem(std::string_view typed, std::optional<long long> days, bool json) {
  const int most = json ? kSkyTableMaxJsonDays : kSkyTableMaxDays;
  // An empty number is one too large to be held, so it is refused together with 0, -5 and 367.
  // When this returns no problem, days surely has a value from 1 to the limit, and the caller
  // relies on that.
  if (days && *days >= 1 && *days <= most) return {};
  std::string problem = "число дней " + Quoted(typed) + " для --days вне 1.." + std::to_string(most);
  if (!json) problem += " (с --json - до " + std::to_string(kSkyTableMaxJsonDays) + ")";
  return problem;
}

// What the options given together come to.
std::string CheckCombination(const GivenOptions& given) {
  // The first rule that fails gives the message, so the order decides which mistake is named when
  // there are several. Later rules also lean on earlier ones: once this one has passed, --print
  // and --holidays are not both set, and the choice of name in the next message is clear.
  if (given.Print && given.Holidays) return "--print и --holidays нельзя давать вместе";
  if (given.Sky && (given.Print || given.Holidays))
    return std::string(given.Print ? "--print" : "--holidays") + " и --sky нельзя давать вместе";
  if (given.At && !given.Print && !given.Holidays && !given.Sky)
    return "--at действует только вместе с --print, --holidays или --sky";
  if (given.Colour && !given.Print) return "--color действует только вместе с --print";
  if (given.Json && !given.Print && !given.Sky && !given.Holidays)
    return "--json действует только вместе с --print, --holidays или --sky";
  if (given.Json && given.Colour) return "--color и --json нельзя давать вместе";
  if (given.Days && !given.Sky) return "--days действует только вместе с --sky";
  // Saving needs something to save, and it takes the place of an output, which is why the next
  // rule refuses it beside --print, --holidays and --sky.
  if (given.Save && !given.Place && !given.Town) return "--save действует только вместе с --place или --town";
  if (given.Save && (given.Print || given.Holidays || given.Sky))
    return std::string(given.Print      ? "--print"
                       : given.Holidays ? "--holidays"
                                        : "--sky") +
           " и --save нельзя давать вместе";
  return {};
}

}  // namespace

// Year 0 and the last year are both allowed. ParseYear uses the same function, so the command line
// and other callers give the same reason.
std::string HolidaysYearProblem(int year) {
  if (year < 0) return "год " + std::to_string(year) + ": праздники показываются с года 0 (1 г. до н.э.)";
  if (year > kLatestSelectableYear)
    return "год " + std::to_string(year) + " вне календаря (последний год - " +
           std::to_string(static_cast<int>(kLatestSelectableYear)) + ")";
  return {};
}

std::string SkyTableEndProblem(const CalendarDate& from, int days) {
  // The first day counts as one of the table's days, hence days - 1. From 1 September 32768, 22
  // days end on the 22nd and still fit, while 23 do not.
  if (DateToJulianDay(from) + (days - 1) <= kLatestSelectableJd) return {};
  return "последний день таблицы (--days=" + std::to_string(days) + " с " + DateText(from) +
         ") вне календаря (последний день - 22 сентября 32768 г.)";
}

bool AsksForJson(const std::vector<std::string>& arguments) {
  // Starts at 1 because the first argument is the program's name, even if that should read
  // "--json".
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--") break;
    if (!argument.starts_with("--")) continue;
    // For "--j=1" the "=" is at 3, which leaves one character, "j". Without a "=" the length is
    // npos - 2, and substr cuts that down to the rest of the argument.
    const std::string_view name = argument.substr(2, argument.find('=') - 2);
    const std::vector<std::string> names = LongOptionsStartingWith(name);
    // The name has to be settled, as in the parse itself: an abbreviation counts only if --json is
    // the single option it can mean. A value after the "=" is a mistake of its own but does not
    // change the answer.
    if (!name.empty() && names.size() == 1 && names[0] == "--json") return true;
  }
  return false;
}

CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineParse result;
  CommandLine& options = result.Options;
  // getopt_long may reorder what it is given: it gets copies.
  std::vector<std::string> copies = arguments;
  // Guarantees a name at index 0, which getopt_long skips and which copies[optind - 1] below may
  // refer to.
  if (copies.empty()) copies.push_back("astroclock");
  std::vector<char*> argv;
  // These pointers lead into the strings of `copies`, so nothing may be added to or removed from
  // it from here on. With "+" getopt_long leaves the order alone, so optind serves as an index
  // into `copies` too.
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copies.size());

  // 0 starts getopt afresh, so that the parse can be run again.
  optind = 0;
  // Keeps getopt from printing messages of its own on the error output; the caller gets them in
  // Problem.
  opterr = 0;
  GivenOptions given;
  // --days is read whole here; whether it fits is known once --json is.
  std::optional<long long> days_typed;
  std::string days_text;
  for (;;) {
    // Taken before the call, since getopt_long moves optind past what it reads. At the start
    // optind is still 0, while the first argument to read is at 1.
    const int previous = optind == 0 ? 1 : optind;
    const int found = getopt_long(argc, argv.data(), kShortOptions, kOptions, nullptr);
    if (found == -1) break;
    const std::string typed = previous < argc ? copies[previous] : std::string();
    switch (found) {
      case 'h':
        // Help and version answer at once, so what follows on the line is not looked at and the
        // options are not checked against each other. A mistake that stands earlier still wins.
        options.Action = ProgramAction::Help;
        return result;
      case 'V':
        options.Action = ProgramAction::Version;
        return result;
      case kConfig:
        // A required value is never null here, so its first character can be read. The empty one
        // of "--config=" is refused because an empty ConfigurationFile means the file beside the
        // program.
        if (optarg[0] == '\0') {
          result.Problem = "пустое имя файла для --config";
          return result;
        }
        options.ConfigurationFile = optarg;
        break;
      case kPrint:
        given.Print = true;
        break;
      case kColour:
        given.Colour = true;
        result.Problem = ParseColour(optarg, options.Colour);
        if (!result.Problem.empty()) return result;
        break;
      case kHolidays:
        given.Holidays = true;
        // The last --holidays counts as a whole: in "--holidays=2002 --holidays" the second one
        // takes the year away again. --sky does the same with its date.
        options.HolidaysYear.reset();
        if (optarg != nullptr) {
          result.Problem = ParseYear(optarg, options.HolidaysYear);
          if (!result.Problem.empty()) return result;
        }
        break;
      case kSky:
        given.Sky = true;
        options.SkyDate.reset();
        if (optarg != nullptr) {
          const DateParse date = ParseDate(optarg);
          if (!date.Date) {
            result.Problem = "дата " + Quoted(optarg) + " для --sky: " + date.Problem;
            return result;
          }
          options.SkyDate = date.Date;
        }
        break;
      case kAt: {
        given.At = true;
        const MomentParse moment = ParseMoment(optarg);
        if (!moment.Moment) {
          result.Problem = "момент " + Quoted(optarg) + " для --at: " + moment.Problem;
          return result;
        }
        options.At = moment.Moment;
        break;
      }
      case kPlace:
        // An empty Place stands for no place given, so an empty value would be lost without a word
        // if it were let through.
        if (optarg[0] == '\0') {
          result.Problem = "пустое имя места для --place";
          return result;
        }
        given.Place = true;
        options.Place = optarg;
        break;
      case kTown:
        result.Problem = TownProblem(optarg);
        if (!result.Problem.empty()) return result;
        given.Town = true;
        options.Town = optarg;
        break;
      case kSave:
        given.Save = true;
        break;
      case kJson:
        given.Json = true;
        options.Json = true;
        break;
      case kDays:
        given.Days = true;
        result.Problem = ParseDays(optarg, days_typed);
        if (!result.Problem.empty()) return result;
        // Kept as typed for the range message, which may come only after the loop, when optarg has
        // moved on.
        days_text = optarg;
        break;
      case ':':
        // optopt holds the option's value from the table, so the message gives the full name even
        // when an abbreviation was typed.
        result.Problem = "у параметра " + OptionName(optopt) + " нет значения";
        return result;
      default:
        // An option that takes no value given one (--print=x) is known by its value.
        if (optopt != 0 && typed.starts_with("--") && typed.find('=') != std::string::npos) {
          result.Problem = "параметр " + OptionName(optopt) + " не принимает значения";
        } else {
          // Reached for names that fit no option or several. optopt is then 0 for a long name, so
          // the message is built from the argument itself; for a short one it is the letter.
          result.Problem = UnknownOption(typed, optopt);
        }
        return result;
    }
  }
  // getopt_long stops at the first word that is no option, or after "--". The program takes no
  // such words, so whatever is left is a mistake.
  if (optind < argc) {
    const std::string& extra = copies[optind];
    result.Problem = "лишний аргумент " + Quoted(extra);
    // Optional values stick to their option: --holidays=2002, --color=never.
    const std::string& before = copies[optind - 1];
    // Adds a hint when the word before is an option that could have taken the value: "--holidays
    // 2002" suggests "--holidays=2002". After a bare "--" the name is empty, matches more than one
    // option, and no hint is given.
    if (before.starts_with("--") && before.find('=') == std::string::npos) {
      const std::vector<std::string> names = LongOptionsStartingWith(std::string_view(before).substr(2));
      if (names.size() == 1 && (names[0] == "--holidays" || names[0] == "--color" || names[0] == "--sky"))
        result.Problem += " (значение пишется через «=»: " + names[0] + "=" + VisibleText(extra) + ")";
    }
    return result;
  }

  result.Problem = CheckCombination(given);
  if (!result.Problem.empty()) return result;
  // Comes after the combination check, so "--days=0" without --sky is told about --sky and not
  // about its range. SkyDaysProblem has made sure that the number exists and is small, which the
  // dereference and the cast need.
  if (given.Days) {
    result.Problem = SkyDaysProblem(days_text, days_typed, options.Json);
    if (!result.Problem.empty()) return result;
    options.SkyDays = static_cast<int>(*days_typed);
  }
  // CheckCombination leaves at most one of these four set, so their order does not matter. With
  // none of them the action stays RunClock.
  if (given.Print) options.Action = ProgramAction::PrintMainScreen;
  if (given.Holidays) options.Action = ProgramAction::PrintHolidays;
  if (given.Sky) options.Action = ProgramAction::PrintSky;
  if (given.Save) options.Action = ProgramAction::SavePlace;
  return result;
}

}  // namespace astroclock
