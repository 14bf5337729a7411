// The menu loop: items in their enabled or disabled colours, the highlight
// wrapping at both ends, Enter on an enabled item.
#include "menu.h"

#include "colours.h"
#include "video.h"

namespace smo {

int H::menu() {
  const int n = static_cast<int>(line.size());
  auto normal = [&](int i) { return active[i] ? col.CWb : col.CBD; };
  print_help(help_line);
  for (int i = 0; i < n; ++i) print(coords[i].first, coords[i].second, normal(i), line[i]);
  int sel = 0;
  uint8_t last = 0;
  for (;;) {
    for (int i = 0; i < n; ++i)
      chatr(coords[i].first, coords[i].second, static_cast<int>(line[i].size()), normal(i));
    if (last == Up) sel = sel == 0 ? n - 1 : sel - 1;
    if (last == Down) sel = sel == n - 1 ? 0 : sel + 1;
    if (last == key::kEsc) return -1;
    chatr(coords[sel].first, coords[sel].second, static_cast<int>(line[sel].size()),
          active[sel] ? col.CBW : col.CBB);
    last = getsc();
    if (last == key::kEnter && active[sel]) return sel;
  }
}

}  // namespace smo
