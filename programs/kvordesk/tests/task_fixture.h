// Tasks for the tests, written into the records as the dialogs would leave
// them (UTF-8 here, code page 866 in the records).
#pragma once

#include <string>
#include <vector>

#include "pc/cp866.h"
#include "task_records.h"
#include "task_text.h"

namespace kvordesk::test {

struct TaskText {
  std::string usl, krit, alt;
  uint16_t ocen = 0;
  std::vector<std::string> quanta;
  std::vector<uint16_t> napr;
  std::vector<std::string> prefs;                // upper triangle, row by row
  std::vector<std::string> probs;                // one per condition
  std::vector<std::vector<std::string>> values;  // [cond][crit * m + alt]
};

// The worked task: three conditions, criteria and alternatives, on which the
// four methods choose differently.
inline TaskText taskB() {
  TaskText t{"3", "3", "3", 0, {"2", "1", "4"}, {1, 0, 1}, {"1", "0.5", "0"}, {"0.5", "0.3", "0.2"},
             {}};
  t.values = {{"9", "3", "2", "6", "3", "9", "3", "2", "1"},
              {"2", "7", "8", "1", "9", "8", "1", "6", "5"},
              {"2", "1", "9", "7", "4", "2", "3", "7", "9"}};
  return t;
}

// A complete task of the given size, every number "1" except the values,
// which differ between the alternatives.
inline TaskText completeTask(int u, int n, int m) {
  TaskText t{std::to_string(u), std::to_string(n), std::to_string(m), 0, {}, {}, {}, {}, {}};
  for (int i = 0; i < n; ++i) {
    t.quanta.push_back("1");
    t.napr.push_back(1);
  }
  for (int i = 0; i < n * (n - 1) / 2; ++i) t.prefs.push_back("1");
  for (int c = 0; c < u; ++c) {
    t.probs.push_back(c == 0 ? "1" : "0");
    std::vector<std::string> v;
    for (int k = 0; k < n * m; ++k) v.push_back(std::to_string(k % m + 1));
    t.values.push_back(v);
  }
  return t;
}

// Clears everything (unless `over`) and writes `t` into the accepted records
// (edit = false) or the edit copies (edit = true); initData1 is written in both cases.
inline void enter(const TaskText& t, bool edit, bool over = false) {
  using pc::cp866::from_utf8;
  if (!over) clearAll();
  setText(initData1.Usl, t.usl);
  setText(initData1.Krit, t.krit);
  setText(initData1.Alt, t.alt);
  initData1.Ocen = t.ocen;
  KritRef krit = edit ? kritRecordTmp(static_cast<int>(t.quanta.size()))
                      : kritRecord(static_cast<int>(t.quanta.size()));
  for (int i = 0; i < krit.n; ++i) {
    setText(krit.Kv[i], t.quanta[i]);
    krit.Napr[i] = t.napr[i];
  }
  InitLprDlg& lpr = edit ? initLprTmp : initLpr;
  for (size_t k = 0; k < t.prefs.size(); ++k) setText(lpr.p[k], t.prefs[k]);
  InitTextDlg& ver = edit ? initVerTmp : initVer;
  for (size_t c = 0; c < t.probs.size(); ++c) setText(ver.Txt[c], from_utf8(t.probs[c]));
  InitZnachDlg* zn = edit ? initZnachTmp : initZnach;
  for (size_t c = 0; c < t.values.size(); ++c)
    for (size_t k = 0; k < t.values[c].size(); ++k) setText(zn[c].a[k], t.values[c][k]);
}

}  // namespace kvordesk::test
