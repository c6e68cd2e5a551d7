/*
 * Compares the whole --version text with a literal, so any changed word or line end fails.
 */
#include "command_line/version_text.h"

#include <gtest/gtest.h>

#include "data/version.h"

namespace astroclock {
namespace {

TEST(VersionText, TheGnuFormWithTheProgramsOwnName) {
  // The version follows its macro, but the year is written out: changing kCopyrightYear means
  // changing it here.
  EXPECT_EQ(VersionText(), "astroclock " ASTROCLOCK_VERSION
                           "\n"
                           "Copyright (C) 2026 the astroclock developers\n"
                           "License MIT: <https://opensource.org/licenses/MIT>\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace
}  // namespace astroclock
