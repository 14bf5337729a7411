// The task records: clearing, the accepted and edit copies, bounded texts.
#include <gtest/gtest.h>

#include "task_fixture.h"

namespace kvordesk {
namespace {

TEST(TaskRecords, ClearAllEmptiesEverythingButTheEditCounts) {
  test::enter(test::taskB(), false);
  copyTaskToEdit();
  numUsl = numKrit = numAlt = 3;
  flTask = 1;
  initData1.Ocen = 3;
  // Three different values, so a count that was cleared or mixed up with another shows below.
  numUslTmp = 3, numKritTmp = 4, numAltTmp = 5;
  Step = 2;
  clearAll();
  EXPECT_EQ(text(initData1.Usl), "");
  EXPECT_EQ(text(initData1.Alt), "");
  EXPECT_EQ(initData1.Ocen, 0);
  EXPECT_EQ(text(initTextKrit3.Kv[0]), "");
  EXPECT_EQ(text(initTextKritTmp3.Kv[0]), "");
  EXPECT_EQ(initTextKrit3.Napr[0], 0);
  EXPECT_EQ(text(initLprTmp.p[0]), "");
  EXPECT_EQ(text(initZnach[2].a[8]), "");
  EXPECT_EQ(text(initZnachTmp[2].a[8]), "");
  EXPECT_EQ(text(initVer.Txt[0]), "");
  EXPECT_EQ(numUsl + numKrit + numAlt + Step + flTask, 0);
  EXPECT_EQ(numUslTmp, 3);
  EXPECT_EQ(numKritTmp, 4);
  EXPECT_EQ(numAltTmp, 5);
}

TEST(TaskRecords, EditCopiesAreTakenAndCommittedWhole) {
  test::enter(test::taskB(), false);
  // The task has three criteria, yet the last entries of the nine-criteria record and of the ninth
  // condition must be copied too: the copy does not depend on the counts.
  setText(initTextKrit9.Txt[8], "last");
  setText(initZnach[8].a[80], "9");
  copyTaskToEdit();
  EXPECT_EQ(text(initTextKritTmp9.Txt[8]), "last");
  EXPECT_EQ(text(initZnachTmp[8].a[80]), "9");
  EXPECT_EQ(text(initZnachTmp[1].a[4]), "9");
  EXPECT_EQ(initTextKritTmp3.Napr[0], 1);

  // A value field keeps five characters, so the sixth is cut on entry and "edite" is committed.
  setText(initZnachTmp[8].a[80], "edited");
  setText(initLprTmp.p[35], "0.5");
  // commitTask reads the counts from the texts in initData1: "7" gives 7, "x" gives 0, and the
  // alternatives keep the "3" of the worked task.
  setText(initData1.Usl, "7");
  setText(initData1.Krit, "x");
  commitTask();
  EXPECT_EQ(text(initZnach[8].a[80]), "edite");
  EXPECT_EQ(text(initLpr.p[35]), "0.5");
  EXPECT_EQ(flTask, 1);
  EXPECT_EQ(numUsl, 7);
  EXPECT_EQ(numKrit, 0);
  EXPECT_EQ(numAlt, 3);
}

TEST(TaskRecords, CriteriaRecordPerCount) {
  for (int n = 2; n <= 9; ++n) {
    KritRef r = kritRecord(n), t = kritRecordTmp(n);
    EXPECT_EQ(r.n, n);
    EXPECT_EQ(r.size, 138u * n);
    EXPECT_NE(r.data, t.data);
  }
  EXPECT_EQ(static_cast<void*>(kritRecord(4).Kv), static_cast<void*>(initTextKrit4.Kv));
  EXPECT_EQ(static_cast<void*>(kritRecordTmp(9).Napr), static_cast<void*>(initTextKritTmp9.Napr));
  // Counts outside 2 to 9 have no record and give n = 0, so a loop up to n does nothing.
  EXPECT_EQ(kritRecord(1).n, 0);
  EXPECT_EQ(kritRecordTmp(0).n, 0);
  EXPECT_EQ(kritRecord(10).n, 0);
}

TEST(TaskRecords, TextsStayInsideTheirFields) {
  InitDataDlg d;
  // The field has room for one character and its terminator; the excess is dropped.
  setText(d.Usl, "12");
  EXPECT_EQ(text(d.Usl), "1");
  InitTextDlg t;
  std::string longText(300, '\xE0');
  setText(t.Txt[8], longText);
  EXPECT_EQ(text(t.Txt[8]), longText.substr(0, 127));
  char full[4] = {'a', 'b', 'c', 'd'};  // no terminator: read stops at the end
  EXPECT_EQ(text(full), "abcd");
}

}  // namespace
}  // namespace kvordesk
