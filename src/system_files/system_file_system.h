// SystemFileSystem: the machine's own files, through the system calls.
#pragma once

#include "services/file_system.h"

namespace astroclock {

class SystemFileSystem final : public FileSystem {
 public:
  // Never blocks: a FIFO in a file's place is no file.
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
};

}  // namespace astroclock
