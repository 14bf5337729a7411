// The program's console and the reset of the library's shared state.
#include "text-window/console.h"

#include <memory>

#include "text-window/menu.h"
#include "text-window/pickers.h"
#include "text-window/report.h"

namespace text_window {
namespace {
std::unique_ptr<rtl::CConsole> g_console;
}

rtl::CConsole& con() {
  if (!g_console) g_console = std::make_unique<rtl::CConsole>();
  return *g_console;
}

void reset_library() {
  g_console = std::make_unique<rtl::CConsole>();
  F_Run = nullptr;
  Global = nullptr;
  ReportFlag = 0;
  metod = 0;
  FileReport = {"report.ks", "report.el"};
  set_row_picker_limit(0);
}

}  // namespace text_window
