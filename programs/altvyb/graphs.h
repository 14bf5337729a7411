// The utility graph of every criterion in CGA 320x200 graphics, paged with
// Up and Down. Without a display the program says so and stays in text.
#pragma once

#include <string>

#include "model.h"

namespace altvyb {

void Grafic(VRK& m);

// Opens graphics: 0, or the (negative) error of the graphics library.
int graph_init();
// Our text for a graphics error, shown after "Ошибка графики ! ".
std::string graph_error_text(int code);

// The schematic utility curves with the best and worst values as labels.
void graphmin(float best, float worst);
void graphmax(float best, float worst);

}  // namespace altvyb
