// The stored form of the menu bar (1040), the menu box (1041) and the status
// line (1042). After the 22 view bytes:
//   menu: item count (word), then each item: name (string), command, key
//        code, help context (words), and a byte: 1 and the submenu (a menu,
//        at most 8 levels deep) or 0 and the key text (string);
//   status line: definition count (word), then each definition: first and
//        last help context, item count (words), each item: a byte (1 when it
//        has a text) and the text (string) when it has one, key code and
//        command (words).
// The views take their heights from the view font when read, as when made.
#pragma once

#include <cstdint>

#include "framework/view.h"
#include "gw/stream.h"

namespace gw {

void RegisterGwMenus();
// The type id of a menu bar, box or status line; 0 for other views.
uint16_t MenuStreamId(const fw::TView& v);
// Stores one of those (after its type id).
void StoreMenuView(TStream& s, const fw::TView& v);

}  // namespace gw
