// What differs between the kit programs: one profile per program, chosen at
// start-up with kit::Start, read by every kit routine.
#pragma once

#include <string_view>
#include <vector>

namespace kit {

struct TitleLine {
  int x, y;
  std::string_view text;  // code page 866
};

// How a grid cell shows its real: width and decimals, and the text a zero
// value gets in the cell texts.
struct CellFormat {
  int width = 3;
  int decimals = 1;
  std::string_view zero_text = "0";
};

struct Profile {
  std::vector<TitleLine> title;  // empty: no title screen
  bool esc_answers = true;       // Esc in the answer set of the Y/N questions
  int item_width = 24;           // menu items are cut to this length
  int bar_span = 70;             // W: the span the bar's gap is computed over
  int bar_right = 70;            // R: the bar frame's right column
  bool menu_clicks = true;       // ClickTone on menu moves and the column-menu Esc
  bool error_tone = false;       // the program carries ErrorTone
  CellFormat cell;
  int int_text_cap = 255;  // characters kept by ReadIntInRange
  // Cell editor extras.
  int cell_text_cap = 255;   // characters kept in a cell text
  bool cell_minus = false;   // "-" types into cells and real fields
  bool cell_paging = true;   // PgUp/PgDn leave the page
  bool alt_q_exits = false;  // Alt-Q in a field or cell ends the program
};

namespace profiles {
const Profile &clusters();
const Profile &decfunc();
const Profile &decfunc2();
const Profile &estimates();
const Profile &mcchoice();
const Profile &protodist();
}  // namespace profiles

// The running program's profile.
const Profile &profile();

// Program start: chooses the profile and resets the console to its start-up
// state (whole-screen window, attribute 0x07). The screen is not cleared.
void Start(const Profile &p);

}  // namespace kit
