/*
 * Runs the same operations on real files and on files in memory, and checks the failures that are
 * set by hand. In the comparison each case turns all its answers into one string, and the strings
 * of the two sides must be equal; the expected values come from the disk and are not written down.
 * Each case gets a new pair of file systems filled with the same names, because many operations
 * change them. The other tests use the in-memory files alone, to see which error is given and how
 * relative names are kept.
 */
#include "fakes/in_memory_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "fakes/temp_folder.h"
#include "system_files/system_file_system.h"

namespace astroclock {
namespace {

// The same files on disk and in memory, under the same names.
struct BothFileSystems {
  TempFolder folder;
  SystemFileSystem disk;
  InMemoryFiles memory;

  // With the temporary folder's own path in memory, one full name serves both sides.
  BothFileSystems() { memory.AddFolder(folder.Path()); }
  std::string operator/(const char* name) const { return folder / name; }
  void Write(const char* name, const char* content) {
    folder.Write(name, content);
    memory.Write(folder / name, content);
  }
  void Folder(const char* name) {
    // A failed ASSERT_EQ returns from this helper only, not from the test that called it. It also
    // needs a function that returns void, which is why the helpers give nothing back.
    ASSERT_EQ(::mkdir((folder / name).c_str(), 0755), 0);
    memory.AddFolder(folder / name);
  }
  void Fifo(const char* name) {
    ASSERT_EQ(::mkfifo((folder / name).c_str(), 0644), 0);
    memory.AddSpecial(folder / name);
  }
  void ReadOnly(const char* name) {
    // Mode 0444 has no write bit for the owner, which is what SetReadOnly() sets up in memory.
    folder.SetMode(name, 0444);
    memory.SetReadOnly(folder / name);
  }
};

std::string StateText(FileState state) {
  switch (state) {
    case FileState::Writable:
      return "writable";
    case FileState::ReadOnly:
      return "read-only";
    case FileState::Absent:
      break;
  }
  return "absent";
}

// Every operation answers on both as it does on the other, failures and
// their errno included.
TEST(InMemoryFiles, AnswersAsTheDiskDoes) {
  using Operation = std::function<std::string(FileSystem&, const BothFileSystems&)>;
  // The errno is part of the text, so two failures for different reasons do not compare as equal.
  const auto result = [](FileResult r) { return r ? std::string("ok") : "errno " + std::to_string(r.Error); };
  struct Case {
    const char* name;
    Operation operation;
  };
  // Cases that call `result` capture it by reference, which holds because they are run within the
  // same test body.
  const Case cases[] = {
      {"probe a file",
       [](FileSystem& f, const BothFileSystems& b) { return StateText(f.Probe(b / "file")); }},
      {"probe a read-only file",
       [](FileSystem& f, const BothFileSystems& b) { return StateText(f.Probe(b / "read_only")); }},
      {"probe a folder",
       [](FileSystem& f, const BothFileSystems& b) { return StateText(f.Probe(b / "sub")); }},
      {"probe a FIFO",
       [](FileSystem& f, const BothFileSystems& b) { return StateText(f.Probe(b / "fifo")); }},
      {"probe through a file",
       [](FileSystem& f, const BothFileSystems& b) { return StateText(f.Probe(b / "file/x")); }},
      {"read a file",
       [&](FileSystem& f, const BothFileSystems& b) {
         // "content" has 7 bytes, well below the limit, so the answer in memory is "ok:content0",
         // with 0 for not cut.
         const FileStart start = f.ReadStart(b / "file", 100);
         return result(start.Result) + ":" + start.Bytes + std::to_string(start.Cut);
       }},
      {"read the missing, a folder, a FIFO, through a file",
       [&](FileSystem& f, const BothFileSystems& b) {
         std::string answers;
         for (const char* name : {"missing", "sub", "fifo", "file/x"}) {
           const FileStart start = f.ReadStart(b / name, 100);
           answers += result(start.Result) + start.Bytes + " ";
         }
         return answers;
       }},
      {"read the start of a file: cut, just whole, nothing",
       [&](FileSystem& f, const BothFileSystems& b) {
         std::string answers;
         // The limits lie around the 7 bytes of "content". In memory they give "okcon1",
         // "okcontent0", "okcontent0" and "ok1": a limit of 0 reads nothing but still reports the
         // cut.
         for (const std::size_t limit : {3, 7, 8, 0}) {
           const FileStart start = f.ReadStart(b / "file", limit);
           answers += result(start.Result) + start.Bytes + std::to_string(start.Cut) + " ";
         }
         return answers;
       }},
      {"look up a file, a folder, a FIFO, the missing, through a file",
       [&](FileSystem& f, const BothFileSystems& b) {
         std::string answers;
         for (const char* name : {"file", "sub", "fifo", "missing", "file/x", "hard"}) {
           const LookUpResult found = f.LookUp(b / name);
           // The kind goes in as its number, so a wrong kind shows even when the errno is the
           // same.
           answers += std::to_string(static_cast<int>(found.Kind)) + "/" + std::to_string(found.Error) + " ";
         }
         return answers;
       }},
      {"create new, over a file, a folder, in a missing folder, through a file",
       [&](FileSystem& f, const BothFileSystems& b) {
         std::string answers;
         for (const char* name : {"new", "file", "sub", "none/new", "file/new"})
           answers += result(f.CreateNew(b / name, "x")) + " ";
         // Reading the new file back shows that its content arrived, not only that the call
         // succeeded.
         return answers + f.ReadStart(b / "new", 100).Bytes;
       }},
      {"rename over a file, onto a folder, from the missing",
       [&](FileSystem& f, const BothFileSystems& b) {
         // A braced list is evaluated from left to right, so the second rename starts from what
         // the first put in place. "read_only" then names the moved file and is writable, while
         // "file" is absent.
         const std::string answers[] = {result(f.Rename(b / "file", b / "read_only")),
                                        result(f.Rename(b / "read_only", b / "sub")),
                                        result(f.Rename(b / "missing", b / "other")),
                                        StateText(f.Probe(b / "file")), StateText(f.Probe(b / "read_only"))};
         std::string joined;
         for (const std::string& answer : answers) joined.append(answer).append(" ");
         return joined;
       }},
      {"rename a file onto another name of itself",
       [&](FileSystem& f, const BothFileSystems& b) {
         // Success must leave both names in place here, so "file" is probed after the rename.
         return result(f.Rename(b / "file", b / "hard")) + " " + StateText(f.Probe(b / "file"));
       }},
      {"rename without replacing over a file, a folder, another name of itself, to a free name",
       [&](FileSystem& f, const BothFileSystems& b) {
         std::string answers;
         // "free" must come last, because it is the one rename that succeeds and takes "file"
         // away.
         for (const char* to : {"read_only", "sub", "hard", "free"})
           answers += result(f.RenameNoReplace(b / "file", b / to)) + " ";
         const std::string content = f.ReadStart(b / "read_only", 100).Bytes;
         return answers + result(f.RenameNoReplace(b / "missing", b / "other")) + " " + content + " " +
                StateText(f.Probe(b / "file")) + StateText(f.Probe(b / "free"));
       }},
      {"move aside twice, then the missing",
       [&](FileSystem& f, const BothFileSystems& b) {
         const MovedAside first = f.MoveAside(b / "file");
         // Puts another file under the freed name, so that the second move needs a name of its own
         // and the two contents can be told apart.
         f.CreateNew(b / "file", "second");
         const MovedAside second = f.MoveAside(b / "file");
         std::string answers =
             result(first.Result) + result(second.Result) + f.ReadStart(first.Name, 100).Bytes;
         // The names themselves may differ between the two sides. The answer therefore holds only
         // what both must share: the contents, that the two names differ, and how the first one
         // begins.
         answers += f.ReadStart(second.Name, 100).Bytes + std::to_string(first.Name != second.Name) +
                    std::to_string(first.Name.starts_with(b / "file.")) + StateText(f.Probe(b / "file"));
         return answers + result(f.MoveAside(b / "missing").Result);
       }},
      {"remove a file, a read-only file, a folder, the missing",
       [&](FileSystem& f, const BothFileSystems& b) {
         std::string answers;
         for (const char* name : {"file", "read_only", "sub", "missing"})
           answers += result(f.Remove(b / name)) + " ";
         // "hard" still leads to the file after "file" is removed. The read-only file can be
         // removed as well, since that depends on its folder and not on its own mode.
         return answers + StateText(f.Probe(b / "hard"));
       }},
      {"make folders",
       [&](FileSystem& f, const BothFileSystems& b) {
         std::string answers;
         // The repeated "x/y/z" asks for folders that are already there; "file" and "file/g" meet
         // a file in a folder's place.
         for (const char* name : {"x/y/z", "x/y/z", "file", "file/g", "sub"})
           answers += result(f.MakeFolders(b / name)) + " ";
         return answers + (f.FolderIsWritable(b / "x/y/z") ? "writable" : "not");
       }},
      {"folders writable",
       [](FileSystem& f, const BothFileSystems& b) {
         return std::to_string(f.FolderIsWritable(b / "sub")) +
                std::to_string(f.FolderIsWritable(b / "file")) +
                std::to_string(f.FolderIsWritable(b / "missing"));
       }},
      {"identities",
       [](FileSystem& f, const BothFileSystems& b) {
         const auto file = f.IdentityOf(b / "file");
         // Inodes differ between disk and memory, so identities are compared within one side and
         // only the yes or no is kept. In memory this gives "1100", and the rename adds a 1
         // because a file keeps its identity when it moves.
         std::string answers = std::to_string(file.has_value()) +
                               std::to_string(f.IdentityOf(b / "hard") == file) +
                               std::to_string(f.IdentityOf(b / "read_only") == file) +
                               std::to_string(f.IdentityOf(b / "missing").has_value());
         f.Rename(b / "file", b / "moved");
         return answers + std::to_string(f.IdentityOf(b / "moved") == file);
       }},
  };
  for (const Case& c : cases) {
    BothFileSystems both;
    both.Write("file", "content");
    both.Write("read_only", "kept");
    both.ReadOnly("read_only");
    both.Folder("sub");
    both.Write("sub/inside", "x");
    both.Fifo("fifo");
    // Needs "file" to be there already. Writing "file" in memory after the link would give it a
    // new node and part the two names.
    ASSERT_EQ(::link((both / "file").c_str(), (both / "hard").c_str()), 0);
    both.memory.Link(both / "file", both / "hard");
    // The two sides share no state, so it does not matter which argument is evaluated first.
    EXPECT_EQ(c.operation(both.memory, both), c.operation(both.disk, both)) << c.name;
  }
}

TEST(InMemoryFiles, FailsOnDemand) {
  InMemoryFiles files;
  files.Write("/p/old", "1");
  files.SetSpaceLeft(3);
  // Four bytes do not fit in three. "123" then fills the room exactly, so even one byte fails
  // until Remove() gives the three back.
  EXPECT_EQ(files.CreateNew("/p/a", "1234").Error, ENOSPC);
  EXPECT_FALSE(files.Exists("/p/a")) << "a file that does not fit leaves nothing behind";
  EXPECT_TRUE(files.CreateNew("/p/a", "123"));
  EXPECT_EQ(files.CreateNew("/p/b", "1").Error, ENOSPC);
  ASSERT_TRUE(files.Remove("/p/a"));
  EXPECT_TRUE(files.CreateNew("/p/b", "1")) << "the room comes back with the file";

  files.FailRenames(EBUSY);
  EXPECT_EQ(files.Rename("/p/old", "/p/new").Error, EBUSY);
  // 0 ends these failures. Those of removes and reads, set below, stay on to the end of the test.
  files.FailRenames(0);
  files.FailRemoves(EIO);
  EXPECT_EQ(files.Remove("/p/old").Error, EIO);
  files.FailReads(EIO);
  const FileStart start = files.ReadStart("/p/old", 100);
  EXPECT_EQ(start.Result.Error, EIO);
  EXPECT_EQ(start.Bytes, "");
  EXPECT_EQ(files.Probe("/p/old"), FileState::Writable) << "a failing read still opens";

  files.SetFolderReadOnly("/p", EROFS);
  EXPECT_FALSE(files.FolderIsWritable("/p"));
  EXPECT_EQ(files.CreateNew("/p/c", "").Error, EROFS);
  EXPECT_EQ(files.Rename("/p/old", "/p/d").Error, EROFS);
  // "/p" is there and counts as made, so the error comes from adding "e" to it.
  EXPECT_EQ(files.MakeFolders("/p/e").Error, EROFS);
  // The existing name is found before the folder is asked, so the errno is not EROFS.
  EXPECT_EQ(files.CreateNew("/p/old", "").Error, EEXIST);
}

TEST(InMemoryFiles, RelativeNamesAreInTheCurrentFolder) {
  InMemoryFiles files;
  ASSERT_TRUE(files.CreateNew("clock.ini", "x"));
  // Both spellings are normalized to the key "clock.ini", which is also the form that Names()
  // lists.
  EXPECT_EQ(files.Read("./clock.ini"), "x");
  EXPECT_EQ(files.Probe("clock.ini"), FileState::Writable);
  EXPECT_TRUE(files.FolderIsWritable("."));
  EXPECT_EQ(files.Names(), std::vector<std::string>{"clock.ini"});
}

}  // namespace
}  // namespace astroclock
