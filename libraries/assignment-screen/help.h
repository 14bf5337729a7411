// Context help from a sectioned text file: the index of its sections, the
// current context, and the help window the help key opens.
#pragma once

#include <string>
#include <string_view>

namespace wlib {

struct HelpSection {
  std::string name;  // the 8 characters after "<"
  int lines = 3;     // 3 + text lines: the help window's height
  int width = 18;    // max(18, longest text line with its line end + 2)
  long offset = 0;   // file position of the first text line
};

inline constexpr int kMaxHelpSections = 25;

// Indexes the file (current directory) and installs the help key and hook;
// nothing when that file is already loaded. A missing file leaves the help
// empty, the key still taken.
void help_load(std::string_view file);
// The section named so (over 8 characters) becomes current, none when not
// found; x and y place the help window.
void help_set_context(std::string_view section, int x, int y);
void help_clear_context();
// Shows the current section (the hook of the help key).
void help_display();

int help_section_count();
const HelpSection& help_section(int i);
int help_current_section();  // help_section_count() when none

}  // namespace wlib
