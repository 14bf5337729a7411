// The result run: its checks, the report file, the first pass through the
// pages of the chosen method, then paging back and forth until Esc.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "pc/host_files.h"
#include "result_pages.h"
#include "result_run.h"
#include "screens.h"
#include "task.h"
#include "text-window/console.h"
#include "text-window/fields.h"
#include "text-window/report.h"
#include "text-window/screen.h"
#include "ui.h"

namespace tavrimon {
namespace {

using text_window::con;

// Runs the chosen method on the current task and shows its pages, first in order and then as the
// user turns them. Result0 and Result1 differ only in ReportFlag and the file name prompt before
// they enter Result. ReportFlag is 1 only from the prompt to the end of the first pass, and the
// refusals in Result clear it too.
bool creates_report() {
  std::string path =
      text_window::host_path(text_window::FileReport[text_window::metod == 1 ? 1 : 0]);
  if (path.empty() || pc::files::is_read_only(path)) return false;
  // Opening with O_TRUNC tests that the file can be written and also empties an earlier report
  // before the pages are drawn.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  return ::close(fd) == 0;
}

void Result() {
  Task& t = task();
  const bool el = text_window::metod == 1;
  if (!task_runs(t, el)) {
    message(kBadData);
    text_window::ReportFlag = 0;
    return;
  }
  Saved saved = save_screen();
  con().setcursortype(rtl::CursorType::kNone);
  if (text_window::ReportFlag == 1 && !creates_report()) {
    message("Ошибка создания файла отчета."_cp);
    text_window::ReportFlag = 0;
    saved.restore();
    return;
  }
  // The pages keep references to the task and to run, so both must outlive them.
  ResultRun run = start_run(t, el);
  ResultPages pages(t, run, el);
  status_padded(kPressAnyKey);
  for (int page = 0; page <= 4; ++page) {
    pages.draw(page);
    get_key();
  }
  pages.end_first_pass();
  const auto browse = " Esc - выход    PgUp,PgDn - листать"_cp;
  status_padded(browse);
  text_window::ReportFlag = 0;
  int page = kNoPage;
  for (;;) {
    int key = get_key();
    if (key == 27) break;
    // Ordinary keys are ignored here; after the first move, an extended key other than PgUp or
    // PgDn redraws the current page.
    if (key < kExt) continue;
    if (key == kPgUp || key == kPgDn) page = turn_page(page, key == kPgDn);
    if (page == kNoPage) continue;
    // These pages consist of several screens and read keys inside draw, so the status line asks
    // for a key until they are finished.
    bool waits = page == 0 || (!el && (page == 2 || page == 4));
    if (waits) status_padded(kPressAnyKey);
    pages.draw(page);
    if (waits) status_padded(browse);
  }
  con().setcursortype(rtl::CursorType::kNone);
  saved.restore();
}

}  // namespace

void Result0() {
  text_window::ReportFlag = 0;
  Result();
}

void Result1() {
  std::string& name = text_window::FileReport[text_window::metod == 1 ? 1 : 0];
  Saved saved = save_rows_2_25();
  text_window::Window_F(18, 11, 62, 13, text_window::kBoxBorder, 31, 31,
                        " Введите имя файла отчета "_cp);
  status(" Esc - выход, Enter - ввод данных "_cp);
  int k = text_window::read_str(2, 2, 30, name, 40);
  // The screen is restored before the key is tested, so Esc leaves it as it was and starts no run.
  saved.restore();
  if (k == 27) return;
  text_window::ReportFlag = 1;
  Result();
}

}  // namespace tavrimon
