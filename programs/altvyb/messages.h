// The framed message that waits for a key, the help line on row 25 with its
// in-band colour bytes, the help lines of every screen and the Y/N prompt.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace altvyb {

// A framed message at column x, row y; returns when a key is pressed, with
// the screen as it was.
void message(int x, int y, std::string_view text);

// Row 25 from `text` up to its newline: a byte from 0 to 14 sets the
// attribute to 70h plus the byte and leaves its cell blank.
void help(std::string_view text);

// A help text from pairs of a key (red) and its description (black).
std::string help_text(std::initializer_list<std::pair<std::string_view, std::string_view>> keys);
// A help text all in red.
std::string help_red(std::string_view text);

// The help lines of the screens.
namespace helps {
std::string menu();
std::string file_dialog();
std::string count_usl();
std::string probabilities();
std::string count_krit();
std::string names();
std::string constraints();
std::string preferences();
std::string any_key();
std::string count_alter();
std::string estimates();
std::string result_pages();
std::string report();
}  // namespace helps

// " Вы уверены (Y/N) ? " on row 1: 1 for yes (the key with scan code 15h
// giving Y, y, Н or н), 0 otherwise.
int save();

}  // namespace altvyb
