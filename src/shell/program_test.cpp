#include "shell/program.h"

#include <gtest/gtest.h>

#include <string>

#include "cp866/cp866.h"
#include "shell/main_loop.h"
#include "shell/testing/main_loop_harness.h"

namespace astroclock {
namespace {

using testing::MainLoopHarness;

// 12:34:40 on 21 March 2002 at the default place.
constexpr LocalDateTime kStart{2002, 3, 21, 4, 12, 34, 40, 0};

// The configuration's notice tells of the file the place comes from: it
// goes before the zones' notice, which stands only alone.
TEST(NewProgram, TheConfigurationsNoticeGoesBeforeTheZones) {
  struct Case {
    const char* configuration;
    const char* zones;
    const char* shown;
  } const cases[] = {
      {"", "", ""},
      {"файл не создан", "", "файл не создан"},
      {"", "пояс не найден", "пояс не найден"},
      {"файл не создан", "пояс не найден", "файл не создан"},
  };
  for (const Case& c : cases) {
    MainLoopHarness h(kStart, ProgramStart{.Config = testing::DefaultPlace(),
                                           .ConfigurationNotice = Utf8ToCp866(c.configuration),
                                           .ZonesNotice = Utf8ToCp866(c.zones)});
    EXPECT_EQ(Cp866ToUtf8(h.program.Notice.Text), c.shown) << c.configuration << " / " << c.zones;
    EXPECT_EQ(h.program.Notice.UntilJdUt, 0) << "counted from the first pass";
  }
}

// The notice of the start-up stands ten seconds from the first pass, then the
// keys come back.
TEST(NewProgram, TheStartUpNoticeStandsTenSeconds) {
  MainLoopHarness h(kStart, ProgramStart{.Config = testing::DefaultPlace(),
                                         .ConfigurationNotice = Text("файл не создан"_cp866)});
  h.StartAndRun(1);
  EXPECT_EQ(h.CellsLike(25, 17, "файл не создан"), "файл не создан");
  h.clock.Set({2002, 3, 21, 4, 12, 34, 49, 500000});
  h.Run(1);
  EXPECT_EQ(h.CellsLike(25, 17, "файл не создан"), "файл не создан") << "still there after 9.5 s";
  h.clock.Set({2002, 3, 21, 4, 12, 34, 50, 500000});
  h.Run(1);
  EXPECT_EQ(h.CellsLike(25, 17, "<F1> - помощь"), "<F1> - помощь") << "gone after 10.5 s";
}

}  // namespace
}  // namespace astroclock
