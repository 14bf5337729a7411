// The data-file dialogs: the name prompt, the save through a temporary
// beside the file and the checked load.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "build.h"
#include "data_file.h"
#include "screens.h"
#include "task.h"
#include "ui.h"
#include "work/console.h"
#include "work/fields.h"
#include "work/report.h"
#include "work/screen.h"

namespace tavrimon {
namespace {

// Asks for a data file's name, then saves the current task to it or loads a task from it. Saving
// checks the task, encodes it and writes through Replacement, whose commit must be the last step;
// loading reads the whole file and replaces the task only after decoding has succeeded. Save and
// load keep separate names between calls, and reset_file_names gives both the same start.
std::string SaveFile, DataFile;

// The name prompt; false for Esc, which empties the name.
bool ask_name(std::string& name, std::string_view title, std::string_view help) {
  Saved saved = save_rows_2_25();
  work::Window_F(18, 11, 62, 13, work::kBoxBorder, 31, 31, title);
  status(help);
  int k = work::read_str(2, 2, 30, name, 40);
  saved.restore();
  if (k == 27) {
    name.clear();
    return false;
  }
  return true;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // write may take only part of the bytes or be interrupted by a signal; the loop sends the
    // rest, and a return of 0 counts as failure so that it can't spin.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A new file written beside `path` and renamed over it once complete.
class Replacement {
 public:
  explicit Replacement(const std::string& path) : path_(path) {
    if (path.empty() || std::filesystem::is_directory(path)) return;
    auto slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // data/a.txt gives data/.a.txt.XXXXXX; the same directory keeps both names on one file system,
    // which rename needs.
    std::string tmpl = dir + "." + base + ".XXXXXX";
    name_.assign(tmpl.begin(), tmpl.end());
    name_.push_back(0);
    fd_ = ::mkstemp(name_.data());
    // mkstemp creates the file as 0600; this lets other users read the saved file.
    if (fd_ >= 0) ::fchmod(fd_, 0644);
  }
  ~Replacement() {
    if (fd_ >= 0) ::close(fd_);
    // Removes the temporary when commit was never reached; -2 says that commit has already dealt
    // with it.
    if (!done_ && fd_ != -2 && !name_.empty()) ::unlink(name_.data());
  }
  bool opened() const { return fd_ >= 0; }
  bool write(std::string_view bytes) { return write_all(fd_, bytes); }
  bool commit() {
    // The data is flushed to the disk before the name changes; if that fails there is no rename
    // and the old file stays.
    bool ok = ::fsync(fd_) == 0;
    // close stands first so that the descriptor is released even after a failed fsync.
    ok = ::close(fd_) == 0 && ok;
    fd_ = -2;
    if (ok) ok = ::rename(name_.data(), path_.c_str()) == 0;
    if (!ok) ::unlink(name_.data());
    done_ = ok;
    return ok;
  }

 private:
  std::string path_;
  std::vector<char> name_;
  int fd_ = -1;
  bool done_ = false;
};

// The file of that name, or one whose name differs only in case (DOS names).
std::string find_for_reading(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec) || path.find('/') != std::string::npos) return path;
  std::string lower;
  for (char c : path)
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
    std::string name = entry.path().filename().string(), l;
    for (char c : name) l.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (l == lower) return name;
  }
  return path;
}

}  // namespace

void reset_file_names() { SaveFile = DataFile = "primer.txt"; }

void Sav_file() {
  Task& t = task();
  int method = work::metod;
  // A true from any of these checks stops the save; method 1 has a check of its own.
  if (t.k_k == 0 || t.k_a == 0 || (method == 1 ? t.Prov_a_1() : t.Prov_a()) || t.ProvName()) {
    message(kBadData);
    return;
  }
  if (!ask_name(SaveFile, " Введите имя файла данных "_cp,
                " Esc - выход, Enter - ввод данных ."_cp))
    return;
  Replacement file(work::host_path(SaveFile));
  if (!file.opened()) {
    message(" Невозможно открыть файл . "_cp);
    return;
  }
  auto parts = encode_task(t, method);
  bool ok = true;
  if (build().fernat) {
    ok = file.write(parts[0] + parts[1] + parts[2]);
  } else {
    Saved saved = save_rows_2_25();
    work::Window_F(18, 11, 62, 13, work::kBoxBorder, 31, 31, " Запись в файл "_cp);
    status("");
    int column = 21;
    // Method 1 writes three parts, the others two; each part written adds nine cells to the bar,
    // at columns 21, 30 and 39.
    for (int p = 0; p < (method == 1 ? 3 : 2) && ok; ++p) {
      ok = file.write(parts[p]);
      if (ok) work::write_str(column, 12, 30, "▓▓▓▓▓▓▓▓▓"_cp);
      column += 9;
    }
    saved.restore();
  }
  // Without commit the destructor deletes the temporary, and the file under the chosen name stays
  // as it was.
  if (ok) ok = file.commit();
  if (!ok) message("Ошибка при записи в файл отчета."_cp);
}

void D_file() {
  if (!ask_name(DataFile, " Введите имя файла данных "_cp,
                " Esc - выход  Enter - ввод данных ."_cp))
    return;
  std::string path = find_for_reading(work::host_path(DataFile));
  int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A directory can be opened for reading too, so it is tested apart.
  if (fd < 0 || std::filesystem::is_directory(path)) {
    if (fd >= 0) ::close(fd);
    message(" Невозможно открыть исходный файл  "_cp);
    return;
  }
  std::string bytes;
  bool ok = true;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (ok && bytes.empty() && !build().fernat) {
    message("Файл пустой!!! "_cp);
    return;
  }
  auto loaded = ok ? decode_task(bytes, task(), build().fernat) : std::nullopt;
  if (!loaded) {
    message(" Невозможно прочитать файл "_cp);
    return;
  }
  task() = std::move(loaded->task);
  mark_method(loaded->method);
}

}  // namespace tavrimon
