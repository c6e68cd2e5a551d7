#include "system_files/system_files_env.h"

#include <gtest/gtest.h>

namespace astroclock {
namespace {

TEST(FallbackFolderFor, XdgConfigHomeThenHome) {
  EXPECT_EQ(FallbackFolderFor("/x/config", "/home/u"), "/x/config/astroclock");
  EXPECT_EQ(FallbackFolderFor("/x/config/", "/home/u"), "/x/config/astroclock");
  EXPECT_EQ(FallbackFolderFor(nullptr, "/home/u"), "/home/u/.config/astroclock");
  EXPECT_EQ(FallbackFolderFor("", "/home/u"), "/home/u/.config/astroclock");
  EXPECT_EQ(FallbackFolderFor("relative", "/home/u"), "/home/u/.config/astroclock");  // ignored when relative
  EXPECT_EQ(FallbackFolderFor(nullptr, nullptr), "");
  EXPECT_EQ(FallbackFolderFor(nullptr, "/home/u/"), "/home/u/.config/astroclock");
  EXPECT_EQ(FallbackFolderFor(nullptr, "/"), "/.config/astroclock");
}

TEST(ProgramPathFromLink, ReplacedProgramKeepsItsName) {
  EXPECT_EQ(ProgramPathFromLink("/usr/bin/astroclock"), "/usr/bin/astroclock");
  EXPECT_EQ(ProgramPathFromLink("/work/build/astroclock (deleted)"), "/work/build/astroclock");
}

}  // namespace
}  // namespace astroclock
