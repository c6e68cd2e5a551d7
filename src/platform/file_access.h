// The few file operations the program's files need, failures as results.
//
// Every file is opened, used and closed within one call.  None of them ever
// replaces a file the user already has: a new file is created exclusively,
// and a write that fails half-way (a full disk) removes what it wrote.
#pragma once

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

// The whole content of a regular file.
FileResult ReadWholeFile(const std::string& name, std::string& content);

// Creates `name` with exactly `content`.  Fails with EEXIST when something
// of that name already exists (it is never replaced); a write that fails
// leaves no file behind.
FileResult CreateNewFile(const std::string& name, std::string_view content);

// Renames `from` to `to`, replacing a file that `to` names.
FileResult RenameFile(const std::string& from, const std::string& to);

FileResult DeleteFile(const std::string& name);

// Creates a folder and the folders above it that are missing (mkdir -p).
FileResult MakeFolders(const std::string& folder);

// True when files can be created in the folder (for root nearly always,
// permission bits notwithstanding; false on a read-only file system).
bool FolderIsWritable(const std::string& folder);

// A short Russian phrase for an errno, for the notices the user sees:
// ErrorPhrase(ENOSPC) == "нет места на диске" (CP866).
std::string ErrorPhrase(int error);

}  // namespace astroclock
