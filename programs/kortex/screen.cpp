// Screen routines of the laboratory (see screen.h).
#include "screen.h"

#include <algorithm>

#include "graph/graph.h"
#include "keyboard.h"
#include "lab.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "real.h"
#include "rtl/number_format.h"
#include "rtl/speaker.h"

namespace kortex {

using namespace pc::literals;

// Supplies the text, drawing, sound and prompt routines that the screens are built from. CellWrite
// puts characters into cells, and text past column 80 goes on at column 1 of the next row; most of
// the others draw through graph in absolute pixels. They share its colour, justification and
// viewport, so the routines that change these for a moment go back to colour 7, left/top and the
// full screen.
void CellWrite(int col, int row, std::string_view text) {
  auto& m = pc::machine();
  for (char c : text) {
    if (col > 80) col = 1, ++row;
    pc::graphics_put_char(m, col - 1, row - 1, static_cast<uint8_t>(c), 7);
    ++col;
  }
}

void ForgetCells(int x1, int y1, int x2, int y2) {
  pc::forget_cells(pc::machine(), x1, y1, x2, y2);
}

void ClearScreen() { graph::ClearDevice(); }

LabImage::LabImage(int x1, int y1, int x2, int y2) : bytes_(graph::ImageSize(x1, y1, x2, y2)) {
  // If this throws, the destructor does not run, so bytes that were never counted are not given
  // back.
  lab().heap.take(bytes_.size());
  graph::GetImage(x1, y1, x2, y2, bytes_);
}

LabImage::~LabImage() { lab().heap.give_back(bytes_.size()); }

void LabImage::put(int x, int y, int op) const { graph::PutImage(x, y, bytes_, op); }

void Beep() { rtl::tone(300, 60); }

void RejectTones() {
  rtl::tone(500, 100);
  rtl::delay(100);
  rtl::tone(200, 100);
  rtl::delay(100);
  rtl::tone(400, 100);
}

void ClearArea(int x1, int y1, int x2, int y2) {
  graph::SetViewPort(x1, y1, x2, y2, true);
  graph::ClearViewPort();
  // Other drawing counts its pixels from the corner of the screen, so the full viewport has to
  // return.
  graph::SetViewPort(0, 0, 639, 199, true);
}

void CurtainWipe(int left, int top, int right, int bottom) {
  int h = right / 2;
  graph::SetColor(0);
  // Odd columns run right from 1 and even ones left from 638 until they have interleaved. With
  // left = 1 and right = 638 that takes 319 steps, and columns 0 and 639, the sides of the frame,
  // stay.
  for (int n = 1; n <= h - left + 1; ++n) {
    graph::Line(2 * n - 1, top, 2 * n - 1, bottom);
    graph::Line(639 - (2 * n - 1), top, 639 - (2 * n - 1), bottom);
  }
  graph::SetColor(7);
  if (h >= left) ForgetCells(1, top, 638, bottom);
}

std::string Blanks(int n) {
  return n < 1 ? std::string() : std::string(static_cast<size_t>(n), ' ');
}

void PressAnyKey() {
  graph::SetTextJustify(graph::kCentre, graph::kTop);
  graph::SetLineStyle(graph::kSolid, 0, graph::kThin);
  graph::OutTextXY(320, 187, " Нажмите  любую  клавишу "_cp);
  while (!KeyAvailable()) {
    graph::Rectangle(210, 185, 430, 196);
    pc::machine().delay(200);
    // Alternates 7 and 0 about every 200 ms, which makes the rectangle blink.
    if (!KeyAvailable()) graph::SetColor(graph::GetColor() == 0 ? 7 : 0);
  }
  graph::SetTextJustify(graph::kLeft, graph::kTop);
  graph::SetColor(7);
  // KeyAvailable left the key in the queue; unread, it would answer the next prompt.
  FlushKey();
}

void DrawTitledFrame(std::string_view title, int bar_x1, int bar_x2, int bar_y2, int text_x) {
  graph::SetLineStyle(graph::kSolid, 0, graph::kThin);
  graph::Rectangle(0, 4, 639, 199);
  graph::Bar(bar_x1, 0, bar_x2, bar_y2);
  graph::SetColor(0);
  graph::OutTextXY(text_x, 1, title);
  graph::SetColor(7);
}

void StepHeader(int step) {
  ClearScreen();
  DrawTitledFrame(std::string("Оптимизация шага "_cp) + std::to_string(step), 200, 439, 8, 250);
}

bool ConfirmBox(int x, int y) {
  graph::SetTextJustify(graph::kLeft, graph::kTop);
  graph::OutTextXY(x, y, "╔═══════════════════════╗"_cp);
  graph::OutTextXY(x, y + 8, std::string("║ Все правильно ? (y/n) ║"_cp));
  graph::OutTextXY(x, y + 16, std::string("╚═══════════════════════╝"_cp));
  for (;;) {
    uint8_t ext = 0;
    char c = ReadKeyExt(ext);
    if (c == 'y' || c == 'Y') return true;
    if (c == 'n' || c == 'N') return false;
  }
}

void ScalingBox(bool show) {
  if (show) {
    CellWrite(32, 10, "╔═════════════════╗"_cp);
    CellWrite(32, 11, "║ Масштабирование ║"_cp);
    CellWrite(32, 12, "╚═════════════════╝"_cp);
  } else {
    // Nineteen blanks match the width of the box, and cell text is opaque, so they erase it.
    for (int row = 10; row <= 12; ++row) CellWrite(32, row, Blanks(19));
  }
}

void DrawAxes() {
  graph::Line(100, 150, 510, 150);
  graph::Line(100, 150, 100, 30);
  for (int d = 0; d <= 100; d += 10) graph::Line(96, 150 - d, 100, 150 - d);
  for (int d = 0; d <= 400; d += 20) graph::Line(100 + d, 150, 100 + d, 153);
}

std::string Fix(double v, int width, int decimals) { return rtl::format_fixed(v, width, decimals); }

// The clamp comes after Trunc: 40000.0 gives 32767, but a value beyond 32 bits raises
// InvalidCoefficients instead.
int Pixel(double v) { return std::clamp(Trunc(v), -32768, 32767); }

}  // namespace kortex
