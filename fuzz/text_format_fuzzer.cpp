// Any double through every text form: a defined, readable text of bounded
// length, never "nan" or "inf".
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calendar_math/text_format.h"

namespace {

void Check(const std::string& text) {
  if (text.size() > 64) std::abort();
  for (const char* garbage : {"nan", "inf", "NAN", "INF"}) {
    if (text.find(garbage) != std::string::npos) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double values[3] = {0, 0, 0};
  std::memcpy(values, data, size < sizeof values ? size : sizeof values);
  using namespace astroclock;
  Check(NumberText(values[0]));
  Check(PadBlanks(values[0], 2));
  Check(PadZeros(values[0], 2));
  Check(FormatClock(values[0]));
  Check(FormatAngle(values[0]));
  Check(FormatAngleSeconds(values[0]));
  Check(MonthName(values[0]));
  Check(FormatDate(values[0], values[1], values[2]));
  return 0;
}
