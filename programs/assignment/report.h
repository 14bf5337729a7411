// The report text (file and printer): the title box, the source window as
// its cells, and one block per state the solver shows.
#pragma once

#include <string>
#include <vector>

#include "menu_bar.h"
#include "screen_window.h"

namespace assignment {

std::string iteration_title(int iteration, bool final);
std::string report_title_box();
std::string report_source_window(wlib::ScreenWindow* win);
std::string report_iteration(wlib::ScreenWindow* win, const std::vector<int>& assign, int iteration,
                             bool final);
std::string assignment_pairs(const std::vector<int>& assign);

void report_display(wlib::MenuBarEntry*, int, int);
void report_file(wlib::MenuBarEntry*, int, int);
void report_printer(wlib::MenuBarEntry*, int, int);
void report_demo(wlib::MenuBarEntry*, int, int);

}  // namespace assignment
