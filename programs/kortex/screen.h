// Screen routines every laboratory screen uses: text at character cells
// (opaque, as console output on the graphics screen), images on the lab
// heap, tones, clearing and wiping, the blinking key prompt, the titled
// frame, the yes/no box, the scaling notice, the chart axes and the number
// formats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kortex {

// Cell (col, row), both from 1, covers x = 8(col-1) … +7, y = 8(row-1) … +7.
void CellWrite(int col, int row, std::string_view text);
// The text page keeps what cells were written (snapshots read it): cells
// whose centre lies in a cleared rectangle are forgotten with it.
void ForgetCells(int x1, int y1, int x2, int y2);
// ClearDevice, with the cells.
void ClearScreen();

// A screen image taken with GetImage, its bytes counted on the lab heap.
class LabImage {
 public:
  LabImage(int x1, int y1, int x2, int y2);
  ~LabImage();
  LabImage(const LabImage&) = delete;
  LabImage& operator=(const LabImage&) = delete;
  void put(int x, int y, int op) const;

 private:
  std::vector<uint8_t> bytes_;
};

void Beep();
void RejectTones();  // the number editor's three tones
void ClearArea(int x1, int y1, int x2, int y2);
void CurtainWipe(int left, int top, int right, int bottom);
std::string Blanks(int n);
void PressAnyKey();
void DrawTitledFrame(std::string_view title, int bar_x1, int bar_x2, int bar_y2, int text_x);
void StepHeader(int step);
bool ConfirmBox(int x, int y);
void ScalingBox(bool show);
void DrawAxes();

// A real with `decimals` places right-aligned in `width` (wider if needed).
std::string Fix(double v, int width, int decimals);
// A pixel coordinate: cut towards zero, then held within 16 bits.
int Pixel(double v);

}  // namespace kortex
