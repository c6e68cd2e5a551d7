#include "system_files/system_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

namespace astroclock {
namespace {

// Closes a descriptor on every way out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, for the error a close can report (a delayed write failure).
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

FileResult LastError() { return FileResult::Failure(errno); }

}  // namespace

FileState SystemFileSystem::Probe(const std::string& name) {
  // Non-blocking: a FIFO in the file's place must not hang the probe.
  const int reading = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (reading < 0) return FileState::Absent;
  struct stat status {};
  const bool regular = ::fstat(reading, &status) == 0 && S_ISREG(status.st_mode);
  ::close(reading);
  if (!regular) return FileState::Absent;
  // Root may open any file for writing; the owner-write bit still marks a
  // file that the user has made read-only.
  if ((status.st_mode & S_IWUSR) == 0) return FileState::ReadOnly;
  const int writing = ::open(name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (writing < 0) return FileState::ReadOnly;
  ::close(writing);
  return FileState::Writable;
}

LookUpResult SystemFileSystem::LookUp(const std::string& name) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) {
    if (errno == ENOENT) return {NameKind::Absent, errno};
    return {NameKind::Unreachable, errno};
  }
  if (S_ISREG(status.st_mode)) return {NameKind::File, 0};
  if (S_ISDIR(status.st_mode)) return {NameKind::Folder, 0};
  return {NameKind::Other, 0};
}

FileStart SystemFileSystem::ReadStart(const std::string& name, std::size_t limit) {
  FileStart start;
  const auto failed = [&start] {
    start.Result = LastError();
    start.Bytes.clear();
    return start;
  };
  // Non-blocking, so that a FIFO put in a file's place cannot hang the program.
  Descriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return failed();
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return failed();
  if (S_ISDIR(status.st_mode)) return {FileResult::Failure(EISDIR), {}, false};
  if (!S_ISREG(status.st_mode)) return {FileResult::Failure(EINVAL), {}, false};
  // The program's files are a few hundred bytes; a larger buffer would only
  // stay in the clock's memory for the whole run as touched stack.
  char buffer[4096];
  // One byte past the limit tells whether the file goes on.
  while (start.Bytes.size() <= limit) {
    const std::size_t wanted = std::min(sizeof buffer, limit + 1 - start.Bytes.size());
    const ssize_t count = ::read(file.get(), buffer, wanted);
    if (count == 0) return start;
    if (count < 0) {
      if (errno == EINTR) continue;
      return failed();
    }
    start.Bytes.append(buffer, static_cast<std::size_t>(count));
  }
  start.Bytes.resize(limit);
  start.Cut = true;
  return start;
}

namespace {

// Writes `content` into a new file of its own, synced to the disk; the
// file is removed again when that fails.
FileResult WriteNewFile(const std::string& name, std::string_view content) {
  Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.get() < 0) return LastError();
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t count = ::write(file.get(), content.data() + written, content.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      const FileResult failure = count < 0 ? LastError() : FileResult::Failure(ENOSPC);
      file.Close();
      ::unlink(name.c_str());
      return failure;
    }
    written += static_cast<std::size_t>(count);
  }
  // On the disk before the file gets its name, so that a crash cannot leave
  // a named file without its content.
  if (::fsync(file.get()) != 0 || file.Close() != 0) {
    const FileResult failure = LastError();
    ::unlink(name.c_str());
    return failure;
  }
  return FileResult::Success();
}

}  // namespace

FileResult SystemFileSystem::CreateNew(const std::string& name, std::string_view content) {
  // Written whole under a name of this process's own, then given its name
  // in one step: another process that reads the file never sees it half
  // written, and nothing that came to the name meanwhile is replaced.
  const std::string stem = name + "." + std::to_string(::getpid()) + ".new";
  std::string draft;
  FileResult written = FileResult::Failure(EEXIST);
  for (int attempt = 0; attempt < 100 && !written && written.Error == EEXIST; ++attempt) {
    draft = attempt == 0 ? stem : stem + std::to_string(attempt);
    written = WriteNewFile(draft, content);
  }
  if (!written) return written;
  const FileResult named = RenameNoReplace(draft, name);
  if (!named) ::unlink(draft.c_str());
  return named;
}

FileResult SystemFileSystem::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return FileResult::Success();
}

FileResult SystemFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return FileResult::Success();
  }
  // A file system that cannot rename so: a second name, which cannot take
  // the place of anything either, then the first name removed.
  if (errno != EINVAL && errno != ENOSYS) return LastError();
  if (::link(from.c_str(), to.c_str()) != 0) return LastError();
  if (::unlink(from.c_str()) != 0) {
    const FileResult failure = LastError();
    ::unlink(to.c_str());
    return failure;
  }
  return FileResult::Success();
}

MovedAside SystemFileSystem::MoveAside(const std::string& name) {
  // The process's own number keeps the name apart from another copy's; a
  // name left by a process of the same number long ago is passed over.
  const std::string stem = name + "." + std::to_string(::getpid());
  MovedAside moved;
  for (int attempt = 0; attempt < 100; ++attempt) {
    moved.Name = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
    moved.Result = RenameNoReplace(name, moved.Name);
    if (moved.Result || moved.Result.Error != EEXIST) break;
  }
  return moved;
}

FileResult SystemFileSystem::Remove(const std::string& name) {
  if (::unlink(name.c_str()) != 0) return LastError();
  return FileResult::Success();
}

FileResult SystemFileSystem::MakeFolders(const std::string& folder) {
  if (folder.empty()) return FileResult::Failure(ENOENT);
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) {
    return S_ISDIR(status.st_mode) ? FileResult::Success() : FileResult::Failure(ENOTDIR);
  }
  const std::size_t slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0) {
    const FileResult parent = MakeFolders(folder.substr(0, slash));
    if (!parent) return parent;
  }
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return LastError();
  return FileResult::Success();
}

bool SystemFileSystem::FolderIsWritable(const std::string& folder) {
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::optional<FileIdentity> SystemFileSystem::IdentityOf(const std::string& name) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace astroclock
