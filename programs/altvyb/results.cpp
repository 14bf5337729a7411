// Result pages and the page-dump report.
#include "results.h"

#include <algorithm>
#include <cctype>

#include "console.h"
#include "messages.h"
#include "pages.h"
#include "pc/cp866.h"
#include "pc/dos_view.h"
#include "pc/host_files.h"
#include "pc/machine.h"

namespace altvyb {

using namespace pc::literals;

namespace {

// Draws page p (1..2m+1) of the results; false when it could not be computed.
bool draw_page(VRK& m, uint8_t colour, int p) {
  // With two variants, pages 1 and 2 are their estimates, 3 and 4 their utilities (p - mu gives
  // variants 1 and 2 again) and 5 the expected utilities.
  const int mu = m.nUsl;
  if (p <= mu) return ShowVecO(m, colour, p, 2) == 0;
  if (p <= 2 * mu) return ShowVecO(m, colour, p - mu, 3) == 0;
  return ShowOPol(m, colour) == 0;
}

// The report's file name: Latin letters, digits, "." and "_", at most 12;
// Esc ends the name as Enter does.
void ask_report_name(std::string& name) {
  put_text(10, 10, 0x70, "╒═════════════════════════════╕"_cp);
  put_text(10, 11, 0x70, "│ Вывод в файл :              │"_cp);
  put_text(10, 12, 0x70, "╘═════════════════════════════╛"_cp);
  put_text(27, 11, 0x2F, "            ");
  con().textattr(0x2F);
  cursor_to(27, 11);
  name.clear();
  for (;;) {
    uint16_t code = read_code();
    int ch = code & 0xFF;
    if (code == key::kEnter || code == key::kEsc) return;
    if (code == key::kBs) {
      if (!name.empty()) {
        name.pop_back();
        con().cputs("\b \b");
      }
      continue;
    }
    // The test below 0x80 comes first: it drops Cyrillic letters whatever the locale says, and
    // keeps the argument of isalnum in its valid range.
    bool allowed = ch < 0x80 && (std::isalnum(ch) || ch == '.' || ch == '_');
    if (allowed && name.size() < 12) {
      name += static_cast<char>(ch);
      con().putch(ch);
    }
  }
}

}  // namespace

void ShowRasch(VRK& m) {
  const int last = 2 * m.nUsl + 1;
  int p = 1;
  for (bool redraw = true;;) {
    if (redraw) {
      con().textattr(0);
      con().clrscr();
      // On failure the message has already been shown and there is no page to look at, so the
      // command ends.
      if (!draw_page(m, 0x0F, p)) return;
      help(helps::result_pages());
      redraw = false;
    }
    uint16_t code = read_code();
    if (code == key::kEsc) return;
    if ((code == key::kEnter || code == key::kDown) && p < last)
      ++p, redraw = true;
    else if (code == key::kUp && p > 1)
      --p, redraw = true;
  }
}

std::string ReportText(VRK& m) {
  // Raschet runs only when the results are not current; thanks to the short circuit a valid result
  // is not calculated twice.
  if (!m.flRasch && Raschet(m)) return {};
  help(helps::report());
  con().textattr(0);
  const int mu = m.nUsl, n = m.nAlter, k = m.nKrit;
  const uint8_t* video = pc::machine().text.bytes();
  std::string out;
  // The three data pages come at -2, -1 and 0, then the pages in the order of draw_page. Two
  // variants give j = -2..5, eight pages.
  for (int j = -2; j <= 2 * mu + 1; ++j) {
    cursor_to(1, 1);
    // 24 rows of 80 cells. Row 25 is left alone because it holds the help line; a page of 25 rows
    // therefore takes that line with it.
    for (int i = 0; i < 1920; ++i) con().putch(' ');
    int h = 2 * k + 5;
    if (j == -2)
      ShowNaimKrit(m, 0);
    else if (j == -1)
      ShowKritOcenok(m, 0);
    else if (j == 0)
      ShowBinPred(m, 0, 2);
    else if (j <= mu) {
      if (ShowVecO(m, 0, j, 2)) break;
    } else if (j <= 2 * mu) {
      if (ShowVecO(m, 0, j - mu, 3)) break;
      h += 2;
    } else {
      ShowOPol(m, 0);
      h = std::max(2 * n + 6, 16);
    }
    for (int r = 0; r < h && r < 25; ++r) {
      // Each cell is a character byte followed by its attribute, so stepping by two reads the text
      // alone. That is why colour 0 does not matter here.
      for (int c = 0; c < 80; ++c) out += static_cast<char>(video[(r * 80 + c) * 2]);
      out += "\r\n";
    }
    out += "\r\n\r\n";
  }
  return out;
}

void save_to_file(VRK& m) {
  // Calculating before the name is asked spares the user typing a name for a report that cannot be
  // made.
  if (Raschet(m)) return;
  std::string name;
  ask_report_name(name);
  // An empty name is caught before the report is drawn, and gives the same message as a failed
  // save.
  if (name.empty() ||
      pc::files::save_file(pc::dos::HostFile(name), ReportText(m)) != pc::files::SaveStatus::Ok)
    message(10, 10, "Невозможно открыть файл"_cp);
}

}  // namespace altvyb
