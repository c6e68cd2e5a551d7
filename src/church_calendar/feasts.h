// The fifteen Orthodox feasts of the holidays screen and their days in a year.
//
// The fixed feasts keep fixed dates of the Julian calendar; the movable ones
// keep fixed distances from the Orthodox Easter (easter.h).  Each comes back
// as a Julian Day, for the screen to show in the civil calendar.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace astroclock {

struct FeastDay {
  std::string_view Name;  // CP866: "Пасха - Светлое Христово Воскресение"
  double JulianDay = 0;   // of 00:00
};

inline constexpr std::size_t kFeastCount = 15;
// The Easter row among them.
inline constexpr std::size_t kEasterFeast = 7;

// In display order, which is not always the order of the dates: in some
// years the Annunciation (row 5) falls after Palm Sunday (row 6).  Row 0,
// Christmas, is 25 December of the Julian year before: 7 January of `year`
// in the years 1901..2100.
// FeastsOfYear(2024)[kEasterFeast].JulianDay == 2460435.5 (5 May 2024)
std::array<FeastDay, kFeastCount> FeastsOfYear(double year);

}  // namespace astroclock
