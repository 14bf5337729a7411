// The value grid, the " Исходные данные " window kept at the bottom of the
// stack, and the Data actions that enter, edit and show the task.
#pragma once

#include <string>

#include "menu_bar.h"
#include "screen_window.h"
#include "task.h"

namespace assignment {

int grid_height(int n);
int grid_width(int n);
// Draws the grid lines into the window from its cursor (line feeds between
// lines only) and writes every value "%5.0f".
void draw_grid(wlib::ScreenWindow* w, int n);
void draw_values(wlib::ScreenWindow* w, int n, const Matrix& m);
std::string cell_text(float v);             // "%5.0f", bounded
float cell_value(const std::string& text);  // a cell without a number gives 0

void show_source_window();
void close_source_window();

void data_new(wlib::MenuBarEntry*, int, int);
void data_edit(wlib::MenuBarEntry*, int, int);
void data_view(wlib::MenuBarEntry*, int, int);

}  // namespace assignment
