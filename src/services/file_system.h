// FileSystem: the few file operations the program's files need, failures
// as results.
//
// Every file is opened, used and closed within one call.  None of them ever
// replaces a file the user already has: a new file is created exclusively,
// and a write that fails half-way (a full disk) removes what it wrote.  The
// program uses SystemFileSystem; tests and fuzzers use InMemoryFiles, which
// can also fail on demand (a full disk, a read-only file, a rename refused).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace astroclock {

struct FileResult {
  bool Ok = true;
  int Error = 0;  // errno of the failed system call
  explicit operator bool() const { return Ok; }

  static FileResult Success() { return {}; }
  static FileResult Failure(int error) { return {false, error}; }
};

// A file taken out of every other process's way by MoveAside: its new name.
struct MovedAside {
  FileResult Result;
  std::string Name;
};

// The first bytes of a file, as ReadStart gives them.
struct FileStart {
  FileResult Result;
  std::string Bytes;  // empty when the read failed
  bool Cut = false;   // the file goes on past them
};

// What is at a name, as LookUp finds it.
enum class NameKind {
  Absent,       // nothing
  File,         // a regular file
  Folder,       //
  Other,        // a device, a FIFO, a socket
  Unreachable,  // the name cannot be looked at: LookUpResult::Error says why
};
struct LookUpResult {
  NameKind Kind = NameKind::Absent;
  int Error = 0;  // errno, for NameKind::Unreachable
};

// What Probe() finds.
enum class FileState { Absent, Writable, ReadOnly };

// A file as the system knows it, whatever name it is reached by: two names
// of one file (a hard link, a symbolic link, a copy's new name after a
// rename) give the same identity.
struct FileIdentity {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Whether a file exists and may be written:
  // FileState::Absent when it cannot be opened for reading (as a rule, it does
  //   not exist; a folder or a device is no file either);
  // FileState::ReadOnly when it can be read but not opened for writing, or its
  //   owner-write permission bit is off (a read-only file stays read-only
  //   for root);
  // FileState::Writable otherwise.
  virtual FileState Probe(const std::string& name) = 0;

  // What is at `name`, links followed, without opening it.
  virtual LookUpResult LookUp(const std::string& name) = 0;

  // The first `limit` bytes of a regular file, all of it when it is
  // shorter: a huge file (a sparse one of gigabytes) costs no more.
  virtual FileStart ReadStart(const std::string& name, std::size_t limit) = 0;

  // Creates `name` with exactly `content`.  Fails with EEXIST when something
  // of that name already exists (it is never replaced); a write that fails
  // leaves no file behind.
  virtual FileResult CreateNew(const std::string& name, std::string_view content) = 0;

  // Renames `from` to `to`, replacing a file that `to` names.
  virtual FileResult Rename(const std::string& from, const std::string& to) = 0;

  // Renames `from` to `to` unless something is at `to` already: then it
  // fails with EEXIST and changes nothing.
  virtual FileResult RenameNoReplace(const std::string& from, const std::string& to) = 0;

  // Takes the file at `name` for this process alone: renames it to a new
  // name beside it that no other process uses, never replacing anything.
  // Of two processes that race for one file, one gets it and the other
  // fails with ENOENT.
  virtual MovedAside MoveAside(const std::string& name) = 0;

  virtual FileResult Remove(const std::string& name) = 0;

  // Creates a folder and the folders above it that are missing (mkdir -p).
  virtual FileResult MakeFolders(const std::string& folder) = 0;

  // True when files can be created in the folder (for root nearly always,
  // permission bits notwithstanding; false on a read-only file system).
  virtual bool FolderIsWritable(const std::string& folder) = 0;

  // The identity of the file a name leads to, links followed; none when
  // nothing is there.
  virtual std::optional<FileIdentity> IdentityOf(const std::string& name) = 0;
};

}  // namespace astroclock
