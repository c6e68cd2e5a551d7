/*
 * Exercises SystemFileSystem on real files, so the errno values expected here come from the system
 * and not from a fake. Each test makes a TempFolder of its own, prepares files through it or by
 * direct system calls, and then checks both the returned result and what is left on disk. Steps
 * within a test build on one another: a rename or removal sets the state that the next expectation
 * needs.
 */
#include "system_files/system_file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "fakes/temp_folder.h"

namespace astroclock {
namespace {

// The iterator gives entries in no fixed order; a set makes the whole content comparable, so a
// stray temporary file fails the test too.
std::set<std::string> NamesIn(const TempFolder& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(Probe, AbsentReadableAndReadOnly) {
  TempFolder folder;
  SystemFileSystem files;
  folder.Write("plain", "x");
  folder.Write("read_only", "x");
  folder.SetMode("read_only", 0444);  // read-only even for root, who may still open it for writing
  folder.Write("owner_write_off", "x");
  // 0466 takes the write bit from the owner and leaves it to group and others: a check for just
  // any write bit would answer Writable here.
  folder.SetMode("owner_write_off", 0466);
  ASSERT_EQ(::mkdir((folder / "folder").c_str(), 0755), 0);
  // Opening a FIFO for reading normally waits for a writer, and there is none: a Probe that did so
  // would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);

  EXPECT_EQ(files.Probe(folder / "missing"), FileState::Absent);
  EXPECT_EQ(files.Probe(folder / "plain"), FileState::Writable);
  EXPECT_EQ(files.Probe(folder / "read_only"), FileState::ReadOnly);
  EXPECT_EQ(files.Probe(folder / "owner_write_off"), FileState::ReadOnly);
  EXPECT_EQ(files.Probe(folder / "folder"), FileState::Absent);  // no file, and never hangs on a FIFO
  EXPECT_EQ(files.Probe(folder / "fifo"), FileState::Absent);
  EXPECT_EQ(files.Probe(""), FileState::Absent);
}

TEST(IdentityOf, OneFileUnderEveryName) {
  TempFolder folder;
  SystemFileSystem files;
  folder.Write("a", "1");
  folder.Write("b", "1");
  ASSERT_EQ(::link((folder / "a").c_str(), (folder / "hard").c_str()), 0);
  ASSERT_EQ(::symlink((folder / "a").c_str(), (folder / "soft").c_str()), 0);
  const std::optional<FileIdentity> a = files.IdentityOf(folder / "a");
  // Two empty optionals compare equal, so without this stop the checks below could pass with no
  // identity found at all.
  ASSERT_TRUE(a);
  EXPECT_EQ(files.IdentityOf(folder / "hard"), a);
  EXPECT_EQ(files.IdentityOf(folder / "soft"), a);
  EXPECT_NE(files.IdentityOf(folder / "b"), a);  // the same content is another file
  ASSERT_TRUE(files.Rename(folder / "a", folder / "renamed"));
  // `a` was taken before the rename, so this shows that the identity belongs to the file and not
  // to its name.
  EXPECT_EQ(files.IdentityOf(folder / "renamed"), a);
  EXPECT_EQ(files.IdentityOf(folder / "a"), std::nullopt);
}

TEST(CreateNewFile, WritesExactlyAndNeverReplaces) {
  TempFolder folder;
  SystemFileSystem files;
  // The length is given because a string made from the literal alone would end at the zero byte:
  // a, NUL, b, CR, LF and 0xFF make 6.
  const std::string bytes("a\0b\r\n\xff", 6);
  ASSERT_TRUE(files.CreateNew(folder / "new", bytes));
  EXPECT_EQ(folder.Read("new"), bytes);

  folder.Write("mine", "the user's own");
  const FileResult again = files.CreateNew(folder / "mine", "defaults");
  EXPECT_FALSE(again);
  EXPECT_EQ(again.Error, EEXIST);
  EXPECT_EQ(folder.Read("mine"), "the user's own");
  // The file is written under a name of its own first: none is left over.
  EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"mine", "new"}));
}

// A file-size limit makes a write stop half-way, as a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Must come before the limit: by default SIGXFSZ ends the process, while with the signal
    // ignored the write fails with EFBIG.
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    // Starts from the old values so that the hard limit stays as it was; an unprivileged process
    // could not raise it again.
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the steps in reverse, so the signal stays ignored for as long as the limit is in force.
  // Both settings belong to the whole process and would otherwise reach later tests.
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
  SystemFileSystem files;
  FileResult result;
  {
    // Four of the nine bytes fit. The block ends the limit before the expectations run, since it
    // would also stop test output that goes to a regular file.
    FileSizeLimit limit(4);
    result = files.CreateNew(folder / "ini", "v.2.193\r\n");
  }
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Error, EFBIG);
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{});

  const FileResult no_folder = files.CreateNew(folder / "no/such/folder/file", "x");
  EXPECT_EQ(no_folder.Error, ENOENT);
}

TEST(ReadStartOfFile, ContentOrTheReason) {
  TempFolder folder;
  SystemFileSystem files;
  std::string long_line(200000, 'x');
  folder.Write("long", long_line);
  FileStart start = files.ReadStart(folder / "long", 300000);
  ASSERT_TRUE(start.Result);
  EXPECT_EQ(start.Bytes, long_line);
  EXPECT_FALSE(start.Cut);
  // The boundary case: 200000 bytes asked of a 200000-byte file fill the request, yet nothing is
  // left behind. A full buffer alone therefore does not mean Cut.
  start = files.ReadStart(folder / "long", 200000);
  EXPECT_EQ(start.Bytes.size(), 200000u);
  EXPECT_FALSE(start.Cut) << "exactly the limit is the whole file";
  start = files.ReadStart(folder / "long", 65536);
  EXPECT_EQ(start.Bytes, long_line.substr(0, 65536));
  EXPECT_TRUE(start.Cut);

  EXPECT_EQ(files.ReadStart(folder / "missing", 10).Result.Error, ENOENT);
  start = files.ReadStart(folder.Path(), 10);
  EXPECT_EQ(start.Result.Error, EISDIR);
  EXPECT_TRUE(start.Bytes.empty());
}

// A sparse file of gigabytes is read as far as asked, no further.
TEST(ReadStartOfFile, AHugeSparseFileCostsNoMore) {
  TempFolder folder;
  SystemFileSystem files;
  folder.Write("huge", "v.2.193\r\n");
  // Growing a file with truncate adds a hole that reads as zeros. 4LL << 30 is 4 GiB, which needs
  // the 64-bit literal.
  ASSERT_EQ(::truncate((folder / "huge").c_str(), 4LL << 30), 0);
  const FileStart start = files.ReadStart(folder / "huge", 65536);
  ASSERT_TRUE(start.Result);
  // 9 bytes of text and 65527 zeros from the hole.
  EXPECT_EQ(start.Bytes.size(), 65536u);
  EXPECT_TRUE(start.Bytes.starts_with("v.2.193\r\n"));
  EXPECT_TRUE(start.Cut);
}

TEST(RenameAndDelete, FailuresAreResults) {
  TempFolder folder;
  SystemFileSystem files;
  folder.Write("a", "1");
  folder.Write("b", "2");
  ASSERT_TRUE(files.Rename(folder / "a", folder / "b"));  // replaces
  EXPECT_EQ(folder.Read("b"), "1");
  EXPECT_FALSE(folder.Exists("a"));
  // Fails because the rename above took "a" away.
  EXPECT_EQ(files.Rename(folder / "a", folder / "c").Error, ENOENT);
  ASSERT_TRUE(files.Remove(folder / "b"));
  EXPECT_EQ(files.Remove(folder / "b").Error, ENOENT);
}

TEST(MakeFolders, MakesTheMissingOnesOnly) {
  TempFolder folder;
  SystemFileSystem files;
  ASSERT_TRUE(files.MakeFolders(folder / "x/y/z"));
  ASSERT_TRUE(files.MakeFolders(folder / "x/y/z"));  // already there
  EXPECT_TRUE(folder.Exists("x/y/z"));
  folder.Write("f", "");
  // A bare mkdir answers EEXIST for a file standing in the folder's place; callers get ENOTDIR
  // here, the same as for a path that leads through the file.
  EXPECT_EQ(files.MakeFolders(folder / "f").Error, ENOTDIR);
  EXPECT_EQ(files.MakeFolders(folder / "f/g").Error, ENOTDIR);
}

}  // namespace
}  // namespace astroclock
