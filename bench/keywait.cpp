// keywait: a small program that draws one screen and waits for keys, for the
// terminal benchmarks. A printable key lands in one cell in the middle; Esc or
// Ctrl-Break (or Ctrl-C) ends it; F2 writes a line to standard output, which
// must land in the page. With KEYWAIT_LOG set, every key read is appended to that
// file as "SCAN:CHAR SHIFT" in hex.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "pc/machine.h"

namespace {

void text(pc::TextPage& page, int x, int y, std::string_view s, uint8_t attr) {
  for (char c : s) page.put(x++, y, pc::Cell{static_cast<uint8_t>(c), attr});
}

void frame(pc::TextPage& page) {
  page.clear(0x17);
  for (int x = 0; x < 80; ++x) {
    page.put(x, 0, pc::Cell{' ', 0x30});
    page.put(x, 24, pc::Cell{' ', 0x30});
  }
  text(page, 2, 0, "keywait", 0x30);
  text(page, 2, 24, "Esc ends", 0x30);
  for (int x = 20; x < 60; ++x) {
    page.put(x, 8, pc::Cell{0xCD, 0x1F});
    page.put(x, 16, pc::Cell{0xCD, 0x1F});
  }
  for (int y = 9; y < 16; ++y) {
    page.put(19, y, pc::Cell{0xBA, 0x1F});
    page.put(60, y, pc::Cell{0xBA, 0x1F});
  }
  page.put(19, 8, pc::Cell{0xC9, 0x1F});
  page.put(60, 8, pc::Cell{0xBB, 0x1F});
  page.put(19, 16, pc::Cell{0xC8, 0x1F});
  page.put(60, 16, pc::Cell{0xBC, 0x1F});
  // "Нажмите клавишу" in code page 866.
  text(page, 32, 10, "\x8d\xa0\xa6\xac\xa8\xe2\xa5 \xaa\xab\xa0\xa2\xa8\xe8\xe3", 0x1E);
  page.put(40, 12, pc::Cell{'_', 0x4F});
  page.set_cursor(40, 12);
}

}  // namespace

int keywait_main() {
  pc::Machine& m = pc::machine();
  frame(m.text);
  std::FILE* log = nullptr;
  if (const char* path = std::getenv("KEYWAIT_LOG")) log = std::fopen(path, "a");
  for (;;) {
    pc::Key k = m.read_key();
    if (log) {
      std::fprintf(log, "%02X:%02X %02X%s\n", k.scan, k.ch, k.shift, k.brk ? " break" : "");
      std::fflush(log);
    }
    if (k.brk || m.break_pending || k.code() == 0x011B) break;
    if (k.code() == 0x3C00) std::printf("printed on standard output\n");
    if (k.ch >= 0x20) m.text.put_char(40, 12, k.ch);
  }
  if (log) std::fclose(log);
  return 0;
}
