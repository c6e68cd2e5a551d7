// The place the clock computes for, read once from the configuration file.
#pragma once

#include <string>

namespace astroclock {

struct Configuration {
  double Latitude = 50.21511111111;   // degrees, north positive
  double Longitude = 136.8953055556;  // degrees, east positive
  double TimeZone = 10;               // hours ahead of UT in winter
  std::string TownText;               // the raw town value (CP866)
  std::string DstText;                // the raw dst value (CP866)
  bool DstDisabled = false;           // the dst value begins with "no"
  std::string TownLabel = "(";        // "(" and the town name
  std::string StatusLine;             // row 1 of the main screen, at most 80 characters (CP866)
  std::string FileName;               // the configuration file actually used, as on disk
};

}  // namespace astroclock
