// Data-entry screens: the cursor of each table moves by the way its editor
// was left (`per`, `f`).
#include "entry_screens.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "console.h"
#include "editors.h"
#include "messages.h"
#include "pages.h"
#include "pc/cp866.h"

namespace altvyb {

using namespace pc::literals;

namespace {

// The count box: the digit typed (1..max) is the choice, Enter takes it;
// -1 for Esc.
int choose_count(int x, std::string_view top, std::string_view middle, std::string_view bottom,
                 int count_x, int current, int max) {
  put_text(x, 10, 0x70, top);
  put_text(x, 11, 0x70, middle);
  put_text(x, 12, 0x70, bottom);
  int choice = current;
  put_text(count_x, 11, 0x2F, std::string(1, static_cast<char>('0' + choice)));
  cursor_to(count_x, 11);
  for (;;) {
    uint16_t code = read_code();
    int d = digit_of(code);
    if (d >= 1 && d <= max) {
      choice = d;
      put_text(count_x, 11, 0x2F, std::string(1, static_cast<char>('0' + choice)));
    } else if (code == key::kEnter) {
      return choice;
    } else if (code == key::kEsc) {
      return -1;
    }
  }
}

void clear_screen(uint8_t attr) {
  con().textattr(attr);
  con().clrscr();
}

void draw_probabilities(const VRK& m) {
  put_text(15, 15, 0x70, "╒══════Вероятности════════════╕"_cp);
  // The box grows with the count, its bottom edge following the last line. InputVariantUsloviy
  // places its editor by the same 16 + r.
  for (int r = 0; r < m.nUsl; ++r)
    put_text(15, 16 + r, 0x70,
             fmt(std::string{"│Вариант условия  N %d  : %4.2f │"_cp}.c_str(), r + 1,
                 unsigned_zero(m.Pusl[r])));
  put_text(15, 16 + m.nUsl, 0x70, "╘═════════════════════════════╛"_cp);
}

// Stores an edited text into its slot, the rest of the slot cleared.
void store(char* slot, int size, const char* text) {
  std::memset(slot, 0, size);
  // At most size - 1 bytes are copied, so the cleared last byte remains as the terminator.
  std::memcpy(slot, text, std::min(std::strlen(text), static_cast<size_t>(size - 1)));
}

// Up and Down left the editor: row i of k moves up or down, wrapping.
bool moved_row(int& i, int k) {
  // Adding k before the remainder keeps it non-negative: with k = 4, row 0 goes up to row 3.
  if (per == way::kUp)
    i = (i + k - 1) % k;
  else if (per == way::kDown)
    i = (i + 1) % k;
  else
    return false;
  return true;
}

// Names and units; false when left with Esc.
bool edit_names(VRK& m) {
  clear_screen(15);
  ShowNaimKrit(m, 0x70);
  help(helps::names());
  const int k = m.nKrit;
  int i = 0, field = 0;
  for (;;) {
    char buf[26] = {};
    char* slot = field == 0 ? m.NaimKrit[i] : m.EdIzm[i];
    std::strncpy(buf, slot, field == 0 ? kNameWidth : kUnitWidth);
    if (input_s(buf, field == 0 ? kNameWidth : kUnitWidth, field == 0 ? 7 : 33, 2 * i + 5, true) <
        0)
      return false;
    if (field == 0)
      store(m.NaimKrit[i], kNameSlot, buf);
    else
      store(m.EdIzm[i], kUnitSlot, buf);
    // Tested after the store, so F2 keeps the field it was pressed in.
    if (f) return true;
    if (moved_row(i, k)) continue;
    switch (per) {
      case way::kEnter:
        // Enter goes from a name to its unit, then to the name in the next row; the last unit
        // leads back to row 0.
        if (field == 1) i = (i + 1) % k;
        field ^= 1;
        break;
      case way::kLeft:
      case way::kTab:
        field ^= 1;
        break;
    }
  }
}

// The min/max field: the keypad plus switches it.
void edit_direction(float& direction, int x, int y, bool& left_screen) {
  per = way::kEnter;
  f = 0;
  for (;;) {
    put_text(x, y, 0x2F, direction != 0 ? "min" : "max");
    cursor_to(x, y);
    uint16_t code = read_code();
    if (code == key::kKeypadPlus) {
      direction = direction != 0 ? 0 : 1;
      continue;
    }
    if (code == key::kEnter) break;
    if (code == key::kF2) {
      f = 1;
      break;
    }
    if (code == key::kLeft)
      per = way::kLeft;
    else if (code == key::kRight)
      per = way::kTab;
    else if (code == key::kUp)
      per = way::kUp;
    else if (code == key::kDown)
      per = way::kDown;
    else if (code == key::kEsc) {
      // A confirmed Esc is reported through left_screen, since per and f have no value for it; a
      // declined one stays in the field.
      if (save()) {
        left_screen = true;
        return;
      }
      continue;
    } else {
      continue;
    }
    break;
  }
  put_text(x, y, 0x70, direction != 0 ? "min" : "max");
}

// Directions, worst and best values; false when left with Esc.
bool edit_constraints(VRK& m) {
  clear_screen(15);
  ShowKritOcenok(m, 0x70);
  help(helps::constraints());
  const int k = m.nKrit;
  int i = 0, field = 0;
  for (;;) {
    const int y = 2 * i + 6;
    if (field == 0) {
      bool left = false;
      edit_direction(m.KritOgr[i][0], 10, y, left);
      if (left) return false;
    } else {
      float v = input2_2(m.KritOgr[i][field], field == 1 ? 21 : 30, y);
      // -1 can only mean Esc here, because the editor turns values below 0.01 into 0.
      if (v == -1.0f) return false;
      m.KritOgr[i][field] = v;
    }
    if (f) {
      // F2 ends the screen only when no row contradicts its direction; otherwise editing resumes
      // at the first such row, in its direction field.
      int bad = BadConstraint(m);
      if (bad < 0) return true;
      message(10, 10, "Некоректны значения"_cp);
      i = bad;
      field = 0;
      continue;
    }
    if (moved_row(i, k)) continue;
    // Right in the direction acts like Enter.
    const bool next = per == way::kEnter || (field == 0 && per == way::kTab);
    if (next) {
      // Enter in the last column goes on to the next row: with k = 3, row 2 field 2 leads to row 0
      // field 0.
      if (field == 2) i = (i + 1) % k;
      field = (field + 1) % 3;
    } else if (per == way::kLeft) {
      field = field == 0 ? 2 : field - 1;
    }
  }
}

// Preferences above the diagonal, each with its mirror; false when left with Esc.
bool edit_preferences(VRK& m) {
  clear_screen(0);
  ShowBinPred(m, 0x70, 1);
  help(helps::preferences());
  const int k = m.nKrit;
  // The first cell above the diagonal. It exists only for k >= 2, which InputKriteriev ensures by
  // skipping this screen for a single criterion.
  int i = 0, j = 1;
  for (;;) {
    // input1 works out the mirrored cell from this position, so the two layouts must agree: i = 0,
    // j = 1 is (16, 5), and its mirror comes out as (9, 7).
    float v = input1(m.BinPred[i][j], 7 * j + 9, 2 * i + 5);
    if (v == -1.0f) return false;
    m.BinPred[i][j] = v;
    m.BinPred[j][i] = 1 - v;
    put_text(7 * j + 9, 2 * i + 5, 0x70, fmt("%4.2f", unsigned_zero(v)));
    put_text(7 * i + 9, 2 * j + 5, 0x70, fmt("%4.2f", unsigned_zero(1 - v)));
    if (f) {
      ShowBinPred(m, 0x70, 2);
      help(helps::any_key());
      con().keys().read_key();
      return true;
    }
    // Within the cells above the diagonal: by rows, and up or down a column.
    switch (per) {
      case way::kEnter:
        // Past the end of a row the next one starts right of the diagonal. Row k - 1 has no such
        // cell: with k = 4, (0, 3) leads to (1, 2), and (2, 3) back to (0, 1).
        if (++j == k) {
          ++i;
          if (i == k - 1) i = 0;
          j = i + 1;
        }
        break;
      case way::kLeft:
        j = j == i + 1 ? k - 1 : j - 1;
        break;
      case way::kUp:
        // Column j has rows 0 to j - 1 above the diagonal, and Up and Down wrap within them.
        i = i == 0 ? j - 1 : i - 1;
        break;
      case way::kDown:
        i = i == j - 1 ? 0 : i + 1;
        break;
    }
  }
}

}  // namespace

bool ProbabilitiesGood(const VRK& m) {
  float s = 0;
  for (float p : m.Pusl) s += p;
  return s > 0.99f && s < 1.01f;
}

int BadConstraint(const VRK& m) {
  for (int i = 0; i < m.nKrit; ++i) {
    const float worst = m.KritOgr[i][1], best = m.KritOgr[i][2];
    // When minimising, the worst value may not be below the best: worst 5 with best 10 is bad.
    // When maximising it is the reverse, and equal values pass either way.
    if (m.KritOgr[i][0] != 0 ? worst < best : worst > best) return i;
  }
  return -1;
}

void InputVariantUsloviy(VRK& m) {
  m.flRasch = 0;
  help(helps::count_usl());
  int n = choose_count(10, "╒══════════════════════════╕"_cp, "│  Количество условий?     │"_cp,
                       "╘══════════════════════════╛"_cp, 34, m.nUsl, kMaxUsl);
  if (n < 0) return;
  m.nUsl = static_cast<uint8_t>(n);
  for (int u = n; u < kMaxUsl; ++u) m.Pusl[u] = 0;
  draw_probabilities(m);
  help(helps::probabilities());
  int r = 0;
  for (;;) {
    float v = input1_2(m.Pusl[r], 40, 16 + r);
    if (v == -1.0f) return;
    m.Pusl[r] = v;
    if (f) {
      if (ProbabilitiesGood(m)) {
        m.flUsl = 1;
        return;
      }
      message(10, 21, "Сумма вероятностей должна быть равна 1"_cp);
      draw_probabilities(m);
      r = 0;
      continue;
    }
    // Up stops at the first row; every other way out goes down and wraps to the top.
    if (per == way::kUp)
      r = r > 0 ? r - 1 : 0;
    else
      r = (r + 1) % m.nUsl;
  }
}

void InputKriteriev(VRK& m) {
  m.flRasch = 0;
  help(helps::count_krit());
  int k = choose_count(10, "╒════════════════════════════╕"_cp, "│  Количество критериев?     │"_cp,
                       "╘════════════════════════════╛"_cp, 36, m.nKrit, kMaxKrit);
  if (k < 0) return;
  m.nKrit = static_cast<uint8_t>(k);
  // Each screen opens only after the one before it ended with F2, and an Esc returns without
  // setting flKrit.
  if (!edit_names(m) || !edit_constraints(m)) return;
  if (m.nKrit != 1) {
    if (!edit_preferences(m)) return;
  } else {
    m.Wkrit[0] = 1;  // a single criterion carries the whole weight
  }
  m.flKrit = 1;
}

void InputStructur(VRK& m) {
  // The estimate tables are sized by the criteria and the conditions, so both must have been
  // entered first.
  if (!m.flKrit) {
    message(10, 10, "Неизвестны количество критериев"_cp);
    return;
  }
  if (!m.flUsl) {
    message(10, 10, "Неизвестно количество вариантов условий"_cp);
    return;
  }
  m.flRasch = 0;
  help(helps::count_alter());
  int n = choose_count(6, "╒═══════════════════════════════════════╕"_cp,
                       "│  Количество конкур. альтернатив ?     │"_cp,
                       "╘═══════════════════════════════════════╛"_cp, 43, m.nAlter, kMaxAlter);
  if (n < 0) return;
  m.nAlter = static_cast<uint8_t>(n);
  const int k = m.nKrit;
  for (int u = 0; u < m.nUsl; ++u) {
    clear_screen(0);
    ShowVecO(m, 0x70, u + 1, 1);
    help(helps::estimates());
    int i = 0, a = 0;
    for (;;) {
      float v = input2_2(m.VecO[u][i][a], 7 * a + 9, 2 * i + 5);
      if (v == -1.0f) return;
      m.VecO[u][i][a] = v;
      // F2 leaves only this table; the outer loop then opens the one for the next condition.
      if (f) break;
      if (moved_row(i, k)) continue;
      if (per == way::kEnter) {
        if (++a == n) {
          a = 0;
          i = (i + 1) % k;
        }
      } else if (per == way::kLeft) {
        a = a == 0 ? n - 1 : a - 1;
      }
    }
  }
  // Reached only after F2 in the table of the last condition.
  m.flStr = 1;
}

}  // namespace altvyb
