// The help context the status line follows: the item under the bar in an
// open menu, else the deepest selected view with a context inside the
// modal view on top.
#pragma once

#include <cstdint>

namespace voradex {

uint16_t CurrentHelpContext();

}  // namespace voradex
