// The task file: the accepted records as a headerless stream of 883
// length-prefixed strings and 45 little-endian words. Reading checks every
// item into temporaries and commits only a complete, sound file.
#pragma once

#include <string>
#include <string_view>

#include "task_records.h"

namespace kvordesk {

inline constexpr std::size_t kEmptyTaskFileSize = 973;

// Every accepted record the file holds.
struct TaskSnapshot {
  InitDataDlg data;
  InitTextDlg usl, alt, ver;
  InitKritDlg2 krit2;
  InitKritDlg3 krit3;
  InitKritDlg4 krit4;
  InitKritDlg5 krit5;
  InitKritDlg6 krit6;
  InitKritDlg7 krit7;
  InitKritDlg8 krit8;
  InitKritDlg9 krit9;
  InitLprDlg lpr;
  InitZnachDlg znach[kMaxCount];
};

// The bytes of the file for the accepted task.
std::string taskFileBytes();

// Parses a whole file into `out`: false, with `out` in no defined state, when
// it ends early, has bytes left over, holds a text longer than its field or
// with a zero byte, a method outside 0..3 or a direction other than 0 and 1.
bool parseTaskFile(std::string_view bytes, TaskSnapshot& out);

// Makes a parsed file the accepted task: the records, the value edit copies,
// the counts and flTask = 1 (no validation).
void commitLoadedTask(const TaskSnapshot& task);

// parseTaskFile then, when it succeeds, commitLoadedTask; the task is
// untouched otherwise.
bool loadTaskBytes(std::string_view bytes);

}  // namespace kvordesk
