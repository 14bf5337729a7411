// The hand vectors of the wait cursor.
#include "gw/wait_cursor_hands.h"

namespace gw {

const fw::TPoint HandVectors[12] = {{0, -4}, {2, -3}, {3, -2}, {4, 0},  {3, 2},   {2, 3},
                                    {0, 4},  {-2, 3}, {-3, 2}, {-4, 0}, {-3, -2}, {-2, -3}};

}  // namespace gw
