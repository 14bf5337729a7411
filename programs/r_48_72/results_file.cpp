// Writing and reading the results file. Every write goes to the end and
// every read starts at the beginning, whatever the last operation was.
#include "results_file.h"

#include "pc/dos_view.h"
#include "pc/host_files.h"

namespace smo {

std::vector<std::string> read_slots(std::string_view bytes) {
  std::vector<std::string> slots;
  std::string cur;
  auto flush = [&] {
    cur.pop_back();
    slots.push_back(std::move(cur));
    cur.clear();
  };
  for (size_t i = 0; i < bytes.size() && static_cast<int>(slots.size()) < kMaxSlots; ++i) {
    char c = bytes[i];
    if (c == '\x1A') break;
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    cur += c;
    if (c == '\n' || static_cast<int>(cur.size()) == kSlotChars) flush();
  }
  if (!cur.empty() && static_cast<int>(slots.size()) < kMaxSlots) flush();
  return slots;
}

ResultsFile::~ResultsFile() { close(); }

bool ResultsFile::open(const char* path) {
  close();
  // Emptied at every start under its DOS name; a read-only file stays closed, for root too.
  std::string host = pc::dos::HostFile(path);
  if (pc::files::is_read_only(host)) return false;
  f_ = std::fopen(host.c_str(), "w+b");
  return f_ != nullptr;
}

void ResultsFile::close() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

void ResultsFile::append(std::string_view text) {
  if (!f_) return;
  std::string out;
  out.reserve(text.size() + 32);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  std::fseek(f_, 0, SEEK_END);
  std::fwrite(out.data(), 1, out.size(), f_);
  std::fflush(f_);
}

std::vector<std::string> ResultsFile::slots() {
  if (!f_) return {};
  std::fflush(f_);
  std::rewind(f_);
  // Enough raw bytes for every slot the viewer can hold.
  std::string bytes(static_cast<size_t>(kSlotChars) * 2 * kMaxSlots + 2, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f_));
  return read_slots(bytes);
}

}  // namespace smo
