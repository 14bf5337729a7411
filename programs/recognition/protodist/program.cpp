// protodist's flow: counts, training grid, prototypes and their distances.
#include "program.h"

#include <string>

#include "distance.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "screen-kit/console.h"
#include "screen-kit/fields.h"
#include "screen-kit/grid.h"
#include "screen-kit/number.h"
#include "screen-kit/profile.h"

namespace protodist {
using namespace pc::literals;

namespace {

// An extended key code, so it is tested through kit::IsExtended and not against k.ch.
constexpr uint8_t kAltQ = 16;

// Rows of X are objects and columns are features, both 0-based; only the first n rows and N
// columns are in use. The prototype p uses the same feature order, as Distance pairs them by
// index.
struct Task {
  int n = 0;  // objects
  int N = 0;  // features
  double X[kMaxObjects][kMaxFeatures] = {};
  double p[kMaxFeatures] = {};
};

// The counts; Esc at the object count ends the program, at the feature count
// starts again.
void ReadCounts(Task& t) {
  for (;;) {
    // Each pass starts from an empty task, so Esc at the feature count also discards the object
    // count just typed.
    t = Task{};
    kit::ClrScr();
    kit::Write("Введите количество объектов (2 -"_cp);
    kit::Write(kit::FormatInt(kMaxObjects, 0));
    kit::Write("): ");
    bool escaped = false;
    kit::ReadIntInRange(2, kMaxObjects, t.n, escaped);
    if (escaped) pc::exit_program(0);
    kit::Write("Введите количество признаков (2 -"_cp);
    kit::Write(kit::FormatInt(kMaxFeatures, 0));
    kit::Write("): ");
    kit::ReadIntInRange(2, kMaxFeatures, t.N, escaped);
    if (!escaped) return;
  }
}

// Edits a copy: the page is filled from t.X, Walk changes the page, and t.X is written only after
// Walk returns. The grid counts cells from 1, hence the - 1 in every access to X.
void ProtoGrid(Task& t) {
  kit::CellPage page(t.n, t.N);
  page.Fill([&](int r, int c) { return t.X[r - 1][c - 1]; });
  kit::DrawGrid(t.n, t.N, "ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ ОБУЧАЮЩЕГО МНОЖЕСТВА"_cp,
                "ПРИЗНАКИ"_cp, "ОБЪЕКТЫ"_cp);
  kit::GotoXY(1, 24);
  kit::Write("Окончание ввода - ESC, выход - Alt-Q"_cp);
  // Shows the values kept from an earlier visit when the user comes back to correct the data. Zero
  // cells are left as DrawGrid drew them.
  for (int r = 1; r <= t.n; ++r)
    for (int c = 1; c <= t.N; ++c)
      if (t.X[r - 1][c - 1] != 0) kit::ShowCell(t.X[r - 1][c - 1], r, c);
  kit::GridCursor cursor;
  page.Walk(cursor, kit::ProfileCellOptions());
  page.StoreChanged([&](int r, int c, double v) { t.X[r - 1][c - 1] = v; });
}

// False when Esc on the first feature asks for the grid again.
bool ReadPrototype(Task& t) {
  // Every prototype starts from zeros, so nothing carries over from the one before.
  for (double& v : t.p) v = 0;
  // Writing the footer moves the cursor, so the position of the first prompt is saved and restored
  // around it.
  int x = kit::WhereX(), y = kit::WhereY();
  kit::GotoXY(1, 24);
  kit::Write("Возврат - ESC, выход - Alt-Q"_cp);
  kit::GotoXY(x, y);
  // The index advances only after an accepted value, because Esc has to be able to step back to
  // the feature before.
  for (int i = 1; i <= t.N;) {
    kit::Write("Признак "_cp);
    kit::Write(kit::FormatInt(i, 1));
    kit::Write(": ");
    bool escaped = false;
    kit::ReadRealField(t.p[i - 1], escaped, {true, true});
    if (!escaped) {
      ++i;
      continue;
    }
    if (i == 1) return false;
    // The field leaves the cursor on the row below its prompt. The first move returns to the row
    // of feature i, which is blanked, and the second goes to the row of feature i - 1, where the
    // next pass writes the prompt again.
    kit::GotoXY(1, kit::WhereY() - 1);
    kit::Write(std::string(33, ' '));
    kit::GotoXY(1, kit::WhereY() - 1);
    --i;
  }
  return true;
}

void ShowDistances(const Task& t) {
  kit::ClrScr();
  kit::WriteLn();
  kit::WriteLn();
  kit::WriteLn(" Объект   Расстояние"_cp);
  for (int i = 1; i <= t.n; ++i) {
    kit::Write("   " + kit::FormatInt(i, 1) + "        ");
    // One decimal in a width of four: prototype (0, 0) and object (3, 4) give " 5.0".
    kit::WriteLn(kit::FormatFixed(Distance(t.p, t.X[i - 1], t.N), 4, 1));
  }
}

}  // namespace

// The outer loop edits the training grid and the inner one takes prototypes against it. The counts
// are asked once, and t outlives both loops, so a return to the grid finds the values already
// entered. Esc on the first feature or after the distances leads back to the grid, Alt-Q after the
// distances ends with 0, and any other key there asks for a new prototype.
int Run() {
  kit::Start(kit::profiles::protodist());
  Task t;
  ReadCounts(t);
  for (;;) {
    ProtoGrid(t);
    for (;;) {
      kit::ClrScr();
      kit::Write("Вводите значения признаков для прототипа "_cp);
      kit::WriteLn();
      kit::WriteLn();
      if (!ReadPrototype(t)) break;
      ShowDistances(t);
      kit::GotoXY(1, 24);
      kit::Write("Alt-Q - выход, ESC - корр. данных, др.клавиша - новый прототип "_cp);
      pc::Key k = kit::ReadKey();
      if (kit::IsExtended(k, kAltQ)) return 0;
      if (k.ch == 27) break;
    }
  }
}

}  // namespace protodist
