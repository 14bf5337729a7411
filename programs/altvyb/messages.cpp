// Message box, help line and the confirmation prompt, written straight into
// the colour text memory.
#include "messages.h"

#include <array>

#include "console.h"
#include "pc/cp866.h"
#include "pc/machine.h"

namespace altvyb {

using namespace pc::literals;

namespace {

// Writes prompts straight into the text page and puts back what the boxed ones cover. message and
// save keep the covered cells, wait for one key and restore them, while help overwrites row 25 for
// good. The help lines carry their colours as bytes inside the text: help_text and help_red insert
// them and help turns them into attributes. The texts therefore contain zero bytes and have to
// travel as std::string or string_view, never as C strings.
const std::string kAnyKey{
    "                       Нажмите любую клавишу                                   "_cp};
const std::string kEnterWord{"Еnter"_cp};  // its first letter is Cyrillic

}  // namespace

void message(int x, int y, std::string_view text) {
  auto& page = pc::machine().text;
  const int n = static_cast<int>(text.size());
  // What the box and row 25 cover, kept to be put back.
  std::array<pc::Cell, 3 * 80 + 80> saved;
  // One running index serves the box and then row 25, and the restoring loops must repeat the same
  // order and clipping. For 26 characters at x = 10 the box spans columns 10 to 39, so row 25
  // starts at saved[90]. The array holds the worst case, three full rows plus row 25.
  size_t k = 0;
  for (int r = y; r <= y + 2; ++r)
    for (int c = x; c <= x + n + 3 && c <= 80; ++c) saved[k++] = page.get(c - 1, r - 1);
  for (int c = 1; c <= 80; ++c) saved[k++] = page.get(c - 1, 24);

  std::string top{"╒═"_cp}, bottom{"╘═"_cp};
  // Two characters on each side of n make the border n + 4 wide, matching the "│ " and " │" around
  // the text.
  for (int i = 0; i < n; ++i) top += "═"_cp, bottom += "═"_cp;
  top += "═╕"_cp;
  bottom += "═╛"_cp;
  put_text(x, y, 0x70, top);
  put_text(x, y + 1, 0x70, "│ "_cp);
  put_text(x + 2, y + 1, 0x74, text);
  put_text(x + n + 2, y + 1, 0x70, " │"_cp);
  put_text(x, y + 2, 0x70, bottom);
  put_text(1, 25, 0x2F, kAnyKey);
  // Any key closes the box, and its code is dropped.
  con().keys().read_key();

  k = 0;
  for (int r = y; r <= y + 2; ++r)
    for (int c = x; c <= x + n + 3 && c <= 80; ++c) page.put(c - 1, r - 1, saved[k++]);
  for (int c = 1; c <= 80; ++c) page.put(c - 1, 24, saved[k++]);
}

void help(std::string_view text) {
  auto& page = pc::machine().text;
  // The whole row is blanked first because the new text may be shorter than the old one.
  for (int c = 0; c < 80; ++c) page.put(c, 24, {' ', 0x70});
  uint8_t attr = 0x70;
  int c = 0;
  for (char ch : text) {
    auto b = static_cast<uint8_t>(ch);
    // This test must precede the colour test: newline is 10, which would otherwise be taken for a
    // colour.
    if (b == '\n') break;
    if (b > 14) {
      if (c < 80) page.put(c, 24, {b, attr});
    } else {
      // For example 4 gives 74h, red on light grey, and 0 gives 70h, black on light grey.
      attr = static_cast<uint8_t>(0x70 + b);
    }
    // Colour bytes advance the column too, so each one takes up a cell of the row's 80 and
    // separates a key from its description.
    ++c;
  }
}

// The pair "Esc", "X" becomes byte 4, "Esc", byte 0, "X", and one newline closes the whole line.
// The keys may be views of temporary strings, as in count_usl, because these live until the call
// has returned its own copy.
std::string help_text(std::initializer_list<std::pair<std::string_view, std::string_view>> keys) {
  std::string s;
  for (auto& [k, d] : keys) {
    s += '\x04';
    s += k;
    s += '\0';
    s += d;
  }
  return s + '\n';
}

std::string help_red(std::string_view text) {
  std::string s(1, '\x04');
  s += text;
  return s + '\n';
}

namespace helps {

std::string menu() {
  // The four bytes 18h to 1Bh are the arrow characters of the code page. They are above 14, so
  // help prints them instead of reading them as colours.
  return help_text({{"\x18\x19\x1a\x1b", " Перемещение курсора "_cp},
                    {kEnterWord, " Выбор пункта меню "_cp},
                    {"Esc", " Возврат к предыдущему меню "_cp}});
}
std::string file_dialog() { return help_text({{" Esc ", "Возврат в меню "_cp}}); }
std::string count_usl() {
  return help_text({{" 1..5", " Выбор кол-ва условий"_cp},
                    {" " + kEnterWord, " Подтверждение выбора"_cp},
                    {" Esc ", "Возврат в меню       "_cp}});
}
std::string probabilities() {
  return help_text({{"F2 ", "Сохранение таблицы    "_cp},
                    {kEnterWord + " ", "Подтверждение ввода    "_cp},
                    {"Esc ", "Возврат в меню        "_cp}});
}
std::string count_krit() {
  return help_text({{" 1..9 ", "Выбор кол-ва критериев "_cp},
                    {kEnterWord + " ", "Подтверждение выбора "_cp},
                    {"Esc ", "Возврат в меню      "_cp}});
}
std::string names() {
  return help_text({{"F2 ", "Сохранение таблицы    "_cp},
                    {kEnterWord + " ", "Подтверждение ввода    "_cp},
                    {"Esc ", "Возврат в меню       "_cp}});
}
std::string constraints() {
  return help_text({{"F2 ", "Сохранение "_cp},
                    {"+ ", "изменение(min/max) "_cp},
                    {kEnterWord + " ", "Подтверждение ввода "_cp},
                    {"Esc ", "Возврат в меню"_cp}});
}
std::string preferences() {
  return help_text({{"-/+", "Изменение значения "_cp},
                    {"F2", "Сохранение "_cp},
                    {kEnterWord, "Подтверждение ввода "_cp},
                    {"Esc ", "Возврат"_cp}});
}
std::string any_key() { return help_red(kAnyKey); }
std::string count_alter() {
  return help_text({{" 1..9 ", "Выбор кол-ва конкур. альтерн. "_cp},
                    {kEnterWord + " ", "Подтверждение выбора "_cp},
                    {"Esc ", "Возврат в меню"_cp}});
}
std::string estimates() {
  return help_text({{"F2 ", "Сохранение таблицы    "_cp},
                    {kEnterWord + " ", "Подтверждение ввода    "_cp},
                    {"Esc ", "Возврат в меню        "_cp}});
}
std::string result_pages() {
  return help_text({{"\x19 " + kEnterWord, " Страница вперёд "_cp},
                    {"\x18", " Страница назад "_cp},
                    {"Esc", " Возврат в меню "_cp}});
}
std::string report() {
  return help_red(
      "                       ЖДИТЕ   идет сохранение результатов                     "_cp);
}

}  // namespace helps

int save() {
  auto& page = pc::machine().text;
  std::array<pc::Cell, 20> kept;
  // The prompt is exactly 20 characters long, so these are all the cells it covers, and the cursor
  // waits just after it.
  for (int c = 0; c < 20; ++c) kept[c] = page.get(c, 0);
  put_text(1, 1, 0x74, " Вы уверены (Y/N) ? "_cp);
  cursor_to(21, 1);
  con().textattr(0x0F);
  pc::Key k = con().keys().read_key();
  // Restored before the answer is judged, so yes and no leave the same row.
  for (int c = 0; c < 20; ++c) page.put(c, 0, kept[c]);
  const auto ya = static_cast<uint8_t>("Н"_cp[0]), ya_small = static_cast<uint8_t>("н"_cp[0]);
  // Both the key position and the character must match. The Y key gives Н in the Russian layout,
  // so the answer works in either layout. Any other key, Esc included, means no.
  return k.scan == 0x15 && (k.ch == 'Y' || k.ch == 'y' || k.ch == ya || k.ch == ya_small);
}

}  // namespace altvyb
