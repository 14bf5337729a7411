// Snapshot capture and files.
#include "pc/snapshot.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pc/cp866.h"
#include "pc/png.h"

namespace pc {

// Captures the machine's screen and stores it: take_snapshot builds the text, attribute and PNG
// data in memory, and write_snapshot puts each into a file of its own.
Snapshot take_snapshot(const Machine& m, std::string name) {
  Snapshot s;
  s.name = std::move(name);
  for (int y = 0; y < TextPage::kRows; ++y) {
    std::string row;
    for (int x = 0; x < TextPage::kCols; ++x) row += cp866::glyph_utf8(m.text.get(x, y).ch);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    s.text += row + "\n";
    char hex[4];
    for (int x = 0; x < TextPage::kCols; ++x) {
      std::snprintf(hex, sizeof hex, "%02x", m.text.get(x, y).attr);
      s.attr += hex;
    }
    s.attr += "\n";
  }
  if (m.graphics_mode() && m.fb.width > 0) s.png = encode_png(m.fb);
  return s;
}

bool write_snapshot(const Snapshot& s, const std::string& dir) {
  std::error_code ec;
  // The result in ec is not looked at, because a directory that could not be made shows up as a
  // failed write below.
  std::filesystem::create_directories(dir, ec);
  auto write = [&](const std::string& ext, const std::string& data) {
    std::ofstream f(dir + "/" + s.name + ext, std::ios::binary);
    f << data;
    return static_cast<bool>(f);
  };
  bool ok = write(".txt", s.text) && write(".attr", s.attr);
  // The PNG is written even after an earlier failure, which ok still remembers.
  if (!s.png.empty()) ok = write(".png", s.png) && ok;
  return ok;
}

}  // namespace pc
