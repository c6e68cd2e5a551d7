// InMemoryFiles: files that live in memory, for tests and fuzzers, with the
// failures of real disks on demand.
//
// It behaves as SystemFileSystem does on Linux: names are paths ("/p/a.ini",
// or relative, then inside "."); a file's folder must be there and writable
// for it to be created, renamed or removed; a rename replaces a file; a
// folder, a device or a FIFO in a file's place is no file.  "/" and "." are
// always there.  What a real disk may also do is set up by hand: a
// read-only file, a read-only folder, a full disk, a read, create, rename
// or remove that fails with a given errno.  A hard link gives one file two
// names, with one identity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/file_system.h"

namespace astroclock {

class InMemoryFiles : public FileSystem {
 public:
  InMemoryFiles();

  FileState Probe(const std::string& name) override;
  LookUpResult LookUp(const std::string& name) override;
  FileStart ReadStart(const std::string& name, std::size_t limit) override;
  FileResult CreateNew(const std::string& name, std::string_view content) override;
  FileResult Rename(const std::string& from, const std::string& to) override;
  FileResult RenameNoReplace(const std::string& from, const std::string& to) override;
  MovedAside MoveAside(const std::string& name) override;
  FileResult Remove(const std::string& name) override;
  FileResult MakeFolders(const std::string& folder) override;
  bool FolderIsWritable(const std::string& folder) override;
  std::optional<FileIdentity> IdentityOf(const std::string& name) override;

  // The set-up of a test; the folders above a name are made as needed.
  // Write replaces what the name held.
  void Write(const std::string& name, std::string_view content);
  void AddFolder(const std::string& folder);
  // A FIFO or a device: there, but no file.
  void AddSpecial(const std::string& name);
  // A second name of the file `existing` (which must be there).
  void Link(const std::string& existing, const std::string& name);
  // The owner-write bit of a file (true: read-only, Probe gives FileState::ReadOnly).
  void SetReadOnly(const std::string& name, bool read_only = true);
  // Files cannot be created, renamed or removed in the folder: `error` is
  // what those operations fail with (EACCES for a folder of another owner,
  // EROFS for a read-only disk).  0 makes it writable again.
  void SetFolderReadOnly(const std::string& folder, int error);
  // Room for this many bytes more (none: no limit); a file that does not fit
  // is not created, with ENOSPC.
  void SetSpaceLeft(std::optional<std::size_t> bytes) { space_left_ = bytes; }
  // Every such operation fails with `error` from now on (0: none fails).
  void FailReads(int error) { read_error_ = error; }
  void FailCreates(int error) { create_error_ = error; }
  void FailRenames(int error) { rename_error_ = error; }
  void FailRemoves(int error) { remove_error_ = error; }

  // What a test looks at afterwards.
  bool Exists(const std::string& name) const;
  bool IsFolder(const std::string& name) const;
  // The content of a file; empty for anything else.
  std::string Read(const std::string& name) const;
  // Every name there, folders included, "/" and "." not, in order.
  std::vector<std::string> Names() const;
  // How many files were created, renamed and removed: 0 when nothing changed.
  int Changes() const { return changes_; }

 private:
  enum class Kind { File, Folder, Special };
  struct Node {
    Kind What = Kind::File;
    std::string Content;
    bool ReadOnly = false;  // of a file
    int FolderError = 0;    // of a folder: why nothing may change in it
    std::uint64_t Inode = 0;
  };
  using NodePointer = std::shared_ptr<Node>;

  // The name as the map keys it: `name` itself, or `buffer` made from it.
  static const std::string& Normal(const std::string& name, std::string& buffer);
  static std::string NormalCopy(const std::string& name);
  static std::string ParentOf(const std::string& normal);
  Node* Find(std::string_view normal) const;
  // 0 when every folder above `normal` is there and is a folder, else
  // the errno of reaching it (ENOENT, ENOTDIR).
  int Reach(const std::string& normal) const;
  // 0 when names may be added to or taken from the folder of `normal`.
  int FolderError(const std::string& normal) const;
  NodePointer Make(Kind kind);
  void MakeParents(const std::string& normal);
  void Release(const NodePointer& node);

  std::map<std::string, NodePointer, std::less<>> nodes_;
  std::uint64_t next_inode_ = 3;  // 1 and 2 are "/" and "."
  std::optional<std::size_t> space_left_;
  int read_error_ = 0;
  int create_error_ = 0;
  int rename_error_ = 0;
  int remove_error_ = 0;
  int changes_ = 0;
  int asides_ = 0;  // names given by MoveAside so far
};

}  // namespace astroclock
