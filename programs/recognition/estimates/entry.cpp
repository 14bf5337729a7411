// The feature table, the class grid and the threshold list.
#include "entry.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "common/class_page.h"
#include "estimate.h"
#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/fields.h"
#include "screen-kit/grid.h"
#include "screen-kit/number.h"
#include "screen-kit/screen.h"

namespace estimates {
using namespace pc::literals;

namespace {

// An empty text gives ' ', the mark for a feature without a type. The cast to unsigned char is
// needed because toupper is undefined for negative values, which CP866 letters can have as plain
// char.
char TypeOf(const std::string& text) {
  return text.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

// A rule of the feature table with `joint` where it meets the columns.
std::string Rule(char joint) {
  // The widths 7, 9 and 9 put the joints in columns 8 and 18, under the bars of the caption line
  // and of each feature's row.
  const char h = static_cast<char>(196);
  return std::string(7, h) + joint + std::string(9, h) + joint + std::string(9, h);
}

}  // namespace

// Edits texts of its own and copies them into the task on Esc. It returns only when each feature
// has type D or L and no changed threshold of a D feature is out of range; otherwise the cursor
// goes back to the first such cell.
void FeatureTable(Task& t) {
  const int N = t.N;
  // The copy of `type` only serves to give `threshold` the same N empty cells.
  std::vector<kit::CellText> type(static_cast<std::size_t>(N)), threshold(type);
  for (int i = 0; i < N; ++i) {
    const Feature& f = t.F[static_cast<std::size_t>(i)];
    type[i] = {f.type == ' ' ? std::string() : std::string(1, f.type), false};
    threshold[i] = {kit::CellTextOf(f.threshold), false};
  }
  const std::string bar(1, static_cast<char>(179));
  kit::ClrScr();
  kit::GotoXY(1, 23);
  kit::Write("Типы признаков: D - детерминированный, L - логический             "_cp);
  kit::GotoXY(1, 24);
  kit::Write("Окончание ввода - ESC"_cp);
  kit::GotoXY(1, 1);
  kit::WriteLn("             ПРИЗНАКИ"_cp);
  kit::WriteLn(Rule(static_cast<char>(194)));
  kit::WriteLn(std::string("Обозн. "_cp) + bar + std::string("Тип (D/L)"_cp) + bar + "  " +
               std::string("Порог"_cp) + "  ");
  for (int i = 1; i <= N; ++i) {
    kit::WriteLn(Rule(static_cast<char>(197)));
    kit::WriteLn("  Y" + kit::FormatInt(i, 2) + "  " + bar + "         " + bar);
  }
  for (int i = 1; i <= N; ++i) {
    // Three heading lines and a rule come first, then each feature takes a text line and a rule:
    // feature 1 is on row 5, feature 2 on row 7.
    kit::GotoXY(10, 2 * i + 3);
    kit::Write(type[i - 1].text);
    kit::GotoXY(20, 2 * i + 3);
    kit::Write(TypeOf(type[i - 1].text) == 'L' ? std::string("   ") : threshold[i - 1].text);
  }
  kit::CellEditorOptions type_options;
  type_options.paging = false;
  type_options.cap = 1;
  // Lower case is accepted as typed; TypeOf folds it wherever the type is tested or stored.
  type_options.accept = "DLdl";
  kit::CellEditorOptions threshold_options;
  threshold_options.paging = false;
  int j = 1, k = 1;
  for (;;) {
    kit::GridCursor cursor;
    while (!cursor.escaped) {
      kit::NormaliseWalk(N, 2, j, k);
      // A logical feature has no threshold, so its second column is blanked and skipped for the
      // next feature's type. The step wraps: with N = 3, row 3 leads to row 1.
      if (k == 2 && TypeOf(type[j - 1].text) == 'L') {
        kit::GotoXY(20, 2 * j + 3);
        kit::Write("    ");
        j = j % N + 1;
        k = 1;
      }
      // Brings the threshold back on the screen after a change from L to D; its text was kept
      // while the column was blank.
      if (TypeOf(type[j - 1].text) == 'D') {
        kit::GotoXY(20, 2 * j + 3);
        kit::Write(threshold[j - 1].text);
      }
      cursor.row = j;
      cursor.column = k;
      if (k == 1)
        kit::EditTextAt(10, 2 * j + 3, type[j - 1], cursor, type_options);
      else
        kit::EditTextAt(20, 2 * j + 3, threshold[j - 1], cursor, threshold_options);
      j = cursor.row;
      k = cursor.column;
    }
    int bad = 0, bad_field = 1;
    // Runs from the last feature to the first, so `bad` ends as the lowest-numbered feature with a
    // fault. Faultless features are stored even when another one sends the user back.
    for (int i = N; i >= 1; --i) {
      Feature& f = t.F[static_cast<std::size_t>(i - 1)];
      f.type = TypeOf(type[i - 1].text);
      // Only a changed text is read back: an untouched one keeps its exact value.
      if (threshold[i - 1].dirty) {
        rtl::RealRead r = kit::ReadReal(threshold[i - 1].text);
        if (r.kind == rtl::NumberRead::kOutOfRange && f.type == 'D') {
          bad = i;
          bad_field = 2;
        } else {
          f.threshold = r.value;
        }
      }
      if (f.type != 'D' && f.type != 'L') {
        bad = i;
        bad_field = 1;
      }
    }
    if (bad == 0) return;
    j = bad;
    k = bad_field;
  }
}

namespace {

bool Logical(double v) { return v == 0 || v == 1; }

// The first logical value that is neither 0 nor 1, by class, object, feature.
std::optional<std::array<int, 3>> FirstBadValue(const Task& t) {
  // The result is 1-based in class, object and feature, ready to be used as page, row and column
  // of the grid.
  for (int p = 1; p <= t.K; ++p)
    for (int o = 1; o <= t.c[p - 1]; ++o)
      for (int f = 1; f <= t.N; ++f)
        if (t.feature(f).type == 'L' && !Logical(t.object(p, o)[f - 1])) return {{p, o, f}};
  return std::nullopt;
}

}  // namespace

// Each accepted cell goes straight into the task, so there is nothing to undo on leaving. Esc ends
// the entry only when no logical value other than 0 or 1 is left in any class.
void EstimatesClassGrid(Task& t) {
  int page = 1, row = 1, column = 1;
  for (;;) {
    auto& values = t.X[static_cast<std::size_t>(page - 1)];
    const int rows = t.c[static_cast<std::size_t>(page - 1)];
    kit::CellPage cells(rows, t.N);
    cells.Fill([&](int r, int c) { return values[r - 1][c - 1]; });
    recognition::DrawClassPage(
        page, rows, t.N, [&](int r, int c) { return values[r - 1][c - 1]; },
        "Значения ЛОГИЧЕСКИХ признаков - 0 ИЛИ 1                 "_cp);
    kit::GridCursor cursor;
    cursor.row = row;
    cursor.column = column;
    cursor.page = page;
    while (!cursor.page_left) {
      kit::NormaliseWalk(rows, t.N, cursor.row, cursor.column);
      // Taken before the edit, so restoring it also takes back a page change or Esc made in the
      // refused cell.
      const kit::GridCursor before = cursor;
      const int r = cursor.row, c = cursor.column;
      kit::CellText& cell = cells.at(r, c);
      kit::EditCell(r, c, cell, cursor, kit::ProfileCellOptions());
      double& stored = values[r - 1][c - 1];
      // An untouched cell uses the stored number rather than its text, because the text may be
      // rounded for display. No value means that a changed text could not be read as a number.
      std::optional<double> v = cell.dirty ? kit::ParseReal(cell.text) : stored;
      if (!v || (t.feature(c).type == 'L' && !Logical(*v))) {
        cursor = before;  // the same cell again; its page change or Esc is void
        continue;
      }
      stored = *v;
    }
    // The next page starts at its first cell, unless the search below finds a wrong value and sets
    // the position itself.
    row = column = 1;
    if (cursor.escaped) {
      // The check in the loop sees only the cells that were visited. A value such as 2.5 stored
      // while the feature was of type D would otherwise remain after its type became L.
      auto bad = FirstBadValue(t);
      if (!bad) return;
      kit::ErrorTone();
      page = (*bad)[0];
      row = (*bad)[1];
      column = (*bad)[2];
      continue;
    }
    // Paging wraps both ways: page K + 1 becomes 1 and page 0 becomes K.
    page = cursor.page > t.K ? 1 : cursor.page < 1 ? t.K : cursor.page;
  }
}

bool EnterSetThresholds(Task& t) {
  std::vector<Triple> sets = SupportSets(t.N);
  // The answers go into a copy, so Esc at the first set leaves the task's thresholds as they were.
  // The resize fits an older list to the present number of sets; each entry is then overwritten
  // before the copy is stored.
  std::vector<int> thresholds = t.t;
  thresholds.resize(sets.size());
  kit::ClrScr();
  kit::WriteLn("Вводите пороги сходства для опорных множеств (1 - 3)"_cp);
  // The step is made in the body because Esc moves s backwards. Without any sets the loop is
  // skipped and an empty list is stored.
  for (std::size_t s = 1; s <= sets.size();) {
    const Triple& set = sets[s - 1];
    kit::Write("Множество "_cp);
    kit::Write(std::to_string(s) + " (" + std::to_string(set[0]) + "," + std::to_string(set[1]) +
               "," + std::to_string(set[2]) + "): ");
    bool escaped = false;
    int value = 0;
    kit::ReadIntInRange(1, 3, value, escaped);
    if (!escaped) {
      thresholds[s - 1] = value;
      ++s;
      continue;
    }
    if (s == 1) return false;
    // Back over this set's line to the previous set's, both blanked; at the
    // top of the screen the previous set is asked on the top line.
    int y = kit::WhereY();
    // With the cursor on row 5, the current set is on row 4 and the previous one on row 3; both
    // are blanked and the question returns to row 3. The lower bound of 1 keeps the rows on the
    // screen.
    for (int line : {y - 1, y - 2}) {
      kit::GotoXY(1, std::max(line, 1));
      kit::Write(std::string(29, ' '));
    }
    kit::GotoXY(1, std::max(y - 2, 1));
    --s;
  }
  t.t = thresholds;
  return true;
}

}  // namespace estimates
