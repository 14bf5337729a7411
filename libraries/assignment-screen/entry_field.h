// Forms: an ordered list of templated entry fields on a window, walked in a
// ring by form_run until Esc, F2 or Ctrl-Enter.
#pragma once

#include <string>
#include <string_view>

namespace wlib {

struct ScreenWindow;

using FieldValidator = int (*)(const std::string& buffer);  // 0 accepts

struct EntryField {
  std::string templ;  // "_" is an input place; other characters show as they are
  int protect = 0;
  std::string* buffer = nullptr;  // one character per input place (the caller owns it)
  int type = 'A';  // 'A' any, 'Z' zero-filled number, 'D' date ddmmyy, other blank-justified number
  int y = 0, x = 0;  // inside position of the template's first character
  void (*help_fn)() = nullptr;
  bool has_help = false;
  std::string help_section;  // 8 characters
  int help_x = 0, help_y = 0;
  FieldValidator validate = nullptr;
  EntryField* next = nullptr;
  EntryField* prev = nullptr;
};

// Overwrite (false, the initial mode) or insert; shared by all fields.
extern bool insert_mode;

EntryField* field_add(ScreenWindow* win, int x, int y, std::string_view templ, std::string* buffer,
                      int type);
void form_free_fields(ScreenWindow* win);
void field_set_help(EntryField* field, std::string_view section, int x, int y);
void form_blank_fields(ScreenWindow* win);
void field_draw(ScreenWindow* win, EntryField* field);
// Returns 27 (Esc), 188 (F2) or 10 (Ctrl-Enter).
int form_run(ScreenWindow* win);

// The tidying done when a field is left (exposed for tests): zero fill for
// 'Z' and 'D', blank justification for the numeric types.
void zero_fill(std::string& buffer);
void blank_justify(std::string& buffer);
bool date_valid(const std::string& buffer);

}  // namespace wlib
