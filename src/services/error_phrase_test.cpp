#include "services/error_phrase.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <regex>
#include <string>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

TEST(ErrorPhrase, ShortRussianReasons) {
  struct Case {
    int Error;
    const char* Phrase;
  };
  const Case cases[] = {
      {ENOSPC, "нет места на диске"},
      {EROFS, "диск только для чтения"},
      {EACCES, "нет доступа"},
      {ENOENT, "путь не найден"},
      {EINVAL, "это не файл"},                // what reading a device or a pipe reports
      {EBADF, "поток не открыт для записи"},  // --print >&-
      {ELOOP, "петля ссылок"},                // a --config that is a loop of links
      {EPIPE, "канал закрыт"},                // a reader gone, SIGPIPE ignored
      {EXDEV, "файлы на разных дисках"},
      {EWOULDBLOCK, "ресурс временно занят"},
      {ENOTSUP, "не поддерживается"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(c.Error)), c.Phrase) << c.Error;
}

// The phrase follows a notice on the key line or a file name on stderr: never
// «ошибка 9», whatever the number, a Linux errno or not.
TEST(ErrorPhrase, EveryNumberReadsAsWords) {
  const std::regex bare_number("(^|[^A-Z0-9])[0-9]+($|[^A-Z0-9])");
  for (int error = -1; error <= 200; ++error) {
    const std::string phrase = Cp866ToUtf8(ErrorPhrase(error));
    EXPECT_FALSE(std::regex_search(phrase, bare_number)) << error << ": " << phrase;
    // A Russian word or two: Cyrillic letters are two bytes each in UTF-8.
    int cyrillic_bytes = 0;
    for (unsigned char c : phrase) cyrillic_bytes += c >= 0x80;
    EXPECT_GE(cyrillic_bytes, 6) << error << ": " << phrase;
    EXPECT_EQ(Cp866ToUtf8(Utf8ToCp866(phrase)), phrase) << error << ": not CP866";
  }
}

TEST(ErrorPhrase, OthersNameTheErrno) {
  EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(ECHRNG)), "сбой системы (ECHRNG)");
  EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(E2BIG)), "сбой системы (E2BIG)");
  EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(0)), "неизвестный сбой системы");
  EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(12345)), "неизвестный сбой системы");
}

}  // namespace
}  // namespace astroclock
