/*
 * Makes a uniquely named folder under TMPDIR or /tmp and resolves the helpers' names against it;
 * the destructor deletes the whole tree and ignores errors, since it must not throw.
 */
#include "fakes/temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "system_files/system_file_system.h"

namespace astroclock {

TempFolder::TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/astroclock-test-XXXXXX";
  // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated buffer.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = buffer.data();
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Read-only folders would keep their contents from an ordinary user.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // The mode is widened before the iterator steps on, which is when it opens this folder.
    // Symlinks are passed over because chmod follows them and would change a target outside the
    // tree.
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      ::chmod(it->path().c_str(), 0700);
    }
  }
  ::chmod(path_.c_str(), 0700);
  std::filesystem::remove_all(path_, ignored);
}

// The files through the program's own file system, so that the tests' files
// meet the same calls the program's do.
void TempFolder::Write(std::string_view name, std::string_view content) const {
  SystemFileSystem files;
  const std::string path = *this / name;
  // An old file is removed first, so writing a name twice leaves only the second content.
  if (files.LookUp(path).Kind == NameKind::File) files.Remove(path);
  if (!files.CreateNew(path, content)) throw std::runtime_error("cannot write " + path);
}

std::string TempFolder::Read(std::string_view name) const {
  FileStart start = SystemFileSystem().ReadStart(*this / name, std::size_t{1} << 30);
  if (!start.Result) throw std::runtime_error("cannot read " + (*this / name));
  return std::move(start.Bytes);
}

bool TempFolder::Exists(std::string_view name) const {
  // Anything but Absent counts, so a folder exists here too.
  return SystemFileSystem().LookUp(*this / name).Kind != NameKind::Absent;
}

void TempFolder::SetMode(std::string_view name, unsigned mode) const {
  if (::chmod((*this / name).c_str(), mode) != 0) throw std::runtime_error("cannot chmod " + (*this / name));
}

}  // namespace astroclock
