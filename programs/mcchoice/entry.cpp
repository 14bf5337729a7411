// EnterCounts, EditCriteriaTable with EditTextField, and EditEstimates.
#include "entry.h"

#include <string>

#include "label_grid.h"
#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/grid.h"
#include "screen-kit/number.h"
#include "screen-kit/screen.h"

namespace mcchoice {
using namespace pc::literals;

namespace {

constexpr int kCountColumn = 43;

// The criteria table's fields: column and longest text of name, unit, direction.
constexpr int kFieldColumn[4] = {0, 10, 25, 38};
// Index 0 is a filler, so fields are numbered 1..3; three characters are just enough for MIN or
// MAX.
constexpr std::size_t kFieldMax[4] = {0, 12, 8, 3};

// The characters the criteria table's texts take.
const std::string& TextChars() {
  // Built once, on the first call. In CP866 the range 128..239 holds the Cyrillic letters and also
  // the frame characters between them.
  static const std::string chars = [] {
    std::string s = " ,-./";
    for (int c = 0; c < 256; ++c)
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
          (c >= 128 && c <= 239))
        s += static_cast<char>(c);
    return s;
  }();
  return chars;
}

void CountHint(int field) {
  ShowHint(
      1, 23,
      field == 1 ? "Количество критериев - от 2 до 7"_cp : "Количество альтернатив - от 2 до 8"_cp);
}

// The blanks after the text wipe what a longer one left on screen: 1 after a deletion, 2 to show
// an empty field as a bar.
void DrawCount(int field, const std::string& text, int pad) {
  kit::GotoXY(kCountColumn, 4 + field);
  kit::Write(text + std::string(static_cast<std::size_t>(pad), ' '));
}

// Expects digits only, which the key loop of EnterCounts ensures. Empty text gives 0 and so fails
// the lower limit of 2 there.
int CountValue(const std::string& text) {
  int v = 0;
  for (char c : text) v = v * 10 + (c - '0');
  return text.empty() ? 0 : v;
}

// One text of the criteria table; moves (j, k) as its keys say. Returns 1 on
// Esc, 2 on F10, 0 when the cursor moved to another field.
int EditTextField(int j, int k, std::string& text, int& row, int& field) {
  kit::CellText cell{text, false};
  kit::GridCursor cursor;
  cursor.row = j;
  cursor.column = k;
  kit::CellEditorOptions options;
  options.paging = false;
  options.f10 = true;
  options.cap = kFieldMax[k];
  options.accept = TextChars();
  // Each criterion takes a rule and a text line below the four heading lines, so criterion 1 is
  // edited on row 5 and criterion 2 on row 7.
  kit::EditTextAt(kFieldColumn[k], 2 * j + 3, cell, cursor, options);
  // Stored before the way of leaving is looked at, so Esc and F10 keep what was typed as well.
  text = cell.text;
  if (cursor.aborted) return 2;
  if (cursor.escaped) return 1;
  // These may lie outside the table, for example one past the last criterion; the caller brings
  // them back in.
  row = cursor.row;
  field = cursor.column;
  return 0;
}

}  // namespace

std::string UpperLatin(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Works on text copies of the counts and writes nCrit and nAlt only when both are in range, which
// is also the only way out of the loop.
void EnterCounts(int& nCrit, int& nAlt) {
  kit::SetColors(15, 0);
  kit::ClrScr();
  kit::GotoXY(5, 5);
  kit::Write("Количество критериев:  "_cp);
  kit::GotoXY(5, 6);
  kit::Write("Количество альтернатив:  "_cp);
  ShowHint(1, 24, "Окончание ввода - ESC"_cp);
  // A count of 0 means not entered yet and shows as an empty field. Index 0 is unused, to match
  // field numbers 1 and 2.
  std::string text[3] = {"", nCrit ? std::to_string(nCrit) : "", nAlt ? std::to_string(nAlt) : ""};
  kit::SetColors(0, 15);
  for (int f = 1; f <= 2; ++f) DrawCount(f, text[f], text[f].empty() ? 2 : 0);
  int field = 1;
  std::size_t pos = 1;
  CountHint(field);
  // pos counts from 1 and may stand one past the last character, where the next digit is appended.
  auto place = [&] { kit::GotoXY(kCountColumn + static_cast<int>(pos) - 1, 4 + field); };
  auto go = [&](int f) {
    field = f;
    pos = 1;
    CountHint(field);
  };
  for (;;) {
    place();
    pc::Key key = kit::ReadKey();
    std::string& s = text[field];
    // A digit overwrites the one at the cursor or is appended at the end, and nothing is taken
    // past the second position. 0 is not accepted, which excludes no valid count, as both limits
    // are below 10.
    if (key.ch >= '1' && key.ch <= '9') {
      if (pos > 2) continue;
      if (pos <= s.size())
        s[pos - 1] = static_cast<char>(key.ch);
      else
        s += static_cast<char>(key.ch);
      ++pos;
      DrawCount(field, s, 0);
    } else if (key.ch == 8) {
      if (pos > 1) {
        // Removes the character left of the cursor: with "12" and pos 3 that is index 1. The one
        // blank of padding clears the freed cell.
        s.erase(pos - 2, 1);
        --pos;
        DrawCount(field, s, 1);
      }
    } else if (key.ch == 13) {
      go(field == 1 ? 2 : 1);
    } else if (key.ch == 27) {
      int c = CountValue(text[1]), a = CountValue(text[2]);
      // A wrong count does not end the entry: the cursor goes to the first field out of range,
      // with its text kept.
      if (c < 2 || c > kMaxCrit) {
        go(1);
      } else if (a < 2 || a > kMaxAlt) {
        go(2);
      } else {
        nCrit = c;
        nAlt = a;
        kit::SetColors(15, 0);
        return;
      }
    } else if (kit::IsExtended(key)) {
      switch (key.scan) {
        case pc::scan::kDel:
          if (pos <= s.size()) {
            s.erase(pos - 1, 1);
            DrawCount(field, s, 1);
          }
          break;
        case pc::scan::kLeft:
          if (pos > 1) --pos;
          break;
        case pc::scan::kRight:
          if (pos <= s.size()) ++pos;
          break;
        case pc::scan::kDown:
          go(field == 1 ? 2 : 1);
          break;
        case pc::scan::kUp:
          go(1);
          break;
        default:
          break;
      }
    }
  }
}

bool EditCriteriaTable(int nCrit, CriterionText* texts) {
  kit::ClrScr();
  kit::GotoXY(1, 24);
  kit::Write("Окончание ввода - ESC "_cp);
  kit::GotoXY(1, 1);
  kit::WriteLn("             ЧАСТНЫЕ   КРИТЕРИИ"_cp);
  kit::WriteLn("───────┬──────────────┬──────────┬────────────"_cp);
  kit::WriteLn("Обозн. │   Название   │ Ед.измер.│ Min / max  "_cp);
  for (int i = 1; i <= nCrit; ++i) {
    kit::WriteLn("───────┼──────────────┼──────────┼────────────"_cp);
    kit::WriteLn("  K" + kit::FormatInt(i, 2) + std::string("  │              │          │"_cp));
  }
  // Returns a reference, so the editor changes the caller's texts directly and there is nothing to
  // copy back at the end.
  auto field_text = [&](int j, int k) -> std::string& {
    CriterionText& t = texts[j - 1];
    return k == 1 ? t.name : k == 2 ? t.unit : t.direction;
  };
  for (int i = 1; i <= nCrit; ++i)
    for (int k = 1; k <= 3; ++k) {
      kit::GotoXY(kFieldColumn[k], 2 * i + 3);
      kit::Write(field_text(i, k));
    }
  int j = 1, k = 1;
  for (;;) {
    // Brings the cursor back after a move off the table. With 3 criteria, (4, 1) becomes (1, 2),
    // the top of the next field, while (3, 4) first becomes (4, 1) and then (1, 1). The last test
    // must follow the two steps, since the second can push j past the end.
    if (j > nCrit) {
      j = 1;
      ++k;
    }
    if (k > 3) {
      k = 1;
      ++j;
    }
    if (j > nCrit || k > 3) j = k = 1;
    if (j < 1) j = 1;
    if (k < 1) k = 1;
    int end = EditTextField(j, k, field_text(j, k), j, k);
    // F10 leaves without checking the directions, so they may be neither MIN nor MAX; the caller
    // must not treat the table as complete.
    if (end == 2) return true;
    if (end == 0) continue;
    int bad = 0;
    // On Esc every direction is upper-cased and redrawn, so "min" is accepted as MIN. The loop
    // runs on after a wrong one, but bad keeps the first.
    for (int i = 1; i <= nCrit; ++i) {
      std::string& dir = texts[i - 1].direction;
      dir = UpperLatin(dir);
      kit::GotoXY(kFieldColumn[3], 2 * i + 3);
      kit::Write(dir);
      if (!bad && dir != "MIN" && dir != "MAX") bad = i;
    }
    if (!bad) return false;
    kit::ClickTone();
    // Editing resumes on the direction of the first wrong criterion.
    j = bad;
    k = 3;
  }
}

bool EditEstimates(Task& t) {
  kit::CellPage page(kMaxCrit, kMaxAlt);
  // The page is a working copy of the whole matrix, so leaving with F10 needs no undoing.
  page.Fill([&](int r, int c) { return t.TaskMatrix[r - 1][c - 1]; });
  DrawLabelGrid(t.nCrit, t.nAlt, "ВВОД ВЕКТОРНЫХ ОЦЕНОК"_cp, "АЛЬТЕРНАТИВЫ"_cp, "КРИТЕРИИ"_cp,
                Names("A", t.nAlt), Names("К"_cp, t.nCrit));
  kit::GotoXY(1, 24);
  kit::Write("Окончание ввода - ESC"_cp);
  for (int i = 1; i <= t.nCrit; ++i)
    for (int j = 1; j <= t.nAlt; ++j) ShowValue(t.x(i, j), i, j);
  kit::GridCursor cursor;
  kit::CellEditorOptions options;
  options.paging = false;
  options.f10 = true;
  page.Walk(cursor, options, t.nCrit, t.nAlt);
  if (cursor.aborted) return true;
  // Only edited cells are converted back, so an untouched estimate keeps its stored value instead
  // of one read from text.
  for (int i = 1; i <= t.nCrit; ++i)
    for (int j = 1; j <= t.nAlt; ++j)
      if (page.at(i, j).dirty) t.TaskMatrix[i - 1][j - 1] = kit::TextToReal(page.at(i, j).text);
  return false;
}

}  // namespace mcchoice
