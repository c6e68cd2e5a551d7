/*
 * Turns a constant table of rules into Julian Days for one year: Easter is computed once, each row
 * starts from it or from its own Julian-calendar date, and a day offset is added.
 */
#include "church_calendar/feasts.h"

#include "calendar_math/julian_day.h"
#include "church_calendar/easter.h"
#include "cp866/cp866.h"

namespace astroclock {
namespace {

// A fixed date of the Julian calendar in the year (day and month), moved by
// `Offset` days; or, with `FromEaster`, `Offset` days from Easter.
struct FeastRule {
  std::string_view Name;
  bool FromEaster;
  double Day, Month;
  double Offset;
};

// Row order is part of the interface: kEasterFeast indexes row 7, so inserting or reordering rows
// must keep Easter there. Christmas counts back from 1 January, 1 - 7 giving 25 December of the
// preceding Julian year.
constexpr FeastRule kFeastRules[kFeastCount] = {
    {"Рождество Христово"_cp866, false, 1, 1, -7},
    {"Новый год"_cp866, false, 1, 1, 0},
    {"Крещение Господне"_cp866, false, 6, 1, 0},
    {"Сретение Господне"_cp866, false, 2, 2, 0},
    {"Масленица"_cp866, true, 0, 0, -49},
    {"Благовещение Пресвятой Богородицы"_cp866, false, 25, 3, 0},
    {"Вербное воскресение (Вход во Иерусалим)"_cp866, true, 0, 0, -7},
    {"Пасха - Светлое Христово Воскресение"_cp866, true, 0, 0, 0},
    {"Вознесение Господне"_cp866, true, 0, 0, 39},
    {"Троица"_cp866, true, 0, 0, 49},
    {"Преображение Господне"_cp866, false, 6, 8, 0},
    {"Успение Пресвятой Богородицы"_cp866, false, 15, 8, 0},
    {"Рождество пресвятой Богородицы"_cp866, false, 8, 9, 0},
    {"Воздвижение Креста Господня"_cp866, false, 14, 9, 0},
    {"Введение во храм Пресвятой Богородицы"_cp866, false, 21, 11, 0},
};

}  // namespace

std::array<FeastDay, kFeastCount> FeastsOfYear(double year) {
  const double easter = JulianEaster(year);
  std::array<FeastDay, kFeastCount> feasts;
  for (std::size_t i = 0; i < kFeastCount; ++i) {
    const FeastRule& rule = kFeastRules[i];
    // Only the chosen branch is evaluated, so the 0, 0 dates of the Easter rows never reach the
    // conversion.
    const double base = rule.FromEaster ? easter : JulianDateToJulianDay({rule.Day, rule.Month, year});
    // Whole days added to a Julian Day cross month and year ends without calendar arithmetic:
    // Trinity in 2024 is 2460435.5 + 49 = 2460484.5.
    feasts[i] = {rule.Name, base + rule.Offset};
  }
  return feasts;
}

}  // namespace astroclock
