// The help file's index and the help window. The file is read in text mode
// (CR before LF dropped, Ctrl-Z ends it) into memory once; sections are
// reached by their remembered position in that text. Lines are shown as they
// are, never taken as formats.
#include "help.h"

#include <vector>

#include "keyboard.h"
#include "pc/host_files.h"
#include "rtl/text_window.h"
#include "screen_window.h"

namespace wlib {

namespace {

constexpr size_t kMaxLine = 79;

struct HelpState {
  std::string file_name;
  bool loaded = false;
  std::string text;  // the file in text mode
  std::vector<HelpSection> sections;
  int current = 0;
  int x = 0, y = 0;
};

HelpState& state() {
  static HelpState s;
  return s;
}

// Reads one line at `pos` as fgets would (at most 79 characters with its line
// end); false at the end of the text.
bool read_line(const std::string& text, size_t& pos, std::string& line) {
  if (pos >= text.size()) return false;
  size_t end = pos;
  while (end < text.size() && end - pos < kMaxLine && text[end] != '\n') ++end;
  if (end < text.size() && text[end] == '\n') ++end;
  line = text.substr(pos, end - pos);
  pos = end;
  return true;
}

// A file that cannot be read leaves the help empty.
std::string load_text(const std::string& name) {
  std::string raw;
  if (pc::files::read_file(name, raw) != pc::files::ReadStatus::Ok) raw.clear();
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == 0x1A) break;
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    out += raw[i];
  }
  return out;
}

}  // namespace

void help_load(std::string_view file) {
  HelpState& s = state();
  if (s.loaded && s.file_name == file) return;
  help_hook = &help_display;
  help_key = key::kF1;
  s.sections.clear();
  s.current = 0;
  s.file_name = file;
  s.loaded = true;
  s.text = load_text(s.file_name);
  size_t pos = 0;
  std::string line;
  auto next = [&] {
    if (!read_line(s.text, pos, line)) line = "<end>";
  };
  next();
  while (line.rfind("<", 0) != 0) next();
  while (static_cast<int>(s.sections.size()) < kMaxHelpSections && line.rfind("<end>", 0) != 0) {
    HelpSection sec;
    sec.name = line.substr(1, 8);
    sec.offset = static_cast<long>(pos);
    for (next(); line.rfind("<", 0) != 0; next()) {
      ++sec.lines;
      sec.width = std::max(sec.width, static_cast<int>(line.size()) + 2);
    }
    s.sections.push_back(sec);
  }
  s.current = static_cast<int>(s.sections.size());
}

void help_set_context(std::string_view section, int x, int y) {
  HelpState& s = state();
  s.current = static_cast<int>(s.sections.size());
  for (size_t i = 0; i < s.sections.size(); ++i)
    if (s.sections[i].name.size() == 8 && s.sections[i].name == section.substr(0, 8)) {
      s.current = static_cast<int>(i);
      break;
    }
  s.x = x;
  s.y = y;
}

void help_clear_context() {
  HelpState& s = state();
  s.current = static_cast<int>(s.sections.size());
}

void help_display() {
  HelpState& s = state();
  if (s.sections.empty() || s.current >= static_cast<int>(s.sections.size())) return;
  const HelpSection& sec = s.sections[static_cast<size_t>(s.current)];
  CursorPosition was = park_cursor();
  ScreenWindow* w = window_open(s.x, s.y, sec.lines, sec.width);
  window_set_color(w, kAllRoles, 7, 0, 0);
  window_show(w);
  size_t pos = static_cast<size_t>(sec.offset);
  std::string line;
  for (int i = 0; i < sec.lines - 3 && read_line(s.text, pos, line); ++i) window_puts(w, line);
  window_puts(w, "[ESC] to return");
  while (get_key() != key::kEsc) rtl::TextWindow::bell();
  window_close(w);
  set_cursor_position(was.column, was.row);
}

int help_section_count() { return static_cast<int>(state().sections.size()); }
const HelpSection& help_section(int i) { return state().sections.at(static_cast<size_t>(i)); }
int help_current_section() { return state().current; }

}  // namespace wlib
