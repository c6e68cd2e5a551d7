// RecordingDisplay: remembers what was presented, for tests.
#pragma once

#include <vector>

#include "services/display.h"

namespace astroclock {

class RecordingDisplay : public Display {
 public:
  void Present(const TextScreen& screen) override {
    ++presents_;
    last_ = screen;
  }
  int Presents() const { return presents_; }
  const TextScreen& Last() const { return last_; }

 private:
  int presents_ = 0;
  TextScreen last_;
};

}  // namespace astroclock
