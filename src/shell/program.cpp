#include "shell/program.h"

#include <utility>

namespace astroclock {

Program NewProgram(TextScreen& screen, Keyboard& keys, Display& output, Clock& system_clock,
                   ProgramStart start) {
  Program program(screen, keys, output, system_clock);
  program.Config = std::move(start.Config);
  program.Zones = std::move(start.Zones);
  std::string& notice = start.ConfigurationNotice.empty() ? start.ZonesNotice : start.ConfigurationNotice;
  // Its time is counted from the first pass's reading of the clock.
  if (!notice.empty()) program.Notice = {std::move(notice), kStartUpNoticeSeconds, 0};
  return program;
}

}  // namespace astroclock
