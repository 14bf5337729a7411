// Start-up and shutdown of the graphic view layer: the framework's view
// routines redirected to pixel versions, the graphics mode chosen, the
// built-in images and cursors made and the graphic mouse started.
#pragma once

#include <cstdint>

namespace fw {
class TView;
}

namespace gw {

void InitViewLayer(uint8_t aMode);
void DoneViewLayer();
bool ViewLayerActive();

// The BIOS mode used for start mode 16.
extern uint8_t SVGAMode;

// Starts the choice of the mouse cursor by the view under the mouse.
void SelectMouseCursor(fw::TView* v);
// While a view is dragged no caret or cursor choice is made.
bool Dragging();

// For tests: the routine-table version the layer checks against.
void SetExpectedRoutinesVersionForTests(int version);

}  // namespace gw
