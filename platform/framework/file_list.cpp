// Directory listing, name conversion and path handling of the file dialog.
#include "framework/file_list.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "framework/text_case.h"

namespace fw {

// Turns a directory and the text typed into the name line into something the dialog can act on.
// listDirectory builds entries that carry both the disk name and the screen name; interpretInput
// is given such entries back, looks the typed text up among them and answers with a directory to
// list or a path to accept. absolutePath, dirOf and nameOf work on the text of a path without
// asking the disk. No state is kept between calls.
std::vector<FileEntry> listDirectory(const std::string& dir, std::string_view wildcard) {
  std::vector<FileEntry> files, dirs;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return {};
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name.empty() || name[0] == '.') continue;
    struct stat st {};
    if (::stat((dir + "/" + name).c_str(), &st) != 0) continue;  // a dangling link
    FileEntry f{name, shown_name(name), S_ISDIR(st.st_mode), static_cast<uint64_t>(st.st_size),
                st.st_mtime};
    // Directories skip the wildcard, so the user can still move through them under "*.txt".
    if (f.directory)
      dirs.push_back(std::move(f));
    else if (wildcard_match(wildcard, f.shown))
      files.push_back(std::move(f));
  }
  ::closedir(d);
  auto byName = [](const FileEntry& a, const FileEntry& b) {
    return std::lexicographical_compare(
        a.shown.begin(), a.shown.end(), b.shown.begin(), b.shown.end(), [](char x, char y) {
          return foldCase(static_cast<unsigned char>(x)) < foldCase(static_cast<unsigned char>(y));
        });
  };
  std::sort(files.begin(), files.end(), byName);
  std::sort(dirs.begin(), dirs.end(), byName);
  files.insert(files.end(), dirs.begin(), dirs.end());
  // absolutePath reduces forms such as "/usr/.." to "/", so these count as the root too.
  if (absolutePath("/", dir) != "/") files.push_back({"..", "..", true, 0, 0});
  return files;
}

std::string absolutePath(const std::string& dir, const std::string& path) {
  std::string full = !path.empty() && path[0] == '/' ? path : dir + "/" + path;
  // The parts are views into full, which must stay unchanged until out is built.
  std::vector<std::string_view> parts;
  std::string_view rest = full;
  while (!rest.empty()) {
    std::size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // A ".." with nothing left to drop is ignored, so the path stops at the root; "/a/b" with
      // "../c" gives "/a/c".
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (auto p : parts) out += "/" + std::string(p);
  return out.empty() ? "/" : out;
}

std::string dirOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string shortenPath(std::string_view path, std::size_t width) {
  if (path.size() <= width) return std::string(path);
  if (width <= 3) return std::string(path.substr(path.size() - width));
  std::string_view tail = path.substr(path.size() - (width - 3));
  std::size_t slash = tail.find('/');
  // Whole names where that keeps one; but a wildcard alone would not say
  // which directory is listed, so then its name is cut instead.
  bool only_wildcard = slash != std::string_view::npos &&
                       tail.find('/', slash + 1) == std::string_view::npos &&
                       tail.substr(slash + 1).find_first_of("*?") != std::string_view::npos;
  if (slash != std::string_view::npos && slash > 0 && !only_wildcard) tail.remove_prefix(slash);
  return "..." + std::string(tail);
}

FileChoice interpretInput(const std::string& dir, std::string_view typed, std::string_view wildcard,
                          const std::vector<FileEntry>& entries) {
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  FileChoice out;
  if (typed.empty()) return out;
  std::string disk;
  // A listed directory also matches when typed with a slash at its end; text that matches no entry
  // is converted to a disk name instead.
  auto listed = std::find_if(entries.begin(), entries.end(), [&](const FileEntry& e) {
    return e.shown == typed || (e.directory && e.shown + "/" == typed);
  });
  disk = listed != entries.end() ? listed->disk : host_name(typed);
  std::string full = pc::files::resolve(absolutePath(dir, disk));
  if (has_wildcard(typed)) {
    out.kind = FileChoice::Relist;
    out.dir = dirOf(full);
    out.wildcard = shown_name(nameOf(full));
    return out;
  }
  struct stat st {};
  if (::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    out.kind = FileChoice::Relist;
    out.dir = full;
    out.wildcard = std::string(wildcard);
    return out;
  }
  // "*.ext" gives a bare name its extension.
  std::string_view ext = wildcard.substr(std::min<std::size_t>(wildcard.size(), 1));
  // Under "*.txt", "notes" becomes "notes.txt". "*.*" adds nothing, because ".*" is itself a
  // wildcard, and a listed name is kept as it is even without a dot.
  if (wildcard.size() > 2 && wildcard.substr(0, 2) == "*." && !has_wildcard(ext) &&
      nameOf(full).find('.') == std::string::npos && listed == entries.end())
    full += host_name(ext);
  out.kind = FileChoice::Accept;
  // Resolved a second time because the added extension makes it a different name.
  out.path = pc::files::resolve(full);
  return out;
}

}  // namespace fw
