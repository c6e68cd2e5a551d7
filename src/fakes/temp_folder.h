// TempFolder: a fresh folder for a test's real files, removed with all its
// contents (read-only files and folders included) when the test ends.
#pragma once

#include <string>
#include <string_view>

namespace astroclock {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // The path of a name inside the folder.
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Small helpers for the tests' files; they fail the test on an error.
  void Write(std::string_view name, std::string_view content) const;
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  void SetMode(std::string_view name, unsigned mode) const;

 private:
  std::string path_;
};

}  // namespace astroclock
