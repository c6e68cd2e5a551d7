/*
 * Checks ErrorPhrase, its CP866 bytes turned into UTF-8 first, for two known errors and for a
 * number without its own phrase.
 */
#include "platform/error_phrase.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/cp866.h"

namespace astroclock {
namespace {

TEST(ErrorPhrase, ShortRussianReasons) {
  EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(ENOSPC)), "нет места на диске");
  EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(EROFS)), "диск только для чтения");
  EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(12345)), "ошибка 12345");
}

}  // namespace
}  // namespace astroclock
