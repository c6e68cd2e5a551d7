// Which computation the clock's figures come from, as the configuration
// chooses it (the key "ephemeris").
#pragma once

namespace astroclock {

enum class Ephemeris {
  // The short theories the clock was designed with, evaluated as they are
  // (the uniform time of the theories read as clock time): what a file
  // without the key gets, so that stored files keep showing what they did.
  Classic,
  // Every figure from the careful computation: Terrestrial Time and the
  // observed TT - UT, nutation and aberration, refraction where it applies.
  Precise,
};

}  // namespace astroclock
