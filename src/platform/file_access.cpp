/*
 * Wraps the POSIX file calls so that a failure comes back as a FileResult with its errno. A
 * Descriptor owns each opened file and closes it on every return, while LastError must run
 * straight after the failed call, before another can change errno. Reading gathers blocks until
 * the end of the file; creating writes until every byte is taken, then closes by hand, because a
 * close can fail too.
 */
#include "platform/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/cp866.h"

namespace astroclock {
namespace {

// Closes a descriptor on every way out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    // A failed open leaves -1 here, and so does Close(): neither leaves anything to close.
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, for the error a close can report (a delayed write failure).
  int Close() {
    const int result = ::close(fd_);
    // Forgotten even when close fails: Linux frees the number anyway, and the destructor could
    // otherwise close another file that was given it.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

FileResult LastError() { return FileResult::Failure(errno); }

}  // namespace

FileResult ReadWholeFile(const std::string& name, std::string& content) {
  content.clear();
  // Non-blocking, so that a FIFO put in a file's place cannot hang the program.
  Descriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return LastError();
  struct stat status {};
  // Asks about the open descriptor, not the name, so the type checked is that of the very file
  // read below.
  if (::fstat(file.get(), &status) != 0) return LastError();
  if (S_ISDIR(status.st_mode)) return FileResult::Failure(EISDIR);
  if (!S_ISREG(status.st_mode)) return FileResult::Failure(EINVAL);
  // The program's files are a few hundred bytes; a larger buffer would only
  // stay in the clock's memory for the whole run as touched stack.
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count == 0) return FileResult::Success();
    if (count < 0) {
      if (errno == EINTR) continue;
      const FileResult failure = LastError();
      content.clear();
      return failure;
    }
    content.append(buffer, static_cast<std::size_t>(count));
  }
}

FileResult CreateNewFile(const std::string& name, std::string_view content) {
  Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.get() < 0) return LastError();
  std::size_t written = 0;
  // A write may take less than asked: if 4 of 10 bytes go out, the next turn offers 6 from offset
  // 4. Empty content skips the loop and leaves an empty file.
  while (written < content.size()) {
    const ssize_t count = ::write(file.get(), content.data() + written, content.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // A count of 0 sets no errno, so a full disk is reported for it. The reason is taken before
      // close and unlink, which may change errno.
      const FileResult failure = count < 0 ? LastError() : FileResult::Failure(ENOSPC);
      file.Close();
      ::unlink(name.c_str());
      return failure;
    }
    written += static_cast<std::size_t>(count);
  }
  if (file.Close() != 0) {
    const FileResult failure = LastError();
    ::unlink(name.c_str());
    return failure;
  }
  return FileResult::Success();
}

FileResult RenameFile(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return FileResult::Success();
}

FileResult DeleteFile(const std::string& name) {
  if (::unlink(name.c_str()) != 0) return LastError();
  return FileResult::Success();
}

FileResult MakeFolders(const std::string& folder) {
  if (folder.empty()) return FileResult::Failure(ENOENT);
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) {
    return S_ISDIR(status.st_mode) ? FileResult::Success() : FileResult::Failure(ENOTDIR);
  }
  const std::size_t slash = folder.find_last_of('/');
  // For x/y/z this first makes x/y, which first makes x. A slash at position 0 is the root and
  // needs no call.
  if (slash != std::string::npos && slash > 0) {
    const FileResult parent = MakeFolders(folder.substr(0, slash));
    if (!parent) return parent;
  }
  // EEXIST is no failure: for a/b/ the call for the parent has already made a/b.
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return LastError();
  return FileResult::Success();
}

bool FolderIsWritable(const std::string& folder) {
  // AT_EACCESS asks for the effective user, whose rights count when a file is created; X_OK is the
  // right to reach names inside the folder.
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string ErrorPhrase(int error) {
  switch (error) {
    case ENOSPC:
      return std::string("нет места на диске"_cp866);
    case EDQUOT:
      return std::string("превышена квота диска"_cp866);
    case EACCES:
    case EPERM:
      return std::string("нет доступа"_cp866);
    case EROFS:
      return std::string("диск только для чтения"_cp866);
    case ENOENT:
      return std::string("путь не найден"_cp866);
    case ENOTDIR:
      return std::string("в пути не папка"_cp866);
    case EEXIST:
      return std::string("имя уже занято"_cp866);
    case EISDIR:
      return std::string("это папка"_cp866);
    case EINVAL:
      return std::string("это не файл"_cp866);
    case EIO:
      return std::string("ошибка ввода-вывода"_cp866);
    case ENAMETOOLONG:
      return std::string("слишком длинное имя"_cp866);
    default:
      return std::string("ошибка "_cp866) + std::to_string(error);
  }
}

}  // namespace astroclock
