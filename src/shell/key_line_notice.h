// A short message that stands in the main screen's key line for a few seconds.
#pragma once

#include <string>

namespace astroclock {

struct KeyLineNotice {
  std::string Text;  // CP866, at most 64 characters; empty while the key line shows its keys
  double Seconds = 0;
  // The moment at which the key line comes back; 0 until the first pass
  // that shows the notice has read the clock.
  double UntilJdUt = 0;
};

}  // namespace astroclock
