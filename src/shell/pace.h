// How long the main loop may wait for a key.
//
// The loop waits for a key instead of spinning, but never past the next
// moment at which a figure on the main screen changes, and never longer than
// a second, so every figure turns within a few milliseconds of its true
// moment while an idle clock costs almost nothing.  The figures that change
// every second are the clock (with the Moscow and Universal times), the
// sidereal time, which gains 1.002738 s per clock second, and by day the
// sundial time, which runs with the clock at a phase of its own.  All of
// them are derived from the clock's hundredths of a second, so a figure
// changes only on a hundredth.
#pragma once

#include <chrono>

#include "services/clock.h"
#include "shell/pass_times.h"
#include "shell/sky_now.h"

namespace astroclock {

inline constexpr std::chrono::microseconds kLongestKeyWait{1000000};

// The rate of sidereal time against the clock.
inline constexpr double kSiderealRate = 1.002738;

// From the pass whose clock values are `time`, read at `reading`: the wait
// from that reading to the first hundredth at which a figure of the screen
// shows another second.  `sundial_shown`: the sundial time is on the screen.
std::chrono::microseconds WaitForNextFigure(const PassTimes& time, const SkyNow& sky,
                                            const LocalDateTime& reading, bool sundial_shown);

// Hundredths of a second (1..100) after the moment at which a time of day
// `hours` was taken, running at `rate` clock seconds per second, until its
// clock text first shows another second.
int HundredthsToNextShownSecond(double hours, double rate);

}  // namespace astroclock
