/*
 * Checks the deciding functions with values passed in directly, so the outcome depends neither on
 * the machine nor on its environment variables. The functions that ask the system are not called.
 */
#include "system_files/system_files_env.h"

#include <gtest/gtest.h>

namespace astroclock {
namespace {

TEST(FallbackFolderFor, XdgConfigHomeThenHome) {
  EXPECT_EQ(FallbackFolderFor("/x/config", "/home/u"), "/x/config/astroclock");
  EXPECT_EQ(FallbackFolderFor("/x/config/", "/home/u"), "/x/config/astroclock");
  EXPECT_EQ(FallbackFolderFor(nullptr, "/home/u"), "/home/u/.config/astroclock");
  // An empty value has no leading slash, so it falls through to HOME just as a relative one does.
  EXPECT_EQ(FallbackFolderFor("", "/home/u"), "/home/u/.config/astroclock");
  EXPECT_EQ(FallbackFolderFor("relative", "/home/u"), "/home/u/.config/astroclock");  // ignored when relative
  EXPECT_EQ(FallbackFolderFor(nullptr, nullptr), "");
  EXPECT_EQ(FallbackFolderFor(nullptr, "/home/u/"), "/home/u/.config/astroclock");
  // The root already ends in a slash and gets no second one.
  EXPECT_EQ(FallbackFolderFor(nullptr, "/"), "/.config/astroclock");
}

TEST(ProgramPathFromLink, ReplacedProgramKeepsItsName) {
  EXPECT_EQ(ProgramPathFromLink("/usr/bin/astroclock"), "/usr/bin/astroclock");
  // The ten characters from the blank to the closing bracket go; the folder and name before them
  // stay.
  EXPECT_EQ(ProgramPathFromLink("/work/build/astroclock (deleted)"), "/work/build/astroclock");
}

TEST(ComputerZoneSettingOf, TheVariableEvenEmptyThenTheLink) {
  EXPECT_EQ(ComputerZoneSettingOf("Asia/Novosibirsk", "../usr/share/zoneinfo/Europe/Moscow"),
            "Asia/Novosibirsk");
  // An empty TZ is UTC to the C library, whatever the link says.
  EXPECT_EQ(ComputerZoneSettingOf("", "../usr/share/zoneinfo/Europe/Moscow"), "");
  EXPECT_EQ(ComputerZoneSettingOf(nullptr, "../usr/share/zoneinfo/Europe/Moscow"),
            "../usr/share/zoneinfo/Europe/Moscow");
  // Gives the same empty text as an empty TZ does: the result does not tell the two apart.
  EXPECT_EQ(ComputerZoneSettingOf(nullptr, ""), "");
}

TEST(ZoneTablesFolderOf, TzdirThenTheSystemsFolder) {
  EXPECT_EQ(ZoneTablesFolderOf("/opt/zoneinfo"), "/opt/zoneinfo");
  // The counterpart of the empty TZ above: here empty means the default folder.
  EXPECT_EQ(ZoneTablesFolderOf(""), "/usr/share/zoneinfo");
  EXPECT_EQ(ZoneTablesFolderOf(nullptr), "/usr/share/zoneinfo");
}

}  // namespace
}  // namespace astroclock
