// The task's records in static storage and the operations on the whole set.
#include "task_records.h"

#include "task_text.h"

namespace kvordesk {

// Holds the one global set of task records and moves it as a whole between its accepted and edit
// copies. copyTaskToEdit fills the edit side, and commitTask copies it back and derives the counts
// from initData1, which has no edit copy. The eight criteria records are distinct types, so
// eachKritPair visits them by name, and KritRef gives callers a common view of one chosen by its
// count.
InitDataDlg initData1;
InitTextDlg initTextUsl, initTextUslTmp;
InitTextDlg initTextAlt, initTextAltTmp;
InitTextDlg initVer, initVerTmp;
InitKritDlg2 initTextKrit2, initTextKritTmp2;
InitKritDlg3 initTextKrit3, initTextKritTmp3;
InitKritDlg4 initTextKrit4, initTextKritTmp4;
InitKritDlg5 initTextKrit5, initTextKritTmp5;
InitKritDlg6 initTextKrit6, initTextKritTmp6;
InitKritDlg7 initTextKrit7, initTextKritTmp7;
InitKritDlg8 initTextKrit8, initTextKritTmp8;
InitKritDlg9 initTextKrit9, initTextKritTmp9;
InitLprDlg initLpr, initLprTmp;
InitZnachDlg initZnach[kMaxCount], initZnachTmp[kMaxCount];

const char* const nameUsl[kMaxCount] = {"U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8", "U9"};
const char* const nameAlt[kMaxCount] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"};
const char* const nameKrit[kMaxCount] = {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9"};

int16_t numUsl = 0, numKrit = 0, numAlt = 0;
int16_t numUslTmp = 0, numKritTmp = 0, numAltTmp = 0;
int16_t Step = 0;
int16_t flTask = 0;

namespace {

template <int N>
KritRef refOf(InitKritDlg<N>& r) {
  // The pointers lead into the record itself, so writes through the view change the global record.
  return {N, r.Txt, r.Napr, r.Kv, &r, sizeof r};
}

// Calls f(accepted, edit) for each criteria record pair.
template <class F>
void eachKritPair(F f) {
  f(initTextKrit2, initTextKritTmp2);
  f(initTextKrit3, initTextKritTmp3);
  f(initTextKrit4, initTextKritTmp4);
  f(initTextKrit5, initTextKritTmp5);
  f(initTextKrit6, initTextKritTmp6);
  f(initTextKrit7, initTextKritTmp7);
  f(initTextKrit8, initTextKritTmp8);
  f(initTextKrit9, initTextKritTmp9);
}

KritRef pick(int n, bool tmp) {
  KritRef out;
  eachKritPair([&](auto& acc, auto& edit) {
    // Each N occurs in one pair, so at most one matches: n = 3 with tmp set gives
    // initTextKritTmp3, while n = 1 leaves the default view with n = 0.
    if (refOf(acc).n == n) out = tmp ? refOf(edit) : refOf(acc);
  });
  return out;
}

}  // namespace

KritRef kritRecord(int n) { return pick(n, false); }
KritRef kritRecordTmp(int n) { return pick(n, true); }

void clearAll() {
  initData1.Clear();
  for (InitTextDlg* r :
       {&initTextUsl, &initTextUslTmp, &initTextAlt, &initTextAltTmp, &initVer, &initVerTmp})
    r->Clear();
  eachKritPair([](auto& acc, auto& edit) {
    acc.Clear();
    edit.Clear();
  });
  initLpr.Clear();
  initLprTmp.Clear();
  for (int c = 0; c < kMaxCount; ++c) {
    initZnach[c].Clear();
    initZnachTmp[c].Clear();
  }
  Step = 0;
  flTask = 0;
  numUsl = numKrit = numAlt = 0;
}

void copyTaskToEdit() {
  initTextUslTmp = initTextUsl;
  initTextAltTmp = initTextAlt;
  initVerTmp = initVer;
  eachKritPair([](auto& acc, auto& edit) { edit = acc; });
  initLprTmp = initLpr;
  for (int c = 0; c < kMaxCount; ++c) initZnachTmp[c] = initZnach[c];
}

void commitTask() {
  flTask = 1;
  // textToInt stays within -32768..32767, so the narrowing cast keeps its value.
  numUsl = static_cast<int16_t>(textToInt(text(initData1.Usl)));
  numKrit = static_cast<int16_t>(textToInt(text(initData1.Krit)));
  numAlt = static_cast<int16_t>(textToInt(text(initData1.Alt)));
  // Every edit copy overwrites its accepted record, so edit copies not filled beforehand would
  // replace the accepted data.
  initTextUsl = initTextUslTmp;
  initTextAlt = initTextAltTmp;
  initVer = initVerTmp;
  eachKritPair([](auto& acc, auto& edit) { acc = edit; });
  initLpr = initLprTmp;
  for (int c = 0; c < kMaxCount; ++c) initZnach[c] = initZnachTmp[c];
}

}  // namespace kvordesk
