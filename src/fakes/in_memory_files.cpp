/*
 * Keeps files, folders and special nodes in one flat map from a normalized path to a shared node,
 * and answers file operations with errno values. An operation typically normalizes its name, walks
 * the folders above it with Reach(), then checks the node, the folder's own error and the error
 * set by hand, and only then changes the map. The order of these checks decides which errno is
 * given when several apply. The set-up methods skip them and make missing parents instead. A hard
 * link is a second key for the same node, and the node's reference count tells when its last name
 * is gone.
 */
#include "fakes/in_memory_files.h"

#include <cerrno>
#include <stdexcept>

namespace astroclock {
namespace {

// The one device all the files are on.
constexpr std::uint64_t kDevice = 1;

// True when `name` lies below `folder` at any depth; the folder itself does not count. The
// character after the prefix must be a slash, or "/ab" would be inside "/a". "/" has its own case
// because it already ends in that slash.
bool Inside(const std::string& name, const std::string& folder) {
  if (folder == "/") return name.size() > 1 && name.front() == '/';
  return name.size() > folder.size() && name.compare(0, folder.size(), folder) == 0 &&
         name[folder.size()] == '/';
}

}  // namespace

InMemoryFiles::InMemoryFiles() {
  for (const char* folder : {"/", "."}) {
    NodePointer node = Make(Kind::Folder);
    // Replaces the number that Make() took from next_inode_. Those numbers are not given back, so
    // the first node made after the constructor gets 5.
    node->Inode = folder[0] == '/' ? 1 : 2;
    nodes_[folder] = node;
  }
}

// The result refers either to `name` or to `normal`, so both must outlive it. That is why callers
// keep a buffer next to the reference.
const std::string& InMemoryFiles::Normal(const std::string& name, std::string& normal) {
  // Most names are as the map keys them: no copy then.
  const bool normal_already = name.find("//") == std::string::npos &&
                              (name.size() <= 1 || name.back() != '/') && name.compare(0, 2, "./") != 0;
  if (normal_already) return name;
  normal.clear();
  // Runs of slashes shrink to one here; the trailing slash and the leading "./" go afterwards. So
  // ".//a//b/" becomes "./a/b/", then "./a/b", then "a/b". A "." or ".." further inside the name
  // is kept as it is.
  for (const char c : name) {
    if (c == '/' && !normal.empty() && normal.back() == '/') continue;
    normal += c;
  }
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  while (normal.size() > 2 && normal.compare(0, 2, "./") == 0) normal.erase(0, 2);
  return normal;
}

// Returns a string of its own, since the reference from Normal() may point into the local buffer.
std::string InMemoryFiles::NormalCopy(const std::string& name) {
  std::string buffer;
  return Normal(name, buffer);
}

// "clock.ini" gives ".", "/p" gives "/" and "/p/old" gives "/p". The name must be normalized, or a
// trailing slash would give the name itself.
std::string InMemoryFiles::ParentOf(const std::string& normal) {
  const std::size_t slash = normal.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return normal.substr(0, slash);
}

// The map compares with std::less<>, so a view is looked up without making a string. The node
// stays owned by the map, and the caller must not keep the pointer past the removal of its last
// name.
InMemoryFiles::Node* InMemoryFiles::Find(std::string_view normal) const {
  const auto found = nodes_.find(normal);
  return found == nodes_.end() ? nullptr : found->second.get();
}

int InMemoryFiles::Reach(const std::string& normal) const {
  if (normal.empty()) return ENOENT;
  if (normal == "/" || normal == ".") return 0;
  // From the top down, as the system walks a path.
  const Node* top = Find(normal.front() == '/' ? "/" : ".");
  if (top == nullptr || top->What != Kind::Folder) return ENOENT;
  // The search starts at 1 to pass the leading slash of an absolute name. For "/p/a/b" it checks
  // "/p" and then "/p/a", but not the last part, which callers look up themselves. The first bad
  // part decides the errno.
  for (std::size_t slash = normal.find('/', 1); slash != std::string::npos;
       slash = normal.find('/', slash + 1)) {
    const Node* node = Find(std::string_view(normal).substr(0, slash));
    if (node == nullptr) return ENOENT;
    if (node->What != Kind::Folder) return ENOTDIR;
  }
  return 0;
}

int InMemoryFiles::FolderError(const std::string& normal) const {
  const std::size_t slash = normal.find_last_of('/');
  // The same choice as in ParentOf(), made with views so that no string is built.
  const Node* folder = Find(slash == std::string::npos ? std::string_view(".")
                            : slash == 0               ? std::string_view("/")
                                                       : std::string_view(normal).substr(0, slash));
  return folder == nullptr ? ENOENT : folder->FolderError;
}

InMemoryFiles::NodePointer InMemoryFiles::Make(Kind kind) {
  NodePointer node = std::make_shared<Node>();
  node->What = kind;
  node->Inode = next_inode_++;
  return node;
}

// Makes the folders from the top down. The recursion ends at the first parent that is there, at
// the latest at the "/" or "." from the constructor.
void InMemoryFiles::MakeParents(const std::string& normal) {
  const std::string parent = ParentOf(normal);
  if (Find(parent) != nullptr) return;
  MakeParents(parent);
  nodes_[parent] = Make(Kind::Folder);
}

// Call this after erasing the name from the map, while holding one pointer to the node. A count of
// 1 then means that no name is left; with a hard link still there it is 2, and no space comes
// back.
void InMemoryFiles::Release(const NodePointer& node) {
  // The space comes back with the last name of the file.
  if (space_left_ && node.use_count() == 1) *space_left_ += node->Content.size();
}

FileState InMemoryFiles::Probe(const std::string& name) {
  std::string normal_buffer;
  const std::string& normal = Normal(name, normal_buffer);
  const Node* node = Reach(normal) == 0 ? Find(normal) : nullptr;
  if (node == nullptr || node->What != Kind::File) return FileState::Absent;
  return node->ReadOnly ? FileState::ReadOnly : FileState::Writable;
}

LookUpResult InMemoryFiles::LookUp(const std::string& name) {
  std::string normal_buffer;
  const std::string& normal = Normal(name, normal_buffer);
  // A missing folder above makes the name merely absent, while a file in a folder's place
  // (ENOTDIR) makes it unreachable.
  if (const int error = Reach(normal))
    return {error == ENOENT ? NameKind::Absent : NameKind::Unreachable, error};
  const Node* node = Find(normal);
  if (node == nullptr) return {NameKind::Absent, ENOENT};
  switch (node->What) {
    case Kind::File:
      return {NameKind::File, 0};
    case Kind::Folder:
      return {NameKind::Folder, 0};
    case Kind::Special:
      break;
  }
  return {NameKind::Other, 0};
}

FileStart InMemoryFiles::ReadStart(const std::string& name, std::size_t limit) {
  std::string normal_buffer;
  const std::string& normal = Normal(name, normal_buffer);
  const auto failure = [](int error) { return FileStart{FileResult::Failure(error), {}, false}; };
  if (const int error = Reach(normal)) return failure(error);
  const Node* node = Find(normal);
  if (node == nullptr) return failure(ENOENT);
  if (node->What == Kind::Folder) return failure(EISDIR);
  if (node->What == Kind::Special) return failure(EINVAL);
  // Comes after the checks of the name, so a missing file still gives ENOENT while reads are set
  // to fail.
  if (read_error_ != 0) return failure(read_error_);
  // True only when bytes are left out: 7 bytes are cut at a limit of 3, but not at 7.
  const bool cut = node->Content.size() > limit;
  return {FileResult::Success(), node->Content.substr(0, limit), cut};
}

FileResult InMemoryFiles::CreateNew(const std::string& name, std::string_view content) {
  std::string normal_buffer;
  const std::string& normal = Normal(name, normal_buffer);
  if (const int error = Reach(normal)) return FileResult::Failure(error);
  // Asked before the folder's error, so an existing name in a read-only folder gives EEXIST.
  if (Find(normal) != nullptr) return FileResult::Failure(EEXIST);
  if (const int error = FolderError(normal)) return FileResult::Failure(error);
  if (create_error_ != 0) return FileResult::Failure(create_error_);
  if (space_left_ && content.size() > *space_left_) return FileResult::Failure(ENOSPC);
  // Taken only when no check is left that could fail. Content that fills the room exactly still
  // fits and leaves 0.
  if (space_left_) *space_left_ -= content.size();
  NodePointer node = Make(Kind::File);
  node->Content = std::string(content);
  nodes_[normal] = node;
  ++changes_;
  return FileResult::Success();
}

FileResult InMemoryFiles::Rename(const std::string& from, const std::string& to) {
  std::string source_buffer;
  const std::string& source = Normal(from, source_buffer);
  std::string target_buffer;
  const std::string& target = Normal(to, target_buffer);
  // The source is settled first: when it is missing, that is the error, whatever is wrong with the
  // target.
  if (const int error = Reach(source)) return FileResult::Failure(error);
  const auto moved = nodes_.find(source);
  if (moved == nodes_.end()) return FileResult::Failure(ENOENT);
  if (const int error = Reach(target)) return FileResult::Failure(error);
  if (const int error = FolderError(source)) return FileResult::Failure(error);
  if (const int error = FolderError(target)) return FileResult::Failure(error);
  if (rename_error_ != 0) return FileResult::Failure(rename_error_);
  const auto replaced = nodes_.find(target);
  // Two names of one file: nothing to do.
  if (replaced != nodes_.end() && replaced->second == moved->second) return FileResult::Success();
  const bool folder = moved->second->What == Kind::Folder;
  // Moving "/a" to "/a/b" would put the folder below itself.
  if (folder && Inside(target, source)) return FileResult::Failure(EINVAL);
  if (replaced != nodes_.end()) {
    const bool replaced_folder = replaced->second->What == Kind::Folder;
    if (!folder && replaced_folder) return FileResult::Failure(EISDIR);
    if (folder && !replaced_folder) return FileResult::Failure(ENOTDIR);
    if (replaced_folder) {
      // A folder may replace an empty folder only. Nodes keep no list of what is in them, so the
      // whole map is searched.
      for (const auto& [name, node] : nodes_) {
        if (Inside(name, target)) return FileResult::Failure(ENOTEMPTY);
      }
    }
    // Keeps the node alive past the erase, so that Release() can read its count and size. Erasing
    // from a std::map leaves other iterators valid, so `moved` can still be used below.
    NodePointer old = replaced->second;
    nodes_.erase(replaced);
    Release(old);
  }
  // The new names are gathered apart, so the loop below does not meet names it has just made. When
  // "/a" becomes "/b", the name "/a/x" becomes "/b" plus "/x".
  std::map<std::string, NodePointer, std::less<>> carried;
  carried[target] = moved->second;
  if (folder) {
    for (auto it = nodes_.begin(); it != nodes_.end();) {
      if (Inside(it->first, source)) {
        carried[target + it->first.substr(source.size())] = it->second;
        it = nodes_.erase(it);
      } else {
        ++it;
      }
    }
  }
  nodes_.erase(source);
  // merge() does not overwrite a key that is there, so a replaced target must have been erased by
  // now.
  nodes_.merge(carried);
  ++changes_;
  return FileResult::Success();
}

FileResult InMemoryFiles::RenameNoReplace(const std::string& from, const std::string& to) {
  std::string source_buffer;
  const std::string& source = Normal(from, source_buffer);
  if (const int error = Reach(source)) return FileResult::Failure(error);
  if (Find(source) == nullptr) return FileResult::Failure(ENOENT);
  std::string target_buffer;
  const std::string& target = Normal(to, target_buffer);
  // Another name of the same file is refused here too, although Rename() would call that a
  // success.
  if (Reach(target) == 0 && Find(target) != nullptr) return FileResult::Failure(EEXIST);
  return Rename(from, to);
}

MovedAside InMemoryFiles::MoveAside(const std::string& name) {
  // Each call its own name, as each process has its own on a real disk.
  MovedAside moved;
  // The counter grows with each try, so no number is used twice; the loop passes over names that
  // are already taken. The first try for "/p/a" is "/p/a.aside1". Name is filled in even when the
  // rename then fails.
  do {
    moved.Name = name + ".aside" + std::to_string(++asides_);
  } while (Exists(moved.Name));
  moved.Result = RenameNoReplace(name, moved.Name);
  return moved;
}

FileResult InMemoryFiles::Remove(const std::string& name) {
  std::string normal_buffer;
  const std::string& normal = Normal(name, normal_buffer);
  if (const int error = Reach(normal)) return FileResult::Failure(error);
  const auto found = nodes_.find(normal);
  if (found == nodes_.end()) return FileResult::Failure(ENOENT);
  // Folders are never removed here, not even empty ones.
  if (found->second->What == Kind::Folder) return FileResult::Failure(EISDIR);
  if (const int error = FolderError(normal)) return FileResult::Failure(error);
  if (remove_error_ != 0) return FileResult::Failure(remove_error_);
  NodePointer node = found->second;
  nodes_.erase(found);
  Release(node);
  ++changes_;
  return FileResult::Success();
}

FileResult InMemoryFiles::MakeFolders(const std::string& folder) {
  std::string normal_buffer;
  const std::string& normal = Normal(folder, normal_buffer);
  if (normal.empty()) return FileResult::Failure(ENOENT);
  // A folder that is there is a success and no change, even when the folder above it is read-only.
  if (const Node* node = Find(normal); node != nullptr && Reach(normal) == 0) {
    return node->What == Kind::Folder ? FileResult::Success() : FileResult::Failure(ENOTDIR);
  }
  const std::string parent = ParentOf(normal);
  if (parent != "/" && parent != ".") {
    // "/x/y/z" makes "/x", then "/x/y", then itself, and each one counts as a change. A file on
    // the way stops this with ENOTDIR. If a later step fails, the folders already made stay.
    const FileResult made = MakeFolders(parent);
    if (!made) return made;
  }
  if (const int error = FolderError(normal)) return FileResult::Failure(error);
  nodes_[normal] = Make(Kind::Folder);
  ++changes_;
  return FileResult::Success();
}

bool InMemoryFiles::FolderIsWritable(const std::string& folder) {
  std::string normal_buffer;
  const std::string& normal = Normal(folder, normal_buffer);
  const Node* node = Reach(normal) == 0 ? Find(normal) : nullptr;
  return node != nullptr && node->What == Kind::Folder && node->FolderError == 0;
}

std::optional<FileIdentity> InMemoryFiles::IdentityOf(const std::string& name) {
  std::string normal_buffer;
  const std::string& normal = Normal(name, normal_buffer);
  const Node* node = Reach(normal) == 0 ? Find(normal) : nullptr;
  if (node == nullptr) return std::nullopt;
  return FileIdentity{kDevice, node->Inode};
}

void InMemoryFiles::Write(const std::string& name, std::string_view content) {
  std::string normal_buffer;
  const std::string& normal = Normal(name, normal_buffer);
  MakeParents(normal);
  // A new node rather than new content in the old one: the name gets a new inode, and other hard
  // links keep the old content. Changes() does not count this.
  NodePointer node = Make(Kind::File);
  node->Content = std::string(content);
  if (const auto found = nodes_.find(normal); found != nodes_.end()) {
    NodePointer old = found->second;
    nodes_.erase(found);
    Release(old);
  }
  nodes_[normal] = node;
}

void InMemoryFiles::AddFolder(const std::string& folder) {
  std::string normal_buffer;
  const std::string& normal = Normal(folder, normal_buffer);
  MakeParents(normal);
  if (Find(normal) == nullptr) nodes_[normal] = Make(Kind::Folder);
}

void InMemoryFiles::AddSpecial(const std::string& name) {
  std::string normal_buffer;
  const std::string& normal = Normal(name, normal_buffer);
  MakeParents(normal);
  nodes_[normal] = Make(Kind::Special);
}

// Both names share one node, and with it the content, the read-only bit and the identity. Throws
// std::invalid_argument when `existing` is not there.
void InMemoryFiles::Link(const std::string& existing, const std::string& name) {
  const auto found = nodes_.find(NormalCopy(existing));
  if (found == nodes_.end()) throw std::invalid_argument("no file to link: " + existing);
  std::string normal_buffer;
  const std::string& normal = Normal(name, normal_buffer);
  MakeParents(normal);
  nodes_[normal] = found->second;
}

void InMemoryFiles::SetReadOnly(const std::string& name, bool read_only) {
  Node* node = Find(NormalCopy(name));
  if (node == nullptr) throw std::invalid_argument("no file: " + name);
  node->ReadOnly = read_only;
}

void InMemoryFiles::SetFolderReadOnly(const std::string& folder, int error) {
  // Leaves a name that is there as it is and makes a missing one, so Find() below has a node to
  // give.
  AddFolder(folder);
  Find(NormalCopy(folder))->FolderError = error;
}

// Looks in the map only, without the walk of Reach() over the folders above.
bool InMemoryFiles::Exists(const std::string& name) const { return Find(NormalCopy(name)) != nullptr; }

bool InMemoryFiles::IsFolder(const std::string& name) const {
  const Node* node = Find(NormalCopy(name));
  return node != nullptr && node->What == Kind::Folder;
}

std::string InMemoryFiles::Read(const std::string& name) const {
  const Node* node = Find(NormalCopy(name));
  return node != nullptr && node->What == Kind::File ? node->Content : std::string();
}

std::vector<std::string> InMemoryFiles::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, node] : nodes_) {
    if (name != "/" && name != ".") names.push_back(name);
  }
  return names;
}

}  // namespace astroclock
