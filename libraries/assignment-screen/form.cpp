// Entry fields and the form loop: the per-field editor with its key rules,
// the tidying of a value when its field is left, the date check, and the
// ring of fields with validators and help contexts.
#include <cctype>

#include "entry_field.h"
#include "help.h"
#include "keyboard.h"
#include "screen_window.h"

namespace wlib {

bool insert_mode = false;

namespace {

int places(const EntryField* f) {
  int n = 0;
  for (char c : f->templ) n += c == '_';
  return n;
}

// Template index of input place p.
int place_column(const EntryField* f, int p) {
  // In __.__.__ place 2 is at index 3, because the dot is skipped without using up a place.
  for (size_t i = 0; i < f->templ.size(); ++i)
    if (f->templ[i] == '_' && p-- == 0) return static_cast<int>(i);
  return static_cast<int>(f->templ.size());
}

// Keeps the buffer at exactly one character per place, padding or cutting it; the editing code
// indexes it without further checks.
void fit(EntryField* f) { f->buffer->resize(static_cast<size_t>(places(f)), ' '); }

// In CP866 the lower-case Cyrillic letters lie in two separate blocks with different distances to
// their capitals: A0 becomes 80, but E0 becomes 90.
int upper(int c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xA0 && c <= 0xAF) return c - 0x20;  // а..п
  if (c >= 0xE0 && c <= 0xEF) return c - 0x50;  // р..я
  if (c == 0xF1) return 0xF0;                   // ё
  return c;
}

bool is_end_key(int k) {
  switch (k) {
    case key::kTab:
    case key::kCtrlEnter:
    case key::kEnter:
    case key::kEsc:
    case key::kF2:
    case key::kUp:
    case key::kDown:
      return true;
    default:
      return false;
  }
}

int two_digits(const std::string& b, size_t at) {
  // As atoi reads a pair: leading blanks, then digits.
  int v = 0;
  size_t i = at, end = at + 2;
  while (i < end && b[i] == ' ') ++i;
  while (i < end && std::isdigit(static_cast<unsigned char>(b[i]))) v = v * 10 + (b[i++] - '0');
  return v;
}

// Edits the buffer in place and returns the key that ended the editing, or -1 for an invalid date.
// Esc skips the date check and the tidying but does not undo what was typed.
int edit_field(ScreenWindow* win, EntryField* f) {
  std::string& b = *f->buffer;
  int n = places(f);
  int p = 0;
  int result = 0;
  for (;;) {
    window_gotoxy(win, f->x + place_column(f, p), f->y);
    int k = get_key();
    bool extended = last_key_extended();
    // Extended keys are left out, since their codes overlap the lower-case letters: Alt-X is 173,
    // inside A0 to AF.
    if (f->type == 'A' && !extended) k = upper(k);
    error_window_close();
    if (k == key::kLeft) {
      if (p == 0) {
        result = k;
        break;
      }
      --p;
    } else if (k == key::kBackspace) {
      if (p == 0) continue;
      --p;
      // Erasing and then appending a blank keeps the length: Backspace at place 2 turns 1234 into
      // 134 and a blank.
      b.erase(static_cast<size_t>(p), 1);
      b.push_back(' ');
      field_draw(win, f);
    } else if (k == key::kDel) {
      b.erase(static_cast<size_t>(p), 1);
      b.push_back(' ');
      field_draw(win, f);
    } else if (k == key::kRight) {
      if (++p >= n) {
        result = k;
        break;
      }
    } else if (k == key::kIns) {
      insert_mode = !insert_mode;
      set_cursor_shape(insert_mode ? kCursorInsert : kCursorNormal);
    } else if (k == key::kDot && !extended) {
      // ignored in every field
    } else if (is_end_key(k)) {
      result = k;
      break;
    } else {
      bool printable = !extended && k >= 32;
      bool accepted =
          f->type == 'A' ? printable : !extended && ((k >= '0' && k <= '9') || k == '-');
      if (!accepted) {
        error_window_open("Numbers only");
        continue;
      }
      if (insert_mode) {
        b.insert(static_cast<size_t>(p), 1, ' ');
        b.pop_back();
      }
      b[static_cast<size_t>(p)] = static_cast<char>(k);
      field_draw(win, f);
      if (++p >= n) {
        result = key::kRight;
        break;
      }
    }
  }
  if (f->type == 'D' && result != key::kEsc && !date_valid(b)) {
    error_window_open("Invalid date");
    field_draw(win, f);
    // No branch in form_run matches -1, so the same field is edited again.
    return -1;
  }
  if (result != key::kEsc && f->type != 'A') {
    if (f->type == 'Z' || f->type == 'D')
      zero_fill(b);
    else
      blank_justify(b);
  }
  field_draw(win, f);
  return result;
}

}  // namespace

// Moves trailing blanks to the front as zeros, so 12 followed by two blanks becomes 0012. An
// all-blank value stays blank; without that test it would turn into zeros.
void zero_fill(std::string& b) {
  if (b.find_first_not_of(' ') == std::string::npos) return;
  while (!b.empty() && b.back() == ' ') {
    b.pop_back();
    b.insert(b.begin(), '0');
  }
}

// Blanks out leading zeros, then shifts the digits right: 007 and a blank becomes three blanks and
// 7. A value with nothing but blanks and zeros becomes a single 0 in the last place.
void blank_justify(std::string& b) {
  size_t i = 0;
  while (i < b.size() && (b[i] == ' ' || b[i] == '0')) b[i++] = ' ';
  if (i == b.size()) {
    if (!b.empty()) b.back() = '0';
    return;
  }
  while (b.back() == ' ') {
    b.pop_back();
    b.insert(b.begin(), ' ');
  }
}

bool date_valid(const std::string& b) {
  // A blank date counts as valid, so the field may be left empty.
  if (b.find_first_not_of(' ') == std::string::npos) return true;
  if (b.size() < 6) return false;
  int dd = two_digits(b, 0), mm = two_digits(b, 2), yy = two_digits(b, 4);
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mm < 1 || mm > 12) return false;
  // Only two year digits are known, so each multiple of 4 is a leap year, 00 included: 290224
  // passes and 290223 does not.
  int days = mm == 2 && yy % 4 == 0 ? 29 : kDays[mm - 1];
  return dd >= 1 && dd <= days;
}

// The field keeps the caller's buffer pointer and resizes the string, so the string must outlive
// the field.
EntryField* field_add(ScreenWindow* win, int x, int y, std::string_view templ, std::string* buffer,
                      int type) {
  if (!win) win = window_top();
  if (!win || !buffer) return nullptr;
  auto* f = new EntryField;
  f->templ = templ;
  f->buffer = buffer;
  f->type = type;
  f->x = x;
  f->y = y;
  fit(f);
  f->prev = win->last_field;
  (win->last_field ? win->last_field->next : win->first_field) = f;
  win->last_field = f;
  return f;
}

void form_free_fields(ScreenWindow* win) {
  if (!win) win = window_top();
  if (!win) return;
  for (EntryField* f = win->first_field; f;) {
    EntryField* next = f->next;
    delete f;
    f = next;
  }
  win->first_field = win->last_field = nullptr;
}

void field_set_help(EntryField* field, std::string_view section, int x, int y) {
  if (!field) return;
  field->has_help = true;
  field->help_section = section;
  field->help_x = x;
  field->help_y = y;
}

void field_draw(ScreenWindow* win, EntryField* f) {
  // The caller may have changed the buffer since the last drawing, and the loop below needs one
  // character for each place.
  fit(f);
  window_gotoxy(win, f->x, f->y);
  size_t k = 0;
  for (char c : f->templ)
    window_putc(win, static_cast<unsigned char>(c == '_' ? (*f->buffer)[k++] : c));
}

void form_blank_fields(ScreenWindow* win) {
  if (!win) win = window_top();
  if (!win) return;
  for (EntryField* f = win->first_field; f; f = f->next) {
    f->buffer->assign(static_cast<size_t>(places(f)), ' ');
    field_draw(win, f);
  }
}

int form_run(ScreenWindow* win) {
  if (!win) win = window_top();
  if (!win || !win->first_field) return key::kEsc;
  int saved_help_key = help_key;
  for (EntryField* f = win->first_field; f; f = f->next) field_draw(win, f);
  EntryField* cur = win->first_field;
  int result = 0;
  for (;;) {
    if (cur->has_help)
      help_set_context(cur->help_section, cur->help_x, cur->help_y);
    else
      help_clear_context();
    help_key = cur->help_fn ? 0 : saved_help_key;
    window_gotoxy(win, cur->x, cur->y);
    if (cur->protect) {
      result = key::kRight;
    } else {
      // field_draw takes no colour, so the active field is shown by swapping the window's text
      // colour; both ways out of the editing put base_color back.
      win->color[kText] = win->color[kHighlight];
      field_draw(win, cur);
      result = edit_field(win, cur);
      // The validator sees the tidied value, and a nonzero answer keeps the cursor in this field
      // whatever key was pressed. Esc bypasses it, so a form can be left with a rejected value.
      if (result != key::kEsc && result != -1 && cur->validate &&
          cur->validate(*cur->buffer) != 0) {
        win->color[kText] = win->base_color;
        field_draw(win, cur);
        continue;
      }
    }
    win->color[kText] = win->base_color;
    field_draw(win, cur);
    if (result == key::kTab || result == key::kEnter || result == key::kRight ||
        result == key::kDown) {
      cur = cur->next ? cur->next : win->first_field;
    } else if (result == key::kUp || result == key::kLeft) {
      cur = cur->prev ? cur->prev : win->last_field;
    } else if (result == key::kCtrlEnter || result == key::kEsc || result == key::kF2) {
      break;
    }
  }
  // Fields with a help_fn set help_key to 0, so the caller's value is restored.
  help_key = saved_help_key;
  return result;
}

}  // namespace wlib
