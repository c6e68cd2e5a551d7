/*
 * Runs the file operations on real files in a TempFolder and checks both the result and what is
 * left on disk. Failures are provoked with ordinary means: a taken name, a missing folder, a file
 * where a folder is needed, and a file-size limit in place of a full disk.
 */
#include "platform/file_access.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>

#include "platform/cp866.h"
#include "platform/fakes/temp_folder.h"

namespace astroclock {
namespace {

TEST(CreateNewFile, WritesExactlyAndNeverReplaces) {
  TempFolder folder;
  // The length is given because the text holds a NUL: a, NUL, b, CR, LF and 0xFF make 6 bytes.
  const std::string bytes("a\0b\r\n\xff", 6);
  ASSERT_TRUE(CreateNewFile(folder / "new", bytes));
  EXPECT_EQ(folder.Read("new"), bytes);

  folder.Write("mine", "the user's own");
  const FileResult again = CreateNewFile(folder / "mine", "defaults");
  EXPECT_FALSE(again);
  EXPECT_EQ(again.Error, EEXIST);
  EXPECT_EQ(folder.Read("mine"), "the user's own");
}

// A file-size limit makes a write stop half-way, as a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process; ignored, it lets write fail with EFBIG instead.
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    // Only the soft limit is lowered, so the destructor can raise it again without privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit previous_{};
  void (*previous_handler_)(int) = nullptr;
};

TEST(CreateNewFile, WriteStoppedHalfWayLeavesNoFile) {
  TempFolder folder;
  FileResult result;
  {
    // Of the 9 bytes the first write takes 4 and the next fails. The limit holds for the whole
    // process, so the block ends it before the checks.
    FileSizeLimit limit(4);
    result = CreateNewFile(folder / "ini", "v.2.193\r\n");
  }
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Error, EFBIG);
  EXPECT_FALSE(folder.Exists("ini"));

  const FileResult no_folder = CreateNewFile(folder / "no/such/folder/file", "x");
  EXPECT_EQ(no_folder.Error, ENOENT);
}

TEST(ReadWholeFile, ContentOrTheReason) {
  TempFolder folder;
  // Far more than the 4096-byte read buffer: 48 full blocks and a last one of 3392 bytes.
  std::string long_line(200000, 'x');
  folder.Write("long", long_line);
  std::string content;
  ASSERT_TRUE(ReadWholeFile(folder / "long", content));
  EXPECT_EQ(content, long_line);

  EXPECT_EQ(ReadWholeFile(folder / "missing", content).Error, ENOENT);
  EXPECT_EQ(ReadWholeFile(folder.Path(), content).Error, EISDIR);
  // It held the long line before, so the failed reads must have emptied it.
  EXPECT_TRUE(content.empty());
}

TEST(RenameAndDelete, FailuresAreResults) {
  TempFolder folder;
  folder.Write("a", "1");
  folder.Write("b", "2");
  ASSERT_TRUE(RenameFile(folder / "a", folder / "b"));  // replaces
  EXPECT_EQ(folder.Read("b"), "1");
  EXPECT_FALSE(folder.Exists("a"));
  EXPECT_EQ(RenameFile(folder / "a", folder / "c").Error, ENOENT);
  ASSERT_TRUE(DeleteFile(folder / "b"));
  EXPECT_EQ(DeleteFile(folder / "b").Error, ENOENT);
}

TEST(MakeFolders, MakesTheMissingOnesOnly) {
  TempFolder folder;
  ASSERT_TRUE(MakeFolders(folder / "x/y/z"));
  ASSERT_TRUE(MakeFolders(folder / "x/y/z"));  // already there
  EXPECT_TRUE(folder.Exists("x/y/z"));
  folder.Write("f", "");
  EXPECT_EQ(MakeFolders(folder / "f").Error, ENOTDIR);
  // Here the failure comes from the call for the parent, which finds the file f.
  EXPECT_EQ(MakeFolders(folder / "f/g").Error, ENOTDIR);
}

TEST(ErrorPhrase, ShortRussianReasons) {
  EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(ENOSPC)), "нет места на диске");
  EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(EROFS)), "диск только для чтения");
  EXPECT_EQ(Cp866ToUtf8(ErrorPhrase(12345)), "ошибка 12345");
}

}  // namespace
}  // namespace astroclock
