// The КВОР task as the dialogs hold it: plain records laid out exactly as the
// data of the dialogs that edit them (copied whole into and out of their
// controls), the accepted and edit copies, and the task-state counts.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace kvordesk {

inline constexpr int kMaxCount = 9;     // conditions, criteria, alternatives
inline constexpr int kTextLen = 128;    // label and probability lines
inline constexpr int kQuantumLen = 8;   // quantum lines
inline constexpr int kPrefLen = 4;      // preference cells
inline constexpr int kValueLen = 6;     // value cells
inline constexpr int kPrefCount = 36;   // pairs of nine criteria
inline constexpr int kValueCount = 81;  // nine criteria by nine alternatives

// Records are cleared bytes when built; assignment copies every field.
template <class R>
struct ClearedRecord {
  void Clear() { std::memset(static_cast<void*>(static_cast<R*>(this)), 0, sizeof(R)); }
};

// The main dialog: three one-character counts and the method (0 probabilities,
// 1 Laplace, 2 Wald, 3 Hurwicz).
struct InitDataDlg : ClearedRecord<InitDataDlg> {
  char Usl[2];
  char Krit[2];
  char Alt[2];
  uint16_t Ocen;
  InitDataDlg() { Clear(); }
};

// Nine label (or probability) lines; line i belongs to condition or alternative i+1.
struct InitTextDlg : ClearedRecord<InitTextDlg> {
  char Txt[kMaxCount][kTextLen];
  InitTextDlg() { Clear(); }
};

// The criteria of a task with N criteria: labels, directions (0 min, 1 max), quanta.
template <int N>
struct InitKritDlg : ClearedRecord<InitKritDlg<N>> {
  char Txt[N][kTextLen];
  uint16_t Napr[N];
  char Kv[N][kQuantumLen];
  InitKritDlg() { this->Clear(); }
};
using InitKritDlg2 = InitKritDlg<2>;
using InitKritDlg3 = InitKritDlg<3>;
using InitKritDlg4 = InitKritDlg<4>;
using InitKritDlg5 = InitKritDlg<5>;
using InitKritDlg6 = InitKritDlg<6>;
using InitKritDlg7 = InitKritDlg<7>;
using InitKritDlg8 = InitKritDlg<8>;
using InitKritDlg9 = InitKritDlg<9>;

// Preferences: pair (i, j), i < j, in row-major order of the upper triangle.
struct InitLprDlg : ClearedRecord<InitLprDlg> {
  char p[kPrefCount][kPrefLen];
  InitLprDlg() { Clear(); }
};

// Values of one condition: entry criterion * numAlt + alternative.
struct InitZnachDlg : ClearedRecord<InitZnachDlg> {
  char a[kValueCount][kValueLen];
  InitZnachDlg() { Clear(); }
};

static_assert(sizeof(InitDataDlg) == 8 && std::is_standard_layout_v<InitDataDlg>);
static_assert(sizeof(InitTextDlg) == 9 * 128);
static_assert(sizeof(InitKritDlg2) == 2 * (128 + 2 + 8));
static_assert(sizeof(InitKritDlg9) == 9 * (128 + 2 + 8));
static_assert(sizeof(InitLprDlg) == 36 * 4);
static_assert(sizeof(InitZnachDlg) == 81 * 6);
static_assert(std::is_trivially_copyable_v<InitKritDlg9>);

// One criteria record seen for its own N, whichever type it is.
struct KritRef {
  int n = 0;  // 0: no record (a count outside 2..9)
  char (*Txt)[kTextLen] = nullptr;
  uint16_t* Napr = nullptr;
  char (*Kv)[kQuantumLen] = nullptr;
  void* data = nullptr;  // the whole record, for the dialog's data transfer
  std::size_t size = 0;
};

// The main dialog's record (one copy, edited in place).
extern InitDataDlg initData1;
// Accepted copies and the edit copies the sub-dialogs work on.
extern InitTextDlg initTextUsl, initTextUslTmp;
extern InitTextDlg initTextAlt, initTextAltTmp;
extern InitTextDlg initVer, initVerTmp;
extern InitKritDlg2 initTextKrit2, initTextKritTmp2;
extern InitKritDlg3 initTextKrit3, initTextKritTmp3;
extern InitKritDlg4 initTextKrit4, initTextKritTmp4;
extern InitKritDlg5 initTextKrit5, initTextKritTmp5;
extern InitKritDlg6 initTextKrit6, initTextKritTmp6;
extern InitKritDlg7 initTextKrit7, initTextKritTmp7;
extern InitKritDlg8 initTextKrit8, initTextKritTmp8;
extern InitKritDlg9 initTextKrit9, initTextKritTmp9;
extern InitLprDlg initLpr, initLprTmp;
extern InitZnachDlg initZnach[kMaxCount], initZnachTmp[kMaxCount];

// The accepted (or edit) criteria record for n criteria; n outside 2..9 gives none.
KritRef kritRecord(int n);
KritRef kritRecordTmp(int n);

// Row and column labels of the dialogs.
extern const char* const nameUsl[kMaxCount];
extern const char* const nameAlt[kMaxCount];
extern const char* const nameKrit[kMaxCount];

// Counts of the accepted task (0 = none) and those read for editing.
extern int16_t numUsl, numKrit, numAlt;
extern int16_t numUslTmp, numKritTmp, numAltTmp;
extern int16_t Step;    // condition shown by the value dialog, from 0
extern int16_t flTask;  // 1 once a task was accepted or loaded

// Empties every record (the main one too) and the accepted counts; the edit
// counts stay.
void clearAll();
// Opening the main dialog: every accepted record into its edit copy.
void copyTaskToEdit();
// Accepting the main dialog: flTask, the counts from the main record, and
// every edit copy into its accepted record.
void commitTask();

}  // namespace kvordesk
