// Changing the entries of a configuration file's text and nothing else:
// every other line, comment, blank and line end stays byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "astronomy/ephemeris.h"

namespace astroclock {

// The entries a place sets; those left empty are not touched.
struct PlaceEntries {
  std::optional<double> Latitude;   // degrees, north positive
  std::optional<double> Longitude;  // degrees, east positive
  std::optional<double> TimeZone;   // hours ahead of UT in winter
  std::optional<std::string> Town;  // the name alone, CP866, without the full stop
  std::optional<bool> Dst;          // summer time kept
  std::optional<std::string> ZoneInfo;
};

// How a file's bytes are written: new text goes in as the file has the rest.
enum class FileEncoding { Cp866, Utf8 };

// `text`, the bytes of a configuration file in `encoding`, with the
// entries changed.  The line that sets a key (the last one, which is the
// one that counts) keeps its key, its comment and the comment's column as
// far as the new value leaves room; only the value itself changes.  A key
// that no line sets gets a line of its own at the end, with a comment.
// The first line is the signature's and never changes.
std::string WithEntries(std::string_view text, FileEncoding encoding, const PlaceEntries& entries);

// The same for the ephemeris entry: `text` with ephemeris=precise or
// ephemeris=classic.
std::string WithEphemeris(std::string_view text, FileEncoding encoding, Ephemeris ephemeris);

// A number as an entry writes it: its sign always, at most ten decimals,
// no trailing zeros.  EntryNumber(55.0333333333333) == "+55.0333333333",
// EntryNumber(-5) == "-5".
std::string EntryNumber(double value);

}  // namespace astroclock
